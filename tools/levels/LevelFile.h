#pragma once

#include <span>

#include "assetbuilder/levels/Level.h"

namespace levels {

/// A level's source, which the solver edits without disturbing the designer's lines.
class LevelFile {
public:
    explicit LevelFile(assets::Path path);

    /// `content/levels` of the checkout that the tools were built from.
    static assets::Path defaultFolder();
    /// The sources that `[CHAPTER [LEVEL…]]` picks. A chapter is 0 to 5 or "tutorials"; a level is 7 or a range, 7-12.
    static std::vector<LevelFile> select(const assets::Path& folder, std::span<const std::string> words);

    LevelId id() const { return id_; }
    /// Such as "chapter_0/01_porch".
    std::string name() const;
    /// The name without its chapter and number.
    std::string building() const;
    Level compile() const;

    /// Strikes out what has no room, and answers what that was.
    std::string removeMisfits();
    /// Makes `chosen` the first of its choice.
    void preferSpot(const Spot& first, const Spot& chosen);
    void setSolution(const Level& level);
    void save() const;

private:
    std::string text() const;
    std::vector<std::string> wordsOf(int line) const;
    void setWords(int line, const std::vector<std::string>& words);

    assets::Path path_;
    LevelId id_;
    std::vector<std::string> lines_;
};

}  // namespace levels
