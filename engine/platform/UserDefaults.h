#pragma once

#include <string_view>

/// Small settings that outlive the process, in one file of the writable directory.
namespace engine::userDefaults {

/// False when the key was never set.
bool getBool(std::string_view key);
void setBool(std::string_view key, bool value);
void flush();

}  // namespace engine::userDefaults
