#pragma once

#include <cstdint>
#include <string>

namespace playtest {

class Driver;

/// Carries out one line of a script, which may be blank or a "#" comment. Throws a `Failure`.
void runCommand(Driver& game, const std::string& line, std::uint32_t seed);

}  // namespace playtest
