#pragma once

#include "physics/bodies/Body.h"
#include "physics/fracture/PolygonBodyBrokeDef.h"

struct sBombParameters;

/// A body that can be a piece cut from a beam. A small piece falls, comes to rest, sinks to the ground and fades.
class PolygonBody : public Body {
public:
    using Body::Body;

    /// Inactive; pushed when there is a `bomb`. Null for a polygon that the physics can't take.
    static PolygonBody* polygonBodyFragmentWith(b2World* world, SpriteBatchNodeEXT* batch,
                                                const sPolygonBodyBrokeDef& def, const sBombParameters* bomb,
                                                bool withBorder);
    /// A level object that is a plain polygon body. Inactive; null when it can't be made.
    static PolygonBody* polygonBodyWithWorld(b2World* world, SpriteBatchNodeEXT* batch, const std::string& name,
                                             bool withBorder);

    void update(float dt) override;
    /// Leaves the physics at once, and fades out.
    virtual void die();
    /// The fade is over.
    void dieAnimationDidEnd();

    void setShouldDie(bool shouldDie) { shouldDie_ = shouldDie; }
    /// What this was broken from; null for an object of the level.
    const PolygonBody* getParent() const { return parent_; }
    void setParent(const PolygonBody* parent) { parent_ = parent; }

protected:
    bool initWithPolygonBrokeDef(const sPolygonBodyBrokeDef& def, const sBombParameters* bomb, bool withBorder);
    /// One fixture of the piece's polygon, moving as its part of the beam did, and pushed by the `bomb` if there is
    /// one. False for a polygon too small for the physics.
    bool createFragmentBodyWithParameters(const sPolygonBodyBrokeDef& def, const sBombParameters* bomb);
    /// The body as it is now, for a breaker to cut; no vertices unless its first fixture is a polygon.
    sPolygonBodyBrokeDef generatePolygonBodyBrokeDef() const;
    /// Shows this piece's part of a whole beam's picture.
    bool createSpriteWithPicture(engine::SpriteFrame* picture, bool withBorder);
    /// Replaces the sprites by this polygon of the picture.
    bool createSpriteWithPolygon(engine::SpriteFrame* picture, const V3F_C4B_T2F_Polygon& polygon, int count,
                                 bool withBorder);
    /// Once it is due to die and has come to rest, the body starts dying.
    void settle(float dt, float squaredSpeed);
    bool getIsDying() const { return dying_; }

private:
    const PolygonBody* parent_ = nullptr;
    b2Vec2 pictureOffset_{0, 0};
    bool shouldDie_ = false;
    bool dying_ = false;
};
