#include "metagame/progress/LevelProgress.h"

#include <algorithm>
#include <charconv>

#include "core/Text.h"
#include "metagame/progress/Chapters.h"

namespace {

int leadingNumber(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

LevelProgress LevelProgress::fromString(std::string_view text) {
    const size_t separator = text.find(';');
    return {.stars = std::clamp(leadingNumber(text), kClosed, kStarsPerLevel),
            .score = separator == std::string_view::npos ? 0 : std::max(leadingNumber(text.substr(separator + 1)), 0),
            .energySpent = text.ends_with(";t")};
}

std::string LevelProgress::toString() const {
    return engine::format("%d;%d;%s", stars, score, energySpent ? "t" : "f");
}
