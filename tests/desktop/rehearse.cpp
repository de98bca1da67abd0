// Plays a first launch without a display and prints where it tapped, in pixels from the top left: the play button, the
// beam that the guide points at, the detonator. The window's test clicks there, so a layout may change without it.
#include <cstdio>

#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/SceneSearch.h"

namespace {

engine::Vec2 fingertip() {
    for (const engine::Node* node : playtest::visibleNodes())
        if (node->getName() == "fingerNode") return node->convertToWorldSpace({});
    throw playtest::Failure("the guide points at nothing");
}

}  // namespace

int main(int argc, char** argv) {
    playtest::Options options;
    if (argc != 2 || !options.host.set("--size", argv[1])) return 2;
    playtest::Driver game(options);
    const auto reach = [&](const char* key, const char* value) {
        if (!game.waitUntil([&] { return playtest::stateValue(key) == value; })) throw playtest::Failure(value);
        game.wait(4);
    };
    const auto tap = [&](engine::Vec2 point) {
        std::printf("%.0f %.0f ", point.x, static_cast<float>(options.host.height) - point.y);
        game.tap(point);
    };

    game.launch();
    reach("scene", "menu");
    const engine::Node* play = playtest::findNode("startGame");
    if (!play) throw playtest::Failure("there is no play button");
    tap(playtest::centerOf(*play));
    reach("tutorial", "PlaceBombTutorialLayer");
    tap(fingertip());
    reach("tutorial", "ExplodeBombTutorialLayer");
    tap(fingertip());
}
