#pragma once

#include <memory>

#include "desktop/services/StandInStore.h"

namespace desktop {

/// Gives the game a store, and ads, analytics and an activity that only write to the log. Answers the store.
std::shared_ptr<StandInStore> installStandInServices();

}  // namespace desktop
