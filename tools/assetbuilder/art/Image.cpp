/*
 * Holds a picture in memory, shared between cairo, which draws on it, and code that reads and
 * writes its pixels directly. Pixels stay premultiplied, as cairo wants them, until saveWebp()
 * converts a copy for the encoder. Failures to save are thrown as exceptions.
 */
#include "assetbuilder/art/Image.h"

#include <cairo.h>
#include <webp/encode.h>

#include <algorithm>

namespace assets {

namespace {

// The encoder's effort, low on purpose: more costs many times the time for a few percent of the size.
constexpr int kLosslessEffort = 1;
constexpr int kLossyEffort = 2;

// Undoes the premultiplying, rounding to the nearest value: 0x80402000 becomes 0x80804000, as 64 *
// 255 / 128 is about 128. Alpha 0 has to leave early, or it would be divided by. The cap at 255
// keeps a channel from spilling into its neighbour.
std::uint32_t straighten(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    const auto channel = [&](int shift) {
        return std::min(255U, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

WebPConfig webpConfig(std::optional<double> quality) {
    WebPConfig config;
    if (!WebPConfigInit(&config)) throw std::runtime_error("the WebP library does not match its headers");
    if (quality) {
        config.quality = static_cast<float>(*quality);
        config.method = kLossyEffort;
    } else {
        WebPConfigLosslessPreset(&config, kLosslessEffort);
    }
    return config;
}

}  // namespace

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * height), canvas_(nullptr, cairo_destroy) {
    // Cairo draws straight into the vector's buffer, so `pixels_` must not be resized while the
    // canvas exists.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    // The pixels are also written directly, so cairo must not assume that they are still clear.
    cairo_surface_mark_dirty(surface);
    canvas_.reset(cairo_create(surface));
    // The canvas holds its own reference to the surface, so this one can go.
    cairo_surface_destroy(surface);
}

// Overwrites without blending, and cuts off what falls outside this image. With x 4, a source 10
// wide and a border of 2, columns 2 to 15 are written: 2 and 3 repeat source column 0, 14 and 15
// repeat column 9.
void Image::paste(const Image& source, int x, int y, int border) {
    const int right = std::min(width_, x + source.width_ + border);
    const int bottom = std::min(height_, y + source.height_ + border);
    for (int row = std::max(0, y - border); row < bottom; ++row) {
        const int sourceRow = std::clamp(row - y, 0, source.height_ - 1);
        for (int column = std::max(0, x - border); column < right; ++column) {
            pixels_[row * width_ + column] = source.pixel(std::clamp(column - x, 0, source.width_ - 1), sourceRow);
        }
    }
}

PixelRect Image::inkBounds() const {
    // `right` and `bottom` lie one past the last painted pixel. In a blank image `right` stays 0,
    // which gives the empty rectangle.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (pixel(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

void Image::savePng(const Path& file) const {
    // Cairo converts to straight alpha itself when it writes a PNG.
    const cairo_status_t status = cairo_surface_write_to_png(cairo_get_target(canvas()), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) throw SourceError(file, cairo_status_to_string(status));
}

void Image::saveWebp(const Path& file, std::optional<double> quality) const {
    std::vector<std::uint32_t> straight(pixels_.size());
    std::ranges::transform(pixels_, straight.begin(), straighten);

    std::string bytes;
    WebPPicture picture{};
    picture.use_argb = 1;
    picture.width = picture.argb_stride = width_;
    picture.height = height_;
    picture.argb = straight.data();
    picture.custom_ptr = &bytes;
    // The encoder delivers the file in pieces, and 1 tells it to carry on.
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* self) {
        static_cast<std::string*>(self->custom_ptr)->append(data, data + size);
        return 1;
    };
    const WebPConfig config = webpConfig(quality);
    const bool encoded = WebPEncode(&config, &picture);
    // Frees what the encoder allocated. `straight` remains the vector's own.
    WebPPictureFree(&picture);
    if (!encoded) throw std::runtime_error("WebP encoding failed with code " + std::to_string(picture.error_code));
    // Reached only after a successful encoding, so a failed one leaves the file as it was.
    writeFile(file, bytes);
}

}  // namespace assets
