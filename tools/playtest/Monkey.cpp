/*
 * Plays random actions one after another, each followed by a random number of frames. All choices
 * come from one seeded generator, so a seed repeats its choices as long as the game shows the same
 * things. Targets are looked up in the scene when an action needs them, and fall back on something
 * broader when there are none: from beam to button to any point.
 */
#include "playtest/Monkey.h"

#include <random>

#include "gameplay/scene/GameWorld.h"
#include "gameplay/world/GameWorldLayer.h"
#include "metagame/menu/QuitWindowLayer.h"
#include "physics/bodies/Beam.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/SceneSearch.h"
#include "scene/Director.h"

using engine::Director;
using engine::Vec2;

namespace playtest {
namespace {

class Monkey {
public:
    Monkey(Driver& game, std::uint32_t seed) : game_(game), random_(seed) {}

    void act() {
        // The bounds below are running totals: of 100 rolls, 4 go back, 41 tap a button, 27 a beam
        // and 6 anywhere, 12 drag, 5 pinch, 3 move the clock and 2 visit the background.
        const unsigned roll = below(100);
        // While the quit window shows, going back is the only choice, whatever the roll.
        if (findVisible<QuitGameWindowLayer>() || roll < 4)
            game_.pressBack();
        else if (roll < 45)
            game_.tap(someButton());
        else if (roll < 72)
            game_.tap(someBeam());
        else if (roll < 78)
            game_.tap(anywhere());
        else if (roll < 90)
            drag(roll % 2 ? someButton() : someBeam());
        else if (roll < 95)
            pinch();
        else if (roll < 98)
            game_.moveClock(below(3 * 3600));
        else
            visitBackground();
        game_.stepFrames(static_cast<int>(below(40)));
    }

private:
    // From 0 to count - 1. The count must not be 0, hence the tests for empty lists before the
    // calls.
    unsigned below(std::size_t count) { return static_cast<unsigned>(random_() % count); }
    float fraction() { return static_cast<float>(below(1000)) / 1000; }
    Vec2 anywhere() {
        // Drawn ahead of the other because C++ doesn't fix the order in which arguments are
        // evaluated.
        const float x = fraction();
        return Director::instance().getWinSize().at(x, fraction());
    }

    Vec2 someButton() {
        std::vector<Vec2> buttons;
        const engine::Rect screen{{}, Director::instance().getWinSize()};
        for (engine::Node* node : visibleNodes()) {
            const auto* button = dynamic_cast<engine::Pressable*>(node);
            if (button && button->isEnabled() && screen.contains(centerOf(*node))) buttons.push_back(centerOf(*node));
        }
        return buttons.empty() ? anywhere() : buttons[below(buttons.size())];
    }

    Vec2 someBeam() {
        const GameWorld* level = runningLevel();
        if (!level || level->getGameWorldLayer()->getBeamsArray().empty()) return someButton();
        const auto& beams = level->getGameWorldLayer()->getBeamsArray();
        const Beam* beam = beams[below(beams.size())];
        return beam->getIsDestroyed()
                   ? anywhere()
                   : worldToScreen({beam->getBody()->GetPosition().x, beam->getBody()->GetPosition().y});
    }

    void drag(Vec2 from) { game_.drag(from, someBeam()); }

    void pinch() {
        for (const int finger : {0, 1}) Director::instance().touchDown(finger, anywhere());
        for (int move = 0; move < 4; ++move) {
            game_.stepFrames(1);
            Director::instance().touchMove(move % 2, anywhere());
        }
        // Leaves no finger down for the next action.
        Director::instance().cancelTouches();
    }

    void visitBackground() {
        Director::instance().enterBackground();
        game_.stepFrames(5);
        Director::instance().enterForeground();
    }

    Driver& game_;
    std::mt19937 random_;
};

}  // namespace

void runMonkey(Driver& game, int actions, std::uint32_t seed) {
    Monkey monkey(game, seed);
    for (int i = 0; i < actions; ++i) monkey.act();
}

}  // namespace playtest
