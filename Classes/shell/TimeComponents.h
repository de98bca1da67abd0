#pragma once

#include <string>

/// A countdown in whole hours and minutes, the minutes rounded up.
struct TimeComponents {
    int hours = 0;
    int minutes = 0;

    void setTimeInSeconds(unsigned seconds);
    /// Two digits each; showing it with and without the colon in turn makes it blink.
    std::string toString(bool withColon) const;
};
