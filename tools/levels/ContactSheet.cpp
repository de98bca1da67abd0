/*
 * Photographs each level in a child process of its own and joins the pictures into one captioned
 * grid. Parent and children share nothing but a temporary folder: the child for index i writes
 * "i.png", and the parent reads that same name when the child's turn to be reported comes. The
 * strings that the children return carry nothing and are ignored.
 */
#include "levels/ContactSheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "assetbuilder/art/Image.h"
#include "levels/Processes.h"
#include "levels/QuietDriver.h"
#include "levels/Sandbox.h"

namespace levels {

namespace {

constexpr int kScreenWidth = 960;
constexpr int kScreenHeight = 720;
constexpr int kSheetWidth = 2000;

void photograph(const LevelFile& file, const std::string& picture, bool fallen) {
    QuietDriver driver({.host = {kScreenWidth, kScreenHeight}});
    Sandbox(driver, file.compile()).savePicture(picture, fallen);
}

// Draws in full screen coordinates, 960 by 720, and leaves the shrinking to the caller's matrix.
// When the picture can't be read, the caption is still drawn, so a level whose child failed keeps
// its named place in the grid.
void drawTile(cairo_t* canvas, const std::string& picture, const std::string& caption) {
    cairo_surface_t* screen = cairo_image_surface_create_from_png(picture.c_str());
    if (cairo_surface_status(screen) == CAIRO_STATUS_SUCCESS) {
        cairo_set_source_surface(canvas, screen, 0, 0);
        cairo_paint(canvas);
    }
    cairo_surface_destroy(screen);
    cairo_set_source_rgb(canvas, 0.04, 0.08, 0.31);
    cairo_rectangle(canvas, 0, 0, kScreenWidth, 56);
    cairo_rectangle(canvas, 0, 0, 6, kScreenHeight);
    cairo_fill(canvas);
    cairo_set_source_rgb(canvas, 1, 1, 1);
    cairo_set_font_size(canvas, 40);
    cairo_move_to(canvas, 16, 42);
    cairo_show_text(canvas, caption.c_str());
}

}  // namespace

void saveContactSheet(const std::vector<LevelFile>& files, const assets::Path& picture, bool fallen, int jobs) {
    const playtest::TemporaryFolder folder;
    const auto tileFile = [&](std::size_t index) { return folder.path() + std::to_string(index) + ".png"; };
    std::vector<Work> works;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // The index is captured by value because the work runs after this loop has ended.
        works.emplace_back([&, i] {
            photograph(files[i], tileFile(i), fallen);
            return "";
        });
    }

    const int count = static_cast<int>(files.size());
    // Needs at least one file, since the widths are divided by the columns. Ten files give
    // ceil(sqrt(8)) = 3 columns of 666 by 499 pixels and (10 + 2) / 3 = 4 rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * 0.8)));
    const int width = std::min(kSheetWidth / columns, kScreenWidth), height = width * kScreenHeight / kScreenWidth;
    const assets::Image sheet(columns * width, (count + columns - 1) / columns * height);
    runInChildren(works, jobs, [&](std::size_t index, const std::optional<std::string>&) {
        const int column = static_cast<int>(index) % columns, row = static_cast<int>(index) / columns;
        // The canvas is shared by the tiles, so the last tile's shift and scale must go before the
        // next are set.
        cairo_identity_matrix(sheet.canvas());
        cairo_translate(sheet.canvas(), column * width, row * height);
        cairo_scale(sheet.canvas(), 1.0 * width / kScreenWidth, 1.0 * width / kScreenWidth);
        drawTile(sheet.canvas(), tileFile(index), files[index].name());
    });
    sheet.savePng(picture);
}

}  // namespace levels
