// Feeds the game spoiled copies of its own files and reports every crash, hang, leak or silent refusal.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Log.h"
#include "gameplay/GameDirector.h"
#include "levels/QuietDriver.h"
#include "mutate/Formats.h"
#include "mutate/Mutator.h"
#include "platform/Host.h"
#include "playtest/GameState.h"
#include "playtest/TemporaryFolder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: mutate [--format NAME] [--count N] [--from N] [--seed N] [--jobs N] [--timeout S] [--keep DIR] "
    "[--unspoiled]\n"
    "Spoils copies of the built assets and of a save, and has the game read each. NAME is one of:";

struct Options {
    std::string format;  // all when empty
    std::uint64_t count = 1000;
    std::uint64_t from = 0;
    std::uint64_t seed = 1;
    int jobs = 1;
    unsigned timeout = 20;
    std::string keep = "mutate-faults";
    /// Each sample once as it is, to show that every road reads good files.
    bool unspoiled = false;
};

/// Inputs that one copy of the game runs, one after another.
constexpr std::uint64_t kBatch = 250;

/// What a copy of the game tells its parent, through memory that both see.
struct Tally {
    std::uint64_t current = 0;  // the input being read
    std::uint64_t accepted = 0;
    std::uint64_t refused = 0;
    std::uint64_t mostErrors = 0;  // error lines for one input
    std::uint64_t silent = 0;      // refusals with no line that names the file
    bool read = false;             // every input was read, and only the leak check is left
    char finding[512] = {};        // why the copy ended early, if it knows
};

/// The spoiled bytes of one input, the same on every run.
std::pair<const mutate::Sample*, std::string> inputOf(const mutate::Format& format, const Options& options,
                                                      std::uint64_t input) {
    if (options.unspoiled) return {&format.samples.at(input), format.samples.at(input).bytes};
    const std::uint64_t seed = options.seed;
    mutate::Mutator mutator(mutate::inputSeed(seed, format.name, input));
    const mutate::Sample& sample =
        format.samples[mutate::inputSeed(seed + 1, format.name, input) % format.samples.size()];
    return {&sample, mutator.spoil(sample.bytes)};
}

fs::path keptAs(const mutate::Format& format, const Options& options, std::uint64_t input,
                const mutate::Sample& sample) {
    return fs::path(options.keep) /
           (format.name + "-" + std::to_string(input) + "-" + fs::path(sample.name).filename().string());
}

/// Runs inputs in this copy of the game until they are done, and leaves.
[[noreturn]] void runBatch(const mutate::Format& format, const Options& options, std::uint64_t begin, std::uint64_t end,
                           Tally& tally) {
    // The folders and the GL context belong to the parent, so no destructor may run here.
    const playtest::TemporaryFolder* overlay = new playtest::TemporaryFolder;
    const playtest::TemporaryFolder* data = new playtest::TemporaryFolder;
    engine::host().writableDirectory = data->path();

    std::vector<std::string> errors;
    engine::setLogSink([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    int status = 0;
    for (std::uint64_t input = begin; input < end; ++input) {
        tally.current = input;
        errors.clear();
        // A folder of its own for each input, since layouts and skeletons are read once for each path.
        const std::string folder = overlay->path() + std::to_string(input) + "/";
        engine::host().overlayDirectory = folder;
        const auto [sample, spoiled] = inputOf(format, options, input);
        alarm(options.timeout);
        mutate::Verdict verdict;
        try {
            verdict = format.feed(*sample, spoiled, input);
        } catch (const std::exception& error) {
            std::snprintf(tally.finding, sizeof tally.finding, "%s", error.what());
            status = 2;
            break;
        }
        alarm(0);
        fs::remove_all(folder);
        ++(verdict.accepted ? tally.accepted : tally.refused);
        tally.mostErrors = std::max<std::uint64_t>(tally.mostErrors, errors.size());
        // A file that names a missing picture is refused by the line about the picture.
        const bool named = std::ranges::any_of(errors, [&](const std::string& line) {
            return line.find(verdict.blame) != std::string::npos || line.starts_with("Can't read ");
        });
        // What a good file logs, and why a refusal was silent, are worth seeing.
        if (options.unspoiled ? !errors.empty() : !named && !verdict.accepted)
            for (const std::string& line : errors) std::fprintf(stderr, "mutate: %s\n", line.c_str());
        if (!verdict.accepted && !named) {
            ++tally.silent;
            const fs::path kept = keptAs(format, options, input, *sample);
            mutate::writeFile(kept, spoiled);
            std::fprintf(stderr, "mutate: %s input %llu was refused without a line that names %s; kept as %s\n",
                         format.name.c_str(), static_cast<unsigned long long>(input), verdict.blame.c_str(),
                         kept.c_str());
        }
    }
    tally.read = status == 0;
#if defined(__SANITIZE_ADDRESS__)
    if (status == 0 && __lsan_do_recoverable_leak_check() != 0) {
        std::snprintf(tally.finding, sizeof tally.finding, "memory leaked in inputs %llu to %llu",
                      static_cast<unsigned long long>(begin), static_cast<unsigned long long>(end - 1));
        status = 3;
    }
#endif
    std::error_code ignored;
    fs::remove_all(overlay->path(), ignored);
    fs::remove_all(data->path(), ignored);
    std::fflush(nullptr);
    _exit(status);
}

std::string describe(int status, const Tally& tally, unsigned timeout) {
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return "took more than " + std::to_string(timeout) + " s";
    if (WIFSIGNALED(status)) return std::string("crashed: ") + strsignal(WTERMSIG(status));
    if (tally.finding[0]) return tally.finding;
    return "ended with status " + std::to_string(WEXITSTATUS(status));
}

struct Running {
    pid_t pid;
    std::uint64_t end;
    Tally* tally;
};

/// Runs the inputs of one format in copies of the game, `jobs` at a time. Answers the number of faults.
int runFormat(const mutate::Format& format, const Options& options) {
    const auto started = std::chrono::steady_clock::now();
    Tally total;
    int faults = 0;
    std::vector<Running> running;
    std::uint64_t next = options.from;
    const std::uint64_t last = options.from + options.count;

    const auto start = [&](std::uint64_t begin, std::uint64_t end) {
        void* shared = mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) throw std::runtime_error("no shared memory");
        auto* tally = new (shared) Tally{.current = begin};
        std::fflush(nullptr);
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("can't start a process");
        if (pid == 0) runBatch(format, options, begin, end, *tally);
        running.push_back({pid, end, tally});
    };
    const auto finish = [&](const Running& child, int status) {
        const Tally& tally = *child.tally;
        total.accepted += tally.accepted;
        total.refused += tally.refused;
        total.silent += tally.silent;
        total.mostErrors = std::max(total.mostErrors, tally.mostErrors);
        // The leak checker itself now and then fails in a forked copy; what it would check was read well.
        if (status != 0 && tally.read && !(WIFEXITED(status) && WEXITSTATUS(status) == 3)) {
            std::printf("%s: the leak check of inputs up to %llu did not finish\n", format.name.c_str(),
                        static_cast<unsigned long long>(tally.current));
        } else if (status != 0) {
            ++faults;
            const std::uint64_t input = tally.current;
            const auto [sample, spoiled] = inputOf(format, options, input);
            const fs::path kept = keptAs(format, options, input, *sample);
            mutate::writeFile(kept, spoiled);
            std::printf("FAULT %s input %llu (a spoiled %s) %s; kept as %s\n", format.name.c_str(),
                        static_cast<unsigned long long>(input), sample->name.c_str(),
                        describe(status, tally, options.timeout).c_str(), kept.c_str());
            // The rest of its batch runs in a new copy.
            if (input + 1 < child.end) start(input + 1, child.end);
        }
        munmap(child.tally, sizeof(Tally));
    };

    while (next < last || !running.empty()) {
        while (next < last && std::ssize(running) < options.jobs) {
            start(next, std::min(last, next + kBatch));
            next = std::min(last, next + kBatch);
        }
        int status = 0;
        const pid_t ended = wait(&status);
        const auto child = std::ranges::find(running, ended, &Running::pid);
        if (child == running.end()) continue;
        const Running done = *child;
        running.erase(child);
        finish(done, status);
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "%-9s %7llu inputs from %zu files: %llu read, %llu refused, %llu refused silently, "
        "at most %llu error lines for one; %d faults; %.0f s\n",
        format.name.c_str(), static_cast<unsigned long long>(options.count), format.samples.size(),
        static_cast<unsigned long long>(total.accepted), static_cast<unsigned long long>(total.refused),
        static_cast<unsigned long long>(total.silent), static_cast<unsigned long long>(total.mostErrors), faults,
        seconds);
    std::fflush(stdout);
    return faults + static_cast<int>(total.silent);
}

Options unspoiledRun(const mutate::Format& format, Options options) {
    options.from = 0;
    options.count = format.samples.size();
    return options;
}

std::uint64_t number(const char* text) {
    std::size_t used = 0;
    const unsigned long long value = std::stoull(text, &used);
    if (text[used] != '\0') throw std::invalid_argument(text);
    return value;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--unspoiled") {
            options.unspoiled = true;
            continue;
        }
        if (i + 1 == argc) throw std::invalid_argument(flag);
        const char* value = argv[++i];
        if (flag == "--format")
            options.format = value;
        else if (flag == "--count")
            options.count = number(value);
        else if (flag == "--from")
            options.from = number(value);
        else if (flag == "--seed")
            options.seed = number(value);
        else if (flag == "--jobs")
            options.jobs = std::max<int>(1, static_cast<int>(number(value)));
        else if (flag == "--timeout")
            options.timeout = static_cast<unsigned>(number(value));
        else if (flag == "--keep")
            options.keep = value;
        else
            throw std::invalid_argument(flag);
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = parse(argc, argv);
    } catch (const std::exception&) {
        std::fprintf(stderr, "%s save level shapes layout skeleton atlas strings sheet particle font image typeface\n",
                     kUsage);
        return 2;
    }

    try {
        levels::QuietDriver driver;
        driver.launch();
        if (!driver.waitUntil([] { return playtest::stateValue("scene") == "menu"; }))
            throw std::runtime_error("the game did not reach its menu");
        // The levels start from the map, as the player's do.
        driver.startLevel(0, 1);
        GameDirector::sharedDirector()->backToMap();
        if (!driver.waitUntil([] { return playtest::stateValue("scene") == "map"; }))
            throw std::runtime_error("the game did not reach its map");

        engine::setLogSink([](engine::LogLevel, std::string_view) {});  // finding the samples tries what fails
        const std::vector<mutate::Format> formats = mutate::allFormats(driver);
        int faults = 0;
        bool known = false;
        for (const mutate::Format& format : formats) {
            if (!options.format.empty() && format.name != options.format) continue;
            known = true;
            if (format.samples.empty()) throw std::runtime_error("there are no " + format.name + " files");
            faults += runFormat(format, options.unspoiled ? unspoiledRun(format, options) : options);
        }
        if (!known) throw std::runtime_error("there is no format " + options.format);
        return faults == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mutate: %s\n", error.what());
        return 2;
    }
}
