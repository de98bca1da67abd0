/*
 * Declares two patterns of cuts, for hits and for bombs; the area in the parameters matters to the
 * first only, and no state is kept between calls.
 */
#pragma once

#include "physics/fracture/AbstractBreaker.h"

/// Glass shatters into a star of shards.
class GlassBreaker : public AbstractBreaker {
public:
    Pieces createBrokesFromPolygonAndPTD(const sPolygonBodyBrokeDef& beam, b2Vec2 point, b2Vec2 direction,
                                         const sAdditionalDestroyParams& params) const override;
    Pieces createBrokesFromPolygonAndPTDbyBomb(const sPolygonBodyBrokeDef& beam, b2Vec2 point,
                                               const sAdditionalDestroyParams& params) const override;
};
