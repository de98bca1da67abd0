/*
 * Plays a script, line by line, against one hosted game and stops at the first failure. The exit
 * code is 0 at the script's end, 1 after a Failure and 2 for wrong options.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "playtest/Driver.h"
#include "playtest/Script.h"

namespace {

constexpr const char* kUsage =
    "Usage: playtest [--size WxH] [--lang en|ru] [--data DIR] [--overlay DIR] [--seed N] [--no-draw] SCRIPT\n";

/// The last argument is the script.
bool parseOptions(int argc, char** argv, playtest::Options& options) {
    for (int i = 1; i < argc - 1; ++i) {
        const std::string_view option = argv[i];
        if (option == "--no-draw") {
            options.draw = false;
            continue;
        }
        if (++i == argc - 1) return false;  // the option's value would be the script
        if (option == "--overlay")
            options.overlayDirectory = argv[i];
        else if (option == "--seed")
            options.seed = static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10));
        else if (!options.host.set(option, argv[i]))
            return false;
    }
    // A lone "-" passes, as it stands for standard input.
    return argc > 1 && !std::string_view(argv[argc - 1]).starts_with("--");
}

}  // namespace

int main(int argc, char** argv) {
    playtest::Options options{.draw = true};
    if (!parseOptions(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string name = argv[argc - 1];
    std::ifstream file(name);
    // Only the chosen stream is tested below, so it doesn't matter whether a file named "-" could
    // be opened.
    std::istream& script = name == "-" ? std::cin : file;

    int number = 0;
    std::string line;
    try {
        if (!script) throw playtest::Failure("the script can't be read");
        playtest::Driver game(options);
        game.launch();
        while (++number, std::getline(script, line)) playtest::runCommand(game, line, options.seed);
    } catch (const playtest::Failure& failure) {
        std::cerr << name << ":" << number << ": " << line << ": " << failure.what() << "\n";
        return 1;
    }
}
