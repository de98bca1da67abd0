/*
 * Keeps a picture in memory until bind first needs it on the GPU, then keeps the GL copy up to
 * date. setAntiAliased and paste only note what has become stale, and bind does the GL work: it
 * uploads again after a change of context, sends the pasted rows and sets the filter. Textures
 * with a file drop their pixels after upload and read them back from it; the others keep them,
 * which paste relies on.
 */
#include "render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "render/Renderer.h"

namespace engine {
namespace {

/// Below this, switching the blend off costs more in broken batches than it saves.
constexpr int kLargeSide = 256;
constexpr int kBlock = 16;

/// Whether the kBlock pixels from here on are all opaque. Without a branch each, the loop runs on whole vectors.
bool isOpaqueBlock(const Color4* pixels) {
    std::uint32_t words[kBlock];
    std::memcpy(words, pixels, sizeof words);
    std::uint32_t all = ~0u;
    for (const std::uint32_t word : words) all &= word;
    return std::bit_cast<Color4>(all).a == 255;
}

}  // namespace

Texture::Texture(Image image, std::string file)
    : size_{static_cast<float>(image.width), static_cast<float>(image.height)},
      image_(std::move(image)),
      file_(std::move(file)) {
    // Has to happen now, while the pixels are here. A texture without a file may change later, so
    // it gets no runs and doesn't count as opaque.
    if (!file_.empty()) findOpaqueRuns();
}

Texture::~Texture() {
    if (isUploaded()) glDeleteTextures(1, &name_);
}

void Texture::setAntiAliased(bool on) {
    antiAliased_ = on;
    filterStale_ = true;
}

// A run that long covers one of the pixels probed, so only those must be looked at in transparent parts.
void Texture::findOpaqueRuns() {
    const int width = image_.width;
    for (int y = 0; y < image_.height; ++y) {
        const Color4* row = image_.row(y);
        int end = 0;
        for (int probe = kLargeSide - 1; probe < width; probe += kLargeSide) {
            if (probe < end || row[probe].a != 255) continue;
            // Grows the run both ways, by blocks and then by pixels, but not into the run before.
            // Opaque pixels 100 to 399 are met at probe 255 and give begin 100 and end 400.
            int begin = probe;
            while (begin - kBlock >= end && isOpaqueBlock(row + begin - kBlock)) begin -= kBlock;
            while (begin > end && row[begin - 1].a == 255) --begin;
            end = probe + 1;
            while (end + kBlock <= width && isOpaqueBlock(row + end)) end += kBlock;
            while (end < width && row[end].a == 255) ++end;
            if (end - begin >= kLargeSide) opaqueRuns_.push_back({y, begin, end});
        }
    }
}

bool Texture::isLargeAndOpaque(const Rect& rect) const {
    if (rect.size.width < kLargeSide || rect.size.height < kLargeSide) return false;
    const auto spansRect = [&](const OpaqueRun& run) {
        return run.y >= rect.origin.y && run.y < rect.top() && run.begin <= rect.origin.x && run.end >= rect.right();
    };
    // Runs of one row don't overlap, so at most one of them spans the rectangle and this counts
    // rows.
    return std::ranges::count_if(opaqueRuns_, spansRect) >= rect.size.height;
}

void Texture::paste(const Image& patch, int x, int y) {
    for (int row = 0; row < patch.height; ++row) std::copy_n(patch.row(row), patch.width, image_.row(y + row) + x);
    // No rows are stale while staleBottom_ is 0. After pastes into rows 10 to 19 and 40 to 49, all
    // from 10 to 49 go up together.
    staleTop_ = staleBottom_ > 0 ? std::min(staleTop_, y) : y;
    staleBottom_ = std::max(staleBottom_, y + patch.height);
}

void Texture::keepDrawnPixels() {
    glReadPixels(0, 0, image_.width, image_.height, GL_RGBA, GL_UNSIGNED_BYTE, image_.pixels.data());
}

bool Texture::isUploaded() const {
    return name_ != 0 && contextNumber_ == Renderer::instance().getContextNumber();
}

void Texture::upload() {
    // A file that can't be read any more leaves a single pixel, while size_ stays as it was.
    if (image_.pixels.empty() && !file_.empty()) image_ = Image::read(file_).value_or(Image(1, 1));

    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image_.width, image_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image_.pixels.data());
    contextNumber_ = Renderer::instance().getContextNumber();
    // The whole image has just gone up, pasted rows included, but the new GL texture still needs
    // its filter.
    staleBottom_ = 0;
    filterStale_ = true;

    if (!file_.empty()) image_ = {};
}

unsigned Texture::bind() {
    if (!isUploaded()) upload();
    glBindTexture(GL_TEXTURE_2D, name_);
    if (staleBottom_ > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleTop_, image_.width, staleBottom_ - staleTop_, GL_RGBA,
                        GL_UNSIGNED_BYTE, image_.row(staleTop_));
        staleBottom_ = 0;
    }
    if (std::exchange(filterStale_, false)) {
        const GLint filter = antiAliased_ ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    return name_;
}

}  // namespace engine
