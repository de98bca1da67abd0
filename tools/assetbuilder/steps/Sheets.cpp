/*
 * Packs the SVG drawings beside each sheet.json into a WebP texture, with a property list of where
 * each frame lies. Planning reads the frames into one Sheet, which the jobs for the different
 * sizes share, and adds their shapes to the catalogue as physics bodies. Each job then packs the
 * frames at the scale of its own size. Tiles, places and frame list all follow the name order of
 * the frame map.
 */
#include "assetbuilder/art/Library.h"
#include "assetbuilder/art/Scale.h"
#include "assetbuilder/art/ShapeCatalog.h"
#include "assetbuilder/art/Texture.h"
#include "assetbuilder/core/Text.h"
#include "assetbuilder/steps/Steps.h"

namespace assets {

namespace {

constexpr const char* kVersion = "1";

struct Frame {
    Drawing drawing;
    Box box;
    Scale scale;
};

struct Sheet {
    std::map<std::string, Frame> frames;
    // Empty when the settings give no quality, and handed to saveWebp as it is.
    std::optional<double> quality;
};

/// Reads the frames and bodies of one SVG file.
class FrameReader {
public:
    FrameReader(const Path& path, Json settings) : file_(path), settings_(std::move(settings)) {}

    void read(Sheet& sheet, const Library& library, ShapeCatalog& shapes) const {
        const auto nested = file_.root().children("svg");
        std::vector<pugi::xml_node> elements(nested.begin(), nested.end());
        // A file without nested svg elements is itself the one frame.
        if (elements.empty()) elements.push_back(file_.root());
        for (const pugi::xml_node element : elements) {
            const std::string name = nameOf(element);
            const Box box{0, 0, numberOf(element, "width"), numberOf(element, "height")};
            if (box.width <= 0 || box.height <= 0) throw std::runtime_error(name + " needs a width and a height");
            const Frame frame{library.extract(file_, element, moveToOrigin), box, scale()};
            // The files of a sheet share this map, so a name must be unique across all of them,
            // not just within its file.
            if (!sheet.frames.emplace(name, frame).second) throw std::runtime_error(name + " is in the sheet twice");
            addBody(element, box, shapes);
        }
    }

private:
    // A nested svg's x and y place it within the outer drawing. Left in, they would shift the
    // picture off its box, which starts at 0, 0.
    static void moveToOrigin(pugi::xml_node frame) {
        frame.remove_attribute("x");
        frame.remove_attribute("y");
    }

    // data-frame is taken as it stands, while the other names gain ".png": lamp.svg without nested
    // frames gives "lamp.png", and a nested id "lid" gives "lid.png".
    std::string nameOf(pugi::xml_node element) const {
        if (const pugi::xml_attribute name = element.attribute("data-frame")) return name.value();
        if (element == file_.root()) return file_.path().stem().string() + ".png";
        if (!element.attribute("id")) throw std::runtime_error("a frame has no id");
        return element.attribute("id").value() + std::string(".png");
    }

    // A scale on the root holds for every frame of the file and overrides the sheet's.
    Scale scale() const {
        const pugi::xml_attribute own = file_.root().attribute("data-scale");
        return own ? parseScale(own.value()) : parseScale(settings_["scale"]);
    }

    // Only direct children count as shapes, and a frame with none gets no body. Without data-body,
    // the body takes the frame's name less its extension: "lamp.png" gives "lamp".
    void addBody(pugi::xml_node frame, const Box& box, ShapeCatalog& shapes) const {
        ShapeCatalog::Body body{frame.attribute("data-body").as_string(Path(nameOf(frame)).stem().c_str())};
        for (const pugi::xml_node child : frame.children()) {
            if (isShape(child)) body.shapes.push_back(child);
        }
        if (body.shapes.empty()) return;

        const std::vector<double> numbers = parseNumbers(frame.attribute("viewBox").value());
        // Without a viewBox of four numbers the view is the box itself, and the scale comes out as
        // 1.
        const Box view = numbers.size() == 4 ? Box{numbers[0], numbers[1], numbers[2], numbers[3]} : box;
        body.origin = view.centre();
        // The smaller ratio fits the whole view into the box, as SVG does by default. A 200 by 100
        // view in a 50 by 50 box gives 0.25 and 0.5, so the scale is 0.25.
        body.scale = std::min(box.width / view.width, box.height / view.height);
        body.mirror = frame.attribute("data-mirror").as_bool();
        shapes.add(file_.root().attribute("data-shapes").as_string(settings_["shapes"].string("").c_str()), body);
    }

    SvgFile file_;
    Json settings_;
};

std::string frameList(const Sheet& sheet, const std::vector<PixelRect>& places, const Path& texture) {
    Plist::Dictionary frames;
    for (const auto& [name, frame] : sheet.frames) {
        // The list written so far is as long as this frame's index, and buildSheet pushed its
        // tiles in the same map order.
        const auto [x, y, width, height] = places[frames.size()];
        const std::string rectangle = '{' + Plist::point(x, y) + ',' + Plist::point(width, height) + '}';
        frames.emplace_back(name, Plist::Dictionary{{"frame", rectangle}});
    }
    const Plist::Dictionary metadata = {{"textureFileName", texture.filename().string()}};
    return Plist(Plist::Dictionary{{"frames", frames}, {"metadata", metadata}}).document();
}

void buildSheet(const Sheet& sheet, std::size_t size, const std::vector<Path>& outputs) {
    std::vector<Tile> tiles;
    for (const auto& [name, frame] : sheet.frames) tiles.push_back({&frame.drawing, frame.box, frame.scale[size]});
    const Texture texture = packTexture(tiles);
    texture.image.saveWebp(outputs[0], sheet.quality);
    // A sheet marked "single" has no second output, so it gets no frame list.
    if (outputs.size() > 1) writeFile(outputs[1], frameList(sheet, texture.places, outputs[0]));
}

/// Holds each frame's own markup, so a change to the library rebuilds only the sheets that show it.
std::string recipeOf(const Sheet& sheet, std::size_t size) {
    std::string recipe = kVersion;
    for (const auto& [name, frame] : sheet.frames) {
        // Only the scale of this size goes in, not those of the others.
        recipe += name + formatNumber(frame.scale[size]) + frame.drawing.markup;
    }
    return recipe;
}

void planSheet(Plan& plan, const Path& source, const Library& library, ShapeCatalog& shapes) {
    const Json settings = Json::load(source);
    const auto sheet = std::make_shared<Sheet>();
    if (settings["quality"]) sheet->quality = settings["quality"].number();
    for (const Path& file : findFiles(source.parent_path(), ".svg")) {
        // Drawings in deeper folders don't belong to this sheet.
        if (file.parent_path() != source.parent_path()) continue;
        blame(file, [&] { FrameReader(file, settings).read(*sheet, library, shapes); });
    }
    const bool single = settings["single"].flag();
    if (single && sheet->frames.size() != 1) settings["single"].fail("needs exactly one frame");

    const auto addJob = [&](const std::string& base, std::size_t size) {
        std::vector<Path> outputs = {base + ".webp"};
        if (!single) outputs.emplace_back(base + ".plist");
        // The SVG files are not inputs; the recipe stands for their frames. The job shares
        // ownership of the sheet because its tiles point at the drawings inside.
        plan.add({.name = "sheet " + base,
                  .inputs = {source},
                  .recipe = recipeOf(*sheet, size),
                  .outputs = outputs,
                  .run = [sheet, size](const std::vector<Path>& files) { buildSheet(*sheet, size, files); }});
    };
    const std::string output = settings["output"].string();
    // A universal sheet is built once, at the last size's scale, and lies outside the size
    // folders.
    if (settings["universal"].flag()) return addJob(output, kSizeFolders.size() - 1);
    for (std::size_t size = 0; size < kSizeFolders.size(); ++size) addJob(Path(kSizeFolders[size]) / output, size);
}

}  // namespace

void planSheets(Plan& plan, const Library& library, ShapeCatalog& shapes) {
    plan.forEachSource("art", ".json", [&](const Path& source) {
        // Other JSON files under "art" are passed over.
        if (source.filename() == "sheet.json") planSheet(plan, source, library, shapes);
    });
}

}  // namespace assets
