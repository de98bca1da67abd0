/*
 * Splits a line into words, looks the first one up in a table of commands and runs its function,
 * which reads the other words as it needs them. Most commands pass straight to the driver or the
 * director; the checks compare text from the game's state. Whatever can't be done is thrown as a
 * Failure, which ends the command there.
 */
#include "playtest/Script.h"

#include <charconv>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/Monkey.h"
#include "scene/Director.h"
#include "shell/storage/JSONConverter.h"

using engine::Director;

namespace playtest {
namespace {

/// The words of a line; one with blanks is written in double quotes.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        // Only a word that begins with "#" starts a comment, so "slot#3" stays whole. Such a word
        // ends the line even if it is quoted.
        for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) words_.push_back(word);
    }

    std::size_t size() const { return words_.size(); }
    const std::string& operator[](std::size_t i) const {
        // Commands don't count their words beforehand; a missing one is noticed here, when it is
        // asked for.
        if (i >= size()) throw Failure("a word is missing");
        return words_[i];
    }
    template <class Number = float>
    Number number(std::size_t i) const {
        const std::string& word = (*this)[i];
        Number value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word has to be used up: for "12x" the parse stops at the "x" and the word is
        // refused. A number too large for its type is refused as well.
        if (error != std::errc{} || end != word.data() + word.size()) throw Failure(word + " is not a number");
        return value;
    }
    engine::Vec2 point(std::size_t i) const { return {number(i), number(i + 1)}; }

private:
    std::vector<std::string> words_;
};

void expect(const Words& words) {
    // Compares text, not numbers: a height of 12 matches "12" but not "12.0".
    if (const std::string value = stateValue(words[1]); value != words[2]) throw Failure(words[1] + " is " + value);
}

void setStoreAnswer(Driver& game, const std::string& word) {
    using Answer = desktop::StandInStore::Answer;
    static const std::map<std::string, Answer> kAnswers{
        {"purchase", Answer::Purchase}, {"cancel", Answer::Cancel}, {"fail", Answer::Fail}};
    if (!kAnswers.contains(word)) throw Failure("the store can't answer " + word);
    game.store().setAnswer(kAnswers.at(word));
}

void printState() {
    std::string json = JSONConverter::strFrom(gameState());
    // Puts the state on a single line, so that a reader can take one line as one answer.
    std::erase_if(json, [](char c) { return c == '\n' || c == '\t'; });
    std::cout << json << std::endl;
}

}  // namespace

void runCommand(Driver& game, const std::string& line, std::uint32_t seed) {
    const Words words(line);
    if (words.size() == 0) return;
    Director& director = Director::instance();
    // Built anew for each line, since the functions refer to this call's words and game.
    const std::map<std::string, std::function<void()>> commands{
        {"wait", [&] { game.wait(words.number(1)); }},
        {"until",
         [&] {
             // The result of the wait is not needed: the check after it throws when time ran out,
             // and names the value that was there instead. The limit is 30 seconds unless a fourth
             // word gives another.
             game.waitUntil([&] { return stateValue(words[1]) == words[2]; }, words.size() > 3 ? words.number(3) : 30);
             expect(words);
         }},
        {"expect", [&] { expect(words); }},
        {"tap", [&] { words.size() > 2 ? game.tap(words.point(1)) : game.tap(words[1]); }},
        {"tap-world", [&] { game.tap(worldToScreen(words.point(1))); }},
        {"down", [&] { director.touchDown(words.number<int>(1), words.point(2)); }},
        {"move", [&] { director.touchMove(words.number<int>(1), words.point(2)); }},
        {"up", [&] { director.touchUp(words.number<int>(1), words.point(2)); }},
        {"back", [&] { game.pressBack(); }},
        {"background", [&] { director.enterBackground(); }},
        {"foreground", [&] { director.enterForeground(); }},
        {"lose-context", [&] { game.loseContext(); }},
        {"quit", [&] { director.end(); }},
        {"clock", [&] { game.moveClock(words.number<std::int64_t>(1)); }},
        {"store", [&] { setStoreAnswer(game, words[1]); }},
        {"level",
         [&] {
             // "level tutorial 2" starts the second tutorial, "level 1 3" the third level of
             // chapter 1.
             words[1] == "tutorial" ? game.startTutorial(words.number<int>(2))
                                    : game.startLevel(words.number<int>(1), words.number<int>(2));
         }},
        {"monkey",
         [&] {
             // A script's next monkey plays on differently instead of repeating the last.
             static std::uint32_t monkeysRun = 0;
             // With seed 7 the first monkey gets 7 and the next 8.
             runMonkey(game, words.number<int>(1), seed + monkeysRun++);
         }},
        {"shot", [&] { game.saveScreenshot(words[1]); }},
        {"state", printState},
    };
    const auto command = commands.find(words[0]);
    if (command == commands.end()) throw Failure("there is no such command");
    command->second();
}

}  // namespace playtest
