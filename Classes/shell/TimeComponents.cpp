/*
 * Splits a duration into hours and minutes for display; both setters finish in checkTime, which
 * settles the carry.
 */
#include "shell/TimeComponents.h"

#include "core/Text.h"

void TimeComponents::setTimeInSeconds(unsigned totalSeconds) {
    hours = static_cast<int>(totalSeconds / 3600);
    const unsigned rest = totalSeconds % 3600;
    // A started minute counts as a whole one: 3599 seconds give 59 + 1 = 60 here, which checkTime
    // turns into 1 hour 0 minutes.
    minutes = static_cast<int>(rest / 60 + (rest % 60 ? 1 : 0));
    checkTime();
}

void TimeComponents::setTimeInMinutes(unsigned totalMinutes) {
    hours = static_cast<int>(totalMinutes / 60);
    minutes = static_cast<int>(totalMinutes % 60);
    checkTime();
}

void TimeComponents::checkTime() {
    if (seconds == 60) {
        seconds = 0;
        ++minutes;
    }
    if (static_cast<unsigned>(minutes) > 59) {
        minutes -= 60;
        ++hours;
    }
}

std::string TimeComponents::toString(bool withColon) const {
    return engine::format(withColon ? "%.2d:%.2d" : "%.2d %.2d", hours, minutes);
}
