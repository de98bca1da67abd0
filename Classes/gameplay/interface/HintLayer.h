#pragma once

#include <optional>
#include <string>

#include "core/NotificationCenter.h"
#include "scene/Layer.h"
#include "shell/GameTypes.h"

/// A speech bubble that points at a spot on the screen. It goes after two seconds, or at any touch.
class HintLayer : public engine::Layer {
public:
    HintLayer(std::string_view text, engine::Vec2 point);

    /// Over the running scene; also records the hint as seen. A type without a text shows nothing.
    static void showHint(eHints_types type, engine::Vec2 point);
    /// Null for a type without a text.
    static HintLayer* createWithTypeAndPosition(eHints_types type, engine::Vec2 point);
    /// In the player's language; none for a type without a text.
    static std::optional<std::string> hintText(eHints_types type);

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void removeHint();

    engine::Subscription shouldBeRemoved_;
};
