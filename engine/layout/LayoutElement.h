#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// One element of a layout file, with every include spliced in and every parameter filled in.
struct LayoutElement {
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    static std::optional<LayoutElement> read(std::string_view file);

    /// Empty when the attribute is absent.
    std::string_view operator[](std::string_view attribute) const;

    std::string name;
    Attributes attributes;
    std::vector<LayoutElement> children;
};

}  // namespace engine
