#pragma once

#include "render/Image.h"

namespace engine {

// Pictures that are already in memory. Each logs one error, which names `file`, when it can't decode them.

/// PNG or WebP.
std::optional<Image> decodeImage(std::string_view bytes, std::string_view file);
/// The same, compressed with gzip or zlib and written as Base64.
std::optional<Image> decodeEmbeddedImage(std::string_view text, std::string_view file);

}  // namespace engine
