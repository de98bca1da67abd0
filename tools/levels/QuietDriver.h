#pragma once

#include "playtest/Driver.h"

namespace levels {

/// A host that can be forked: no drawing threads and no sound thread. Only errors reach the log.
class QuietDriver : public playtest::Driver {
public:
    explicit QuietDriver(const playtest::Options& options = {});
};

}  // namespace levels
