#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "render/Image.h"

namespace {

/// The shapes of a picture, blind to its colours: the luminance's edges on a coarse grid, normalised to mean 0 and
/// deviation 1. A tint moves the luminance, not where it changes.
class EdgeMap {
public:
    static constexpr int kGrid = 160;

    /// Of the part of the picture that `box` (x, y, width, height; top left first) covers.
    EdgeMap(const engine::Image& image, const std::array<int, 4>& box) {
        const std::vector<double> light = luminanceGrid(image, box);
        for (int y = 1; y < kGrid - 1; ++y) {
            for (int x = 1; x < kGrid - 1; ++x) {
                const auto at = [&](int dx, int dy) { return light[(y + dy) * kGrid + x + dx]; };
                const double across = at(1, -1) + 2 * at(1, 0) + at(1, 1) - at(-1, -1) - 2 * at(-1, 0) - at(-1, 1);
                const double down = at(-1, 1) + 2 * at(0, 1) + at(1, 1) - at(-1, -1) - 2 * at(0, -1) - at(1, -1);
                edges_.push_back(std::hypot(across, down));
            }
        }
        normalise();
    }

    /// 1 for the same shapes, near 0 for unrelated ones.
    double correlation(const EdgeMap& other) const {
        double sum = 0;
        for (std::size_t i = 0; i < edges_.size(); ++i) sum += edges_[i] * other.edges_[i];
        return sum / static_cast<double>(edges_.size());
    }

private:
    static std::vector<double> luminanceGrid(const engine::Image& image, const std::array<int, 4>& box) {
        const auto [left, top, width, height] = box;
        std::vector<double> sum(kGrid * kGrid), count(kGrid * kGrid);
        for (int y = 0; y < height; ++y) {
            const engine::Color4* row = image.row(top + y) + left;
            for (int x = 0; x < width; ++x) {
                const std::size_t cell = (y * kGrid / height) * kGrid + x * kGrid / width;
                sum[cell] += 0.2126 * row[x].r + 0.7152 * row[x].g + 0.0722 * row[x].b;
                ++count[cell];
            }
        }
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] /= std::max(count[i], 1.0);
        return sum;
    }

    void normalise() {
        double mean = 0, square = 0;
        for (const double edge : edges_) mean += edge;
        mean /= static_cast<double>(edges_.size());
        for (const double edge : edges_) square += (edge - mean) * (edge - mean);
        const double deviation = std::sqrt(square / static_cast<double>(edges_.size()));
        for (double& edge : edges_) edge = deviation > 0 ? (edge - mean) / deviation : 0;
    }

    std::vector<double> edges_;
};

using Box = std::array<int, 4>;

// Unrelated pictures score below 0.25 and a location's day and night about 0.3; a tinted copy scores over 0.98.
constexpr double kSamePicture = 0.8;

std::string assetPath(const std::string& name) {
    return std::string(TUMBLESTACK_ASSETS_DIR) + "/" + name;
}

engine::Image readPicture(const std::string& name) {
    std::optional<engine::Image> image = engine::Image::read(assetPath(name + ".webp"));
    if (!image) throw std::runtime_error(name + " doesn't decode");
    return std::move(*image);
}

/// Where the sheet's frame lies in its texture.
Box frameBox(const std::string& sheet, const std::string& frame) {
    std::ifstream file(assetPath(sheet + ".plist"));
    std::stringstream text;
    text << file.rdbuf();
    const std::regex entry(
        "<key>" + frame +
        "</key>\\s*<dict>\\s*<key>frame</key>\\s*<string>\\{\\{(\\d+),(\\d+)\\},\\{(\\d+),(\\d+)\\}\\}");
    std::smatch match;
    const std::string document = text.str();
    if (!std::regex_search(document, match, entry)) throw std::runtime_error(sheet + " has no " + frame);
    return {std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])};
}

/// A picture as the parts of its texture that are compared; a packed sheet's gaps would look alike in any two.
struct Picture {
    std::string name;
    engine::Image image;
    std::vector<Box> parts;

    std::vector<EdgeMap> edges() const {
        std::vector<EdgeMap> maps;
        for (const Box& part : parts) maps.emplace_back(image, part);
        return maps;
    }
};

double likeness(const std::vector<EdgeMap>& one, const std::vector<EdgeMap>& other) {
    double sum = 0;
    for (std::size_t i = 0; i < one.size(); ++i) sum += one[i].correlation(other[i]);
    return sum / static_cast<double>(one.size());
}

/// What a night made by tinting the day would look like: darker, and blue.
engine::Image tinted(engine::Image image) {
    for (engine::Color4& pixel : image.pixels) {
        pixel.r = static_cast<std::uint8_t>(pixel.r * 0.3);
        pixel.g = static_cast<std::uint8_t>(pixel.g * 0.4 + 10);
        pixel.b = static_cast<std::uint8_t>(pixel.b * 0.8 + 30);
    }
    return image;
}

void expectAllDistinct(const std::vector<Picture>& pictures) {
    std::vector<std::vector<EdgeMap>> maps;
    maps.reserve(pictures.size());
    for (const Picture& picture : pictures) maps.push_back(picture.edges());
    for (std::size_t i = 0; i < maps.size(); ++i) {
        for (std::size_t j = i + 1; j < maps.size(); ++j) {
            EXPECT_LT(likeness(maps[i], maps[j]), kSamePicture)
                << pictures[i].name << " and " << pictures[j].name << " are one picture in two colours";
        }
    }
    const Picture& first = pictures.front();
    const Picture night{first.name, tinted(first.image), first.parts};
    EXPECT_GE(likeness(maps.front(), night.edges()), kSamePicture)
        << "the measure doesn't see a tinted copy of " << first.name;
}

constexpr const char* kSizes[] = {"android", "android-hd"};
constexpr const char* kLocations[] = {"usa", "great_britain", "china"};

TEST(DistinctPictures, NoTwoSceneriesAreOnePictureTinted) {
    for (const char* size : kSizes) {
        std::vector<Picture> sceneries;
        for (const char* location : kLocations) {
            for (const char* time : {"", "_night"}) {
                const std::string sheet = std::string(size) + "/locations/" + location + "_game_world" + time;
                // The far and the middle layer; the ground strips are alike everywhere by design.
                sceneries.push_back({sheet,
                                     readPicture(sheet),
                                     {frameBox(sheet, "background2.png"), frameBox(sheet, "background1.png")}});
            }
        }
        expectAllDistinct(sceneries);
    }
}

TEST(DistinctPictures, NoTwoMapPagesAreOnePictureTinted) {
    for (const char* size : kSizes) {
        std::vector<Picture> pages;
        for (const char* location : kLocations) {
            for (const char* time : {"_day", "_night"}) {
                const std::string name = std::string(size) + "/menu/location_" + location + time;
                engine::Image image = readPicture(name);
                const Box whole{0, 0, image.width, image.height};
                pages.push_back({name, std::move(image), {whole}});
            }
        }
        expectAllDistinct(pages);
    }
}

}  // namespace
