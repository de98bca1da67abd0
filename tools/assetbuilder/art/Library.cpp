/*
 * Cuts an element out of an SVG file and gathers what it refers to into one self-contained
 * drawing. The element is copied into a fresh document, and each reference found in it is
 * rewritten and put in a queue. Working through the queue copies the definitions, which may ask
 * for more, until none is left. Styles come along once per file, and those of library files are
 * confined to their own group.
 */
#include "assetbuilder/art/Library.h"

#include <set>
#include <sstream>

namespace assets {

namespace {

std::string withoutComments(std::string css) {
    // The search goes on from where the comment was cut out. A comment that is never closed takes
    // the rest of the sheet with it.
    for (std::size_t start = 0; (start = css.find("/*", start)) != std::string::npos;) {
        const std::size_t end = css.find("*/", start + 2);
        css.erase(start, end == std::string::npos ? end : end + 2 - start);
    }
    return css;
}

/// Confines a style sheet to what is inside the element `scope`, whose ids all begin with that name.
std::string confined(const std::string& css, const std::string& scope) {
    // With the scope k--, "#a,.b{fill:red}" becomes "#k-- #k--a,#k-- .b{fill:red}". Commas and
    // braces are taken at face value, so comments must be gone already and rules must not be
    // nested.
    std::istringstream rules(css);
    std::string result, selectors, declarations;
    while (std::getline(rules, selectors, '{') && std::getline(rules, declarations, '}')) {
        result += '#' + scope + ' ';
        for (const char c : selectors) {
            result += c;
            if (c == ',') result += '#' + scope + ' ';
            if (c == '#') result += scope;
        }
        result += '{' + declarations + '}';
    }
    return result;
}

/// Whether an attribute of a file's root is handed down to what the file draws.
bool isInherited(std::string_view name) {
    // Everything else, such as a fill or a stroke width, is passed on to the group round the copy.
    static const std::set<std::string_view> kOwn = {"id", "width", "height", "viewBox", "xmlns"};
    return !kOwn.contains(name) && !name.starts_with("data-");
}

/// Gathers one drawing. What comes from a library file is renamed, so that the ids of two files never clash.
class Extractor {
public:
    Extractor(const Library& library, const SvgFile& home) : library_(library), home_(home) {}

    std::string run(pugi::xml_node element, const std::function<void(pugi::xml_node)>& edit) {
        definitions_ = document_.append_child("defs");
        pugi::xml_node group = document_.append_child("g");
        for (const pugi::xml_attribute attribute : home_.root().attributes()) {
            // A copy of the root itself already carries these attributes.
            if (element != home_.root() && isInherited(attribute.name())) group.append_copy(attribute);
        }
        const pugi::xml_node copy = group.append_copy(element);
        // The edit comes before adopt(), so that references which it adds are followed too.
        edit(copy);
        adopt(group, home_);
        // The home file's style is needed even if no definition is copied from that file. It may
        // ask for definitions itself, so it has to come before copyWanted().
        placeFor(home_);
        copyWanted();

        std::ostringstream markup;
        document_.save(markup, "", pugi::format_raw | pugi::format_no_declaration);
        return markup.str();
    }

private:
    // An element "oak" of the library file trees.svg becomes "library-trees--oak", while ids of
    // the home file stay as they are.
    std::string prefixOf(const SvgFile& file) const {
        return &file == &home_ ? "" : "library-" + file.path().stem().string() + "--";
    }

    void copyWanted() {
        for (; !wanted_.empty(); wanted_.pop_front()) {
            // adopt() adds to the queue while this entry is in use. That is allowed because a
            // deque keeps its references valid when it grows at the end.
            const auto& [file, id] = wanted_.front();
            // Skipping ids that are present also ends circles: if a needs b and b needs a, the
            // second request for a finds it there.
            if (!present_.contains(prefixOf(*file) + id)) adopt(placeFor(*file).append_copy(file->find(id)), *file);
        }
    }

    /// The group for definitions from this file; the first call also brings in the file's style.
    pugi::xml_node placeFor(const SvgFile& file) {
        pugi::xml_node& place = places_[&file];
        if (place) return place;
        // Comments go first, so that a url() inside one asks for nothing. Links are rewritten
        // before confined(), which changes only the selectors.
        std::string css = linkUrls(withoutComments(file.style()), file);
        place = definitions_.append_child("g");
        if (&file != &home_) {
            // This id is the scope that the confined style sheet selects by.
            place.append_attribute("id") = prefixOf(file).c_str();
            css = confined(css, prefixOf(file));
        }
        if (!css.empty()) place.append_child("style").text() = css.c_str();
        return place;
    }

    // Makes a copied element and all below it fit the new document: ids get their final names and
    // references are queued.
    void adopt(pugi::xml_node element, const SvgFile& file) {
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name(), value = attribute.value();
            if (name == "id") {
                attribute = present_.insert(prefixOf(file) + attribute.value()).first->c_str();
            } else if (name.ends_with("href") && value.starts_with('#')) {
                attribute = ('#' + link(std::string(value.substr(1)), file)).c_str();
            } else if (value.find("url(") != std::string_view::npos) {
                attribute = linkUrls(attribute.value(), file).c_str();
            }
        }
        for (pugi::xml_node child = element.first_child(), next; child; child = next) {
            // Removing a child invalidates it, so its sibling is fetched first.
            next = child.next_sibling();
            // Shapes describe physics bodies and are not to be painted. Style elements go because
            // placeFor() brings in the whole sheet.
            if (isShape(child) || child.name() == std::string_view("style")) {
                element.remove_child(child);
            } else {
                adopt(child, file);
            }
        }
    }

    // Rewrites url(#glow), with or without quotes, to the id that the copy will have. A url()
    // without # is left alone.
    std::string linkUrls(std::string text, const SvgFile& file) {
        for (std::size_t at = 0; (at = text.find("url(", at)) != std::string::npos;) {
            at = text.find_first_not_of(" '\"", at + 4);
            if (at == std::string::npos || text[at++] != '#') continue;
            const std::string id = text.substr(at, text.find_first_of(" '\")", at) - at);
            text.replace(at, id.size(), link(id, file));
        }
        return text;
    }

    /// Asks for a copy of the element, and gives the id that it will have.
    std::string link(const std::string& id, const SvgFile& from) {
        // Throws if the id can't be found or is in two library files, so what reaches the queue
        // can be copied.
        const SvgFile& owner = library_.ownerOf(id, from);
        wanted_.emplace_back(&owner, id);
        return prefixOf(owner) + id;
    }

    const Library& library_;
    const SvgFile& home_;
    pugi::xml_document document_;
    pugi::xml_node definitions_;
    // Keyed by address, which works because the library keeps its files in a deque and doesn't
    // change during the extraction.
    std::map<const SvgFile*, pugi::xml_node> places_;
    std::deque<std::pair<const SvgFile*, std::string>> wanted_;
    // The final ids of what has been adopted so far.
    std::set<std::string> present_;
};

}  // namespace

Library::Library(const Path& content) {
    for (const Path& file : findFiles(content / "art/library", ".svg")) files_.emplace_back(file);
}

Drawing Library::extract(const SvgFile& file, pugi::xml_node element,
                         const std::function<void(pugi::xml_node)>& edit) const {
    return {file.path(), Extractor(*this, file).run(element, edit)};
}

const SvgFile& Library::ownerOf(const std::string& id, const SvgFile& from) const {
    if (from.find(id)) return from;
    const SvgFile* owner = nullptr;
    for (const SvgFile& file : files_) {
        // The search goes on after a match, so that an ambiguous id is an error and doesn't depend
        // on the order of the files.
        if (!file.find(id)) continue;
        if (owner) {
            throw SourceError(from.path(),
                              '#' + id + " is both in " + owner->path().string() + " and in " + file.path().string());
        }
        owner = &file;
    }
    if (!owner) throw SourceError(from.path(), '#' + id + " is neither in this file nor in the library");
    return *owner;
}

}  // namespace assets
