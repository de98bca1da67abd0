/*
 * Answers both a hit and a bomb with an empty list, so the beam stays whole, while the inherited
 * slicing function still cuts it.
 */
#pragma once

#include "physics/fracture/AbstractBreaker.h"

/// Only a laser cuts metal.
class MetalBreaker : public AbstractBreaker {
public:
    Pieces createBrokesFromPolygonAndPTD(const sPolygonBodyBrokeDef&, b2Vec2, b2Vec2,
                                         const sAdditionalDestroyParams&) const override {
        return {};
    }
    Pieces createBrokesFromPolygonAndPTDbyBomb(const sPolygonBodyBrokeDef&, b2Vec2,
                                               const sAdditionalDestroyParams&) const override {
        return {};
    }
};
