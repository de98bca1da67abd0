#pragma once

#include <string_view>

#include "core/Ref.h"

namespace engine {

/// The named animations of one loaded layout. They run on its root and end with it.
class Timelines : public Ref {
public:
    /// Stops the one that runs. An unknown name is logged.
    void run(std::string_view name);
};

}  // namespace engine
