#pragma once

#include <map>
#include <string>
#include <string_view>

/// The text of a key in the player's language, or the key itself when the table lacks it.
std::string LocalizedString(std::string_view key, std::string_view comment = {});

using StringTable = std::map<std::string, std::string, std::less<>>;

/// Reads lines of the form "KEY" = "text"; and passes over everything else.
StringTable parseStringTable(std::string_view text);
