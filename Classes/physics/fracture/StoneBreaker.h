#pragma once

#include "physics/fracture/WoodBreaker.h"

/// Stone breaks along the same lines as wood.
class StoneBreaker : public WoodBreaker {};
