#pragma once

#include <optional>

#include "actions/Ease.h"
#include "scene/Layer.h"

/// Shows a part of one larger node, which a finger drags between its limits and lets glide.
class ScrollLayer : public engine::Layer {
public:
    using eEASE_TYPES = engine::Ease;

    ScrollLayer();

    engine::Node* getContentNode() const { return content_; }
    void setContentNode(engine::Node* node);
    float getContentScale() const { return content_->getScale(); }
    void setContentScale(float scale);
    /// From this layer's space, whatever the layer's own place.
    engine::Vec2 convertToContentNode(engine::Vec2 point) const;

    engine::Vec2 getCurrentOffsetPoint() const { return offset_; }
    bool getIsScrollMode() const { return scrolling_; }
    virtual void scrollWithDeltaOffsetPoint(engine::Vec2 delta, float duration = 0,
                                            eEASE_TYPES ease = eEASE_TYPES::Linear);
    void scrollToRightCorner(float duration);
    void scrollToLeftCorner(float duration);
    void scrollToCenter(float duration);
    /// The content stays where it is.
    void stopAnimations();

    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;
    /// Else a lost finger would leave the layer scrolling for good.
    void onTouchesCancelled(engine::Touches touches) override { onTouchesEnded(touches); }

protected:
    void disableScrollMode();

private:
    const engine::Touch* findTracked(engine::Touches touches) const;
    void calculateScaledOffsetPoints();
    engine::Vec2 analyzeLimitsOfOffset(engine::Vec2 offset) const;
    void scrollToOffsetPointWithDuration(engine::Vec2 offset, float duration, eEASE_TYPES ease);
    void updateCurrentOffset(float dt);
    /// The offset is where the content came to rest, and sampling stops.
    void scrollAnimationDidEnd();
    void enableScrollMode();

    engine::Node* content_ = nullptr;  // the only child
    engine::Vec2 initialPoint_;        // where the content lies at offset 0
    engine::Vec2 offset_;
    engine::Vec2 offsetMin_;
    engine::Vec2 offsetMax_;

    std::optional<int> trackedId_;
    engine::Vec2 lastTouch_;
    bool scrolling_ = false;

    // The glide goes as far again as the content has lately come.
    engine::Vec2 speed_;
    engine::Vec2 sampledOffset_;
    float sinceSample_ = 0;
};
