#pragma once

#include <string>

/// A countdown in whole hours and minutes, the minutes rounded up.
struct TimeComponents {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    /// Leaves the seconds as they are.
    void setTimeInSeconds(unsigned totalSeconds);
    void setTimeInMinutes(unsigned totalMinutes);
    /// Carries a full minute into the minutes, and full hours into the hours.
    void checkTime();
    /// Two digits each; showing it with and without the colon in turn makes it blink.
    std::string toString(bool withColon) const;
};
