#pragma once

#include "shell/GameTypes.h"

/// How a material behaves, and the impulses at which a hit is heard, damages and destroys.
struct sMaterialParameters {
    float density;
    float friction;
    float restitution;
    float hitSoundImpulseLimit;
    float damageImpulseLimit;
    float destroyImpulseLimit;
};

/// A material without a row reads as wood.
const sMaterialParameters& materialParametersOf(eMaterialTypes material);
