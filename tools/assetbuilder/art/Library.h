#pragma once

#include <deque>
#include <functional>

#include "assetbuilder/art/Drawing.h"
#include "assetbuilder/art/SvgFile.h"

namespace assets {

/// The drawings that every picture may refer to.
class Library {
public:
    explicit Library(const Path& content);

    /// Cuts an element out of its file, with all that it refers to and no more. `edit` changes the copy first.
    Drawing extract(const SvgFile& file, pugi::xml_node element, const std::function<void(pugi::xml_node)>& edit) const;

    /// The file that a reference from `from` reaches: itself, or else the one library file with that id.
    const SvgFile& ownerOf(const std::string& id, const SvgFile& from) const;

private:
    std::deque<SvgFile> files_;
};

}  // namespace assets
