#pragma once

#include "scene/ColorLayer.h"
#include "ui/Pressable.h"

/// A plain, blinking question that needs no layout. While it is shown, its parent layer takes no touches.
class AlertLayer : public engine::ColorLayer {
public:
    static constexpr engine::Size kDefaultSize{300, 200};

    AlertLayer();
    /// OK calls `selector` with the alert.
    static AlertLayer* createWithParams(std::string_view text, engine::Selector selector,
                                        engine::Size size = kDefaultSize, bool withCancel = false);

    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

private:
    void initInterface(std::string_view text, bool withCancel);
    void okButtonPressed();
    void cancelButtonPressed() { removeFromParent(); }
    void setParentTouchEnabled(bool enabled);

    engine::Selector selector_;
    float blinkPhase_ = 0;
};
