/*
 * Checks sound sources from two sides: how a line of notation turns into timed notes, and what
 * message a faulty source gives. The first test feeds a single pattern line straight to the
 * notation code. The second passes whole sources through parsing and rendering, and compares the
 * text of the exception.
 */
#include <gtest/gtest.h>

#include "assetbuilder/sound/Effect.h"
#include "assetbuilder/sound/Notation.h"
#include "assetbuilder/sound/Statement.h"
#include "assetbuilder/sound/Tune.h"

namespace assets::sound {
namespace {

std::string errorOf(const std::string& text) {
    try {
        // The first statement picks the renderer. A source that renders without an exception comes
        // back as "no error", which then fails the comparison.
        const std::vector<Statement> source = parseSource(text);
        (source[0].keyword() == "tune" ? renderTune : renderEffect)(source[0], source);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

TEST(SoundSourceTest, PatternsHoldDivideAndFollowTheChord) {
    // C4 is held into the second beat, and the third is split into a rest and F#4, hence 2.5. The
    // fourth takes degrees 1, 3 and 7 of Bbm7: 58, 61 and 68.
    const Statement line = parseSource("pattern C4 - .,F#4 1+3+7 |")[0];
    const Mark chord{.text = "Bbm7", .line = &line};
    Pattern pattern;
    pattern.append(line, 1, 1, 4);
    std::vector<std::tuple<double, double, int>> played;
    for (const Mark& mark : pattern.marks) {
        for (const Note& note : notesOf(mark, &chord, 48)) played.emplace_back(note.start, note.length, note.key);
    }
    EXPECT_EQ(played, (decltype(played){{0, 2, 60}, {2.5, 0.5, 66}, {3, 1, 58}, {3, 1, 61}, {3, 1, 68}}));
}

TEST(SoundSourceTest, MistakesAreReportedWithTheirLine) {
    const std::string tune = "tune t tempo=90 bar=2\n A lead=p\ntrack lead instrument=flute\nchords A\n C\npattern p\n";
    const std::pair<std::string, const char*> cases[] = {
        {"suond a", "line 1: 'suond' is not a kind of heading"},
        {"sound a", "line 1: a is silent"},
        {"sound a\n noise length=1 gian=3", "line 2: noise has no option gian"},
        {"sound a\n tone length=1 hz=100>x", "line 2: 'x' is not a number"},
        {"sound a\n use b", "line 2: there is no recipe b"},
        {"sound a\n use b\nrecipe b\n use b", "line 3: a recipe uses itself"},
        {tune + " C4 | D4", "line 7: a bar has the wrong length"},
        {tune + " C4 H4", "line 7: 'H4' is not a note, a drum or a degree"},
    };
    for (const auto& [text, error] : cases) EXPECT_EQ(errorOf(text), error);
}

}  // namespace
}  // namespace assets::sound
