/*
 * Prepares the environment and the log around the start of a host, so that it can be forked.
 */
#include "levels/QuietDriver.h"

#include <cstdio>
#include <cstdlib>

#include "core/Log.h"

namespace levels {

namespace {

const playtest::Options& hush(const playtest::Options& options) {
    setenv("LP_NUM_THREADS", "0", true);
    engine::setLogSink([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) std::fprintf(stderr, "%s\n", std::string(line).c_str());
    });
    return options;
}

}  // namespace

// The call to hush is evaluated before the base constructor, so its settings are there when the
// host starts.
QuietDriver::QuietDriver(const playtest::Options& options) : Driver(hush(options)) {
    setenv("SDL_AUDIODRIVER", "none", true);
}

}  // namespace levels
