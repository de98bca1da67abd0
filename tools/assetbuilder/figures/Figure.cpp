/*
 * Turns an SVG drawing into a Figure: top-level groups become bones, slots or both, and JSON files
 * add the animations. Figure::read runs readParts first, because fitted drops tracks by looking up
 * the bones and slots found so far. readParts gathers bones in file order, sets the root in place,
 * and addParentsFirst then lines up the rest behind their parents. Repeated ids and missing
 * parents end in an exception. The lookups return pointers into the figure's vectors, which hold
 * only until such a vector changes.
 */
#include "assetbuilder/figures/Figure.h"

#include <algorithm>
#include <set>

#include "assetbuilder/art/Library.h"
#include "assetbuilder/core/Text.h"

namespace assets {

namespace {

constexpr const char* kRoot = "root";

template <typename Part>
const Part* findByName(const std::vector<Part>& parts, const std::string& name) {
    const auto part = std::ranges::find(parts, name, &Part::name);
    return part == parts.end() ? nullptr : &*part;
}

/// A source may hide its spare parts, so that it shows the resting pose in an editor.
void reveal(pugi::xml_node element) {
    pugi::xml_attribute style = element.attribute("style");
    if (!style) style = element.append_attribute("style");
    // The last declaration in a style wins, so "display:none" becomes
    // "display:none;display:inline;visibility:visible" and shows. The leading semicolon closes a
    // style that lacks one.
    style = (style.value() + std::string(";display:inline;visibility:visible")).c_str();
}

void keepOnly(const std::string& attachment, pugi::xml_node slot) {
    reveal(slot);
    for (pugi::xml_node child = slot.first_child(), next; child; child = next) {
        // Fetched before the removal, which destroys the child and its link to the next.
        next = child.next_sibling();
        const pugi::xml_attribute name = child.attribute("data-attachment");
        // Children without the attribute match neither branch and stay, so they are part of each
        // attachment of the slot.
        if (name.value() == attachment) {
            reveal(child);
        } else if (name) {
            slot.remove_child(child);
        }
    }
}

Figure::Slot readSlot(const SvgFile& file, pugi::xml_node group, const std::string& bone, const Library& library) {
    Figure::Slot slot{group.attribute("id").value(), bone, group.attribute("data-hidden").as_bool(), {}};
    const auto add = [&](const std::string& name) {
        // Several children may share a name; keepOnly keeps them together, so one extraction
        // covers them.
        if (slot.findAttachment(name)) return;
        slot.attachments.push_back({name, file.path().stem().string() + '/' + slot.name + '/' + name,
                                    library.extract(file, group, [&](pugi::xml_node copy) { keepOnly(name, copy); })});
    };
    for (const pugi::xml_node child : group.children()) {
        if (const pugi::xml_attribute name = child.attribute("data-attachment")) add(name.value());
    }
    // With no named child the whole group becomes one attachment. This keeps the list from being
    // empty, and callers take front() unchecked.
    if (slot.attachments.empty()) add(slot.name);
    return slot;
}

Figure::Bone readBone(pugi::xml_node group, const std::string& parent) {
    const std::string name = group.attribute("id").value();
    const std::vector<double> pivot = parseNumbers(group.attribute("data-pivot").as_string("0 0"));
    if (pivot.size() != 2) throw std::runtime_error("the pivot of \"" + name + "\" must be two numbers");
    return {name, parent, {pivot[0], pivot[1]}};
}

// Moves over the first bone whose parent is already in the figure, until none is left: "hand" on
// "arm", listed before "arm" on "root", comes out after it. The root must be there beforehand.
// When no bone is ready, a parent is missing or the bones form a loop.
void addParentsFirst(Figure& figure, std::vector<Figure::Bone> bones) {
    while (!bones.empty()) {
        const auto ready = std::ranges::find_if(bones, [&](const auto& bone) { return figure.findBone(bone.parent); });
        if (ready == bones.end()) throw std::runtime_error('"' + bones[0].name + "\" does not hang from the root");
        figure.bones.push_back(*ready);
        bones.erase(ready);
    }
}

void readParts(Figure& figure, const SvgFile& file, const Library& library) {
    // Seeded so that a group without an id, or one called root, fails the same test as a repeated
    // id.
    std::set<std::string> names = {kRoot, ""};
    std::vector<Figure::Bone> bones;
    for (const pugi::xml_node group : file.root().children("g")) {
        const std::string name = group.attribute("id").value();
        if (!names.insert(name).second) throw std::runtime_error("the slot \"" + name + "\" needs an id of its own");
        const std::string parent = group.attribute("data-parent").as_string(kRoot);
        // With a pivot and data-parent="body", a drawn group "arm" becomes a bone under body and a
        // slot on that bone. Without the pivot it is just a slot on body. An empty group is a
        // bone, with its pivot at 0 0 unless given.
        const bool isBone = group.attribute("data-pivot") || !group.first_child();
        if (isBone) bones.push_back(readBone(group, parent));
        if (group.first_child()) figure.slots.push_back(readSlot(file, group, isBone ? name : parent, library));
    }
    figure.bones = {{kRoot, "", {}}};
    addParentsFirst(figure, bones);
    // Checked after all bones are in, as a group may name a parent that comes later in the file.
    for (const Figure::Slot& slot : figure.slots) {
        if (!figure.findBone(slot.bone)) throw std::runtime_error("there is no bone \"" + slot.bone + '"');
    }
}

/// Leaves out the tracks and keys for parts that the figure lacks.
Animation fitted(Animation animation, const Figure& figure) {
    std::erase_if(animation.bones, [&](const auto& entry) { return !figure.findBone(entry.first); });
    std::erase_if(animation.slots, [&](const auto& entry) { return !findByName(figure.slots, entry.first); });
    for (auto& [name, tracks] : animation.slots) {
        const Figure::Slot* slot = findByName(figure.slots, name);
        // The lookup adds an empty track where there is none, and the erase below takes it out
        // again. Keys without an attachment stay, since they hide the slot.
        std::vector<Track::Key>& keys = tracks["attachment"].keys;
        std::erase_if(keys, [&](const auto& key) { return key.attachment && !slot->findAttachment(*key.attachment); });
        if (keys.empty()) tracks.erase("attachment");
    }
    return animation;
}

}  // namespace

const Figure::Attachment* Figure::Slot::findAttachment(const std::string& attachment) const {
    return findByName(attachments, attachment);
}

const Figure::Bone* Figure::findBone(const std::string& bone) const {
    return findByName(bones, bone);
}

Figure Figure::read(const SvgFile& file, const Library& library) {
    const auto namesIn = [&](const char* attribute) {
        return splitWords(file.root().attribute(attribute).as_string(file.path().stem().c_str()));
    };
    Figure figure;
    figure.skeletons = namesIn("data-skeletons");
    figure.sources = {file.path()};
    readParts(figure, file, library);
    for (const std::string& name : namesIn("data-animations")) {
        const Path& source = figure.sources.emplace_back(file.path().parent_path() / "animations" / (name + ".json"));
        for (const Json& animation : Json::load(source).items()) {
            // An animation in a later file replaces one of the same name from an earlier file.
            figure.animations[animation.key()] = fitted(Animation::read(animation), figure);
        }
    }
    return figure;
}

}  // namespace assets
