#pragma once

#include "toolkit/windows/WindowLayer.h"

/// What the two malls have in common: three nodes of labels, each tagged with its offer, and a way to the other mall.
struct MallParts {
    bool bind(const engine::LayoutMember& member) {
        return member.bind("lotsNamesNode", names) || member.bind("lotsPricesNode", prices) ||
               member.bind("bonusesCountNode", counts) || member.bindOptional("redirectTitle", redirectTitle);
    }

    /// Closes this mall, and only then opens the other.
    engine::Selector redirectFrom(WindowLayer* mall) const {
        return [this, mall](engine::Node*) {
            mall->closeWindow();
            if (redirect) redirect(mall);
        };
    }

    engine::Retained<engine::Node> names;
    engine::Retained<engine::Node> prices;
    engine::Retained<engine::Node> counts;
    engine::Retained<engine::BitmapLabel> redirectTitle;
    WindowSelector redirect;
};
