#pragma once

#include "toolkit/windows/WindowLayer.h"

/// What the two malls have in common: three nodes of labels, each tagged with its offer, and a way to the other mall.
struct MallParts {
    bool bind(const engine::LayoutMember& member) {
        return member.bind("lotsNamesNode", names) || member.bind("lotsPricesNode", prices) ||
               member.bind("bonusesCountNode", counts) || member.bindOptional("redirectTitle", redirectTitle);
    }

    /// The mall has closed; now its opener may open the other.
    void openOther(WindowLayer* mall) const {
        if (redirect) redirect(mall);
    }

    engine::Retained<engine::Node> names;
    engine::Retained<engine::Node> prices;
    engine::Retained<engine::Node> counts;
    engine::Retained<engine::BitmapLabel> redirectTitle;
    WindowSelector redirect;
};
