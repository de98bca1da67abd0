#include "shell/TimeComponents.h"

#include "core/Text.h"

void TimeComponents::setTimeInSeconds(unsigned seconds) {
    const int wholeMinutes = static_cast<int>(seconds / 60) + (seconds % 60 ? 1 : 0);
    hours = wholeMinutes / 60;
    minutes = wholeMinutes % 60;
}

std::string TimeComponents::toString(bool withColon) const {
    return engine::format(withColon ? "%.2d:%.2d" : "%.2d %.2d", hours, minutes);
}
