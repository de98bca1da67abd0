#pragma once

#include "physics/fracture/AbstractBreaker.h"

/// Wood and ice snap in two when hit, and splinter along the grain under a bomb.
class WoodBreaker : public AbstractBreaker {
public:
    Pieces createBrokesFromPolygonAndPTD(const sPolygonBodyBrokeDef& beam, b2Vec2 point, b2Vec2 direction,
                                         const sAdditionalDestroyParams& params) const override;
    Pieces createBrokesFromPolygonAndPTDbyBomb(const sPolygonBodyBrokeDef& beam, b2Vec2 point,
                                               const sAdditionalDestroyParams& params) const override;
};
