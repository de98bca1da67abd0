#pragma once

#include <map>
#include <string>
#include <string_view>

/// The text of a key in the player's language, or the key itself when the table lacks it.
std::string LocalizedString(std::string_view key, std::string_view comment = {});

/// The form a noun takes after a count, by the Russian rule that the tables' keys follow: one for 1, 21, 101; few for
/// 2-4, 22-24; many for 0, 5-20, 25-30. English needs no more than one and many.
enum class CountForm { One, Few, Many };
CountForm countFormOf(long long count);

using StringTable = std::map<std::string, std::string, std::less<>>;

/// Reads lines of the form "KEY" = "text"; and passes over everything else.
StringTable parseStringTable(std::string_view text);
