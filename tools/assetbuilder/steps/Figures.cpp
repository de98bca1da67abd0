/*
 * Turns the drawings under "figures" into skeleton files, texture atlases and physics bodies. Each
 * SVG is read while planning: its skeletons become a job, its shapes go into the shared catalogue,
 * and its attachments are kept under the file's stem. Only then is atlases.json read, since an
 * atlas names its figures by that stem. The jobs run later, so they hold copies of what they need.
 */
#include <sstream>

#include "assetbuilder/art/Library.h"
#include "assetbuilder/art/Scale.h"
#include "assetbuilder/art/ShapeCatalog.h"
#include "assetbuilder/art/Texture.h"
#include "assetbuilder/core/Text.h"
#include "assetbuilder/figures/Figure.h"
#include "assetbuilder/figures/SkeletonWriter.h"
#include "assetbuilder/steps/Steps.h"

namespace assets {

namespace {

// Opens the recipe of each skeleton and atlas job, so a new value marks them all as changed.
constexpr const char* kVersion = "1";
constexpr double kSkeletonUnitsPerWorldUnit = 320;

using Attachments = std::vector<Figure::Attachment>;

// Keeps the order of the slots, then the order within each slot. Recipes and atlas lines both
// follow it.
Attachments attachmentsOf(const Figure& figure) {
    Attachments all;
    for (const Figure::Slot& slot : figure.slots)
        all.insert(all.end(), slot.attachments.begin(), slot.attachments.end());
    return all;
}

// An atlas job lists no inputs, so this text is what ties it to its drawings.
std::string recipeOf(const Attachments& attachments) {
    std::string recipe = kVersion;
    for (const Figure::Attachment& attachment : attachments) recipe += attachment.region + attachment.drawing.markup;
    return recipe;
}

// Groups the top-level shapes by body before adding any. A shape with data-body joins just the
// bodies it names; one without joins a body for each skeleton of the figure. With skeletons "cat"
// and "dog", an unmarked shape lands in both, and one marked "cat" in the first alone.
void addBodies(const SvgFile& file, const Figure& figure, ShapeCatalog& shapes) {
    std::map<std::string, std::vector<pugi::xml_node>> bodies;
    for (const pugi::xml_node child : file.root().children()) {
        if (!isShape(child)) continue;
        const pugi::xml_attribute own = child.attribute("data-body");
        for (const std::string& name : own ? splitWords(own.value()) : figure.skeletons) bodies[name].push_back(child);
    }
    for (const auto& [name, elements] : bodies) {
        shapes.add(file.root().attribute("data-shapes").value(),
                   {.name = name,
                    .shapes = elements,
                    .scale = ShapeCatalog::kPointsPerUnit / kSkeletonUnitsPerWorldUnit,
                    .mirror = file.root().attribute("data-mirror").as_bool()});
    }
}

void planSkeletons(Plan& plan, const std::string& name, const Figure& figure) {
    std::vector<Path> outputs;
    // Each skeleton name gets a file of its own, all with the same text.
    for (const std::string& skeleton : figure.skeletons) outputs.emplace_back("spine_animations/" + skeleton + ".json");
    plan.add({.name = "skeleton " + name,
              .inputs = figure.sources,
              .recipe = recipeOf(attachmentsOf(figure)),
              .outputs = outputs,
              .run = [figure](const std::vector<Path>& files) {
                  const std::string text = writeSkeleton(figure);
                  for (const Path& file : files) writeFile(file, text);
              }});
}

void buildAtlas(const Attachments& attachments, double scale, const std::vector<Path>& outputs) {
    std::vector<Tile> tiles;
    for (const Figure::Attachment& attachment : attachments) {
        // The tile points at the drawing inside `attachments`, which must stay put until packing
        // is done.
        tiles.push_back({&attachment.drawing, attachment.box(), scale});
    }
    const Texture texture = packTexture(tiles);
    texture.image.savePng(outputs[0]);

    std::ostringstream text;
    text << outputs[0].filename().string() << '\n';
    for (std::size_t i = 0; i < attachments.size(); ++i) {
        // places[i] belongs to tile i, and the tiles were pushed in attachment order. A region
        // "arm" at 4, 8 that is 30 by 40 gives the line "arm 4 8 30 40".
        const auto [x, y, width, height] = texture.places[i];
        text << attachments[i].region << ' ' << x << ' ' << y << ' ' << width << ' ' << height << '\n';
    }
    writeFile(outputs[1], text.str());
}

void planAtlas(Plan& plan, const Json& atlas, const std::map<std::string, Attachments>& figures) {
    Attachments attachments;
    for (const Json& name : atlas["figures"].items()) {
        const auto figure = figures.find(name.string());
        // fail has to throw, as the next line reads through the iterator.
        if (figure == figures.end()) name.fail("names \"" + name.string() + "\", which is missing or faulty");
        attachments.insert(attachments.end(), figure->second.begin(), figure->second.end());
    }
    for (std::size_t size = 0; size < kSizeFolders.size(); ++size) {
        const double scale = parseScale(atlas["scale"])[size];
        const std::string base = Path(kSizeFolders[size]) / "spine_animations_resources" / atlas.key();
        // The scale is part of the recipe, so a new scale for one size leaves the recipes of the
        // other sizes as they were.
        plan.add({.name = "atlas " + base,
                  .recipe = recipeOf(attachments) + formatNumber(scale),
                  .outputs = {base + ".png", base + ".atlas"},
                  .run = [=](const std::vector<Path>& outputs) { buildAtlas(attachments, scale, outputs); }});
    }
}

}  // namespace

void planFigures(Plan& plan, const Library& library, ShapeCatalog& shapes) {
    std::map<std::string, Attachments> figures;
    plan.forEachSource("figures", ".svg", [&](const Path& source) {
        const SvgFile file(source);
        const Figure figure = Figure::read(file, library);
        // Set only once Figure::read has returned, so a drawing that fails there is absent and an
        // atlas that names it is refused.
        figures[source.stem()] = attachmentsOf(figure);
        planSkeletons(plan, source.stem(), figure);
        addBodies(file, figure, shapes);
    });

    const Path atlases = plan.content() / "figures/atlases.json";
    // Atlases are optional; skeletons and bodies are already planned by now.
    if (!exists(atlases)) return;
    plan.attempt(atlases, [&] {
        for (const Json& atlas : Json::load(atlases).items()) {
            plan.attempt(atlases, [&] { planAtlas(plan, atlas, figures); });
        }
    });
}

}  // namespace assets
