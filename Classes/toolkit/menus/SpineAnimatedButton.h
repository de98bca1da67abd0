#pragma once

#include "layout/LayoutOwner.h"
#include "layout/NodeLoader.h"
#include "ui/PressLayer.h"

/// A button that is drawn by a looping skeleton. It takes touches once its owner switches them on.
class SpineAnimatedButton : public engine::PressLayer, public engine::Pressable, public engine::LayoutOwner {
public:
    SpineAnimatedButton();

    /// The layout's "animation", from which the owner builds the skeleton.
    const std::string& getAnimationName() const { return animationName_; }
    void addSpineAnimationNamed(std::string_view name, std::string_view atlas);
    bool isTouchCaptured(const engine::Touch& touch) const;

private:
    bool onAssignLayoutCustomProperty(std::string_view name, std::string_view value) override;
    engine::Node* buttonAt(engine::Vec2 point) override;
    void showPressed(engine::Node& button, bool pressed) override;
    void click(engine::Node& button) override;

    std::string animationName_;
};

using SpineAnimatedButtonLoader = engine::LayerLoader<SpineAnimatedButton>;
