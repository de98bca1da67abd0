/*
 * Shows a node and turns it 30 degrees twelve times a second, or hides it.
 */
#include "toolkit/animations/Spinner.h"

#include "scene/Node.h"

void setSpinning(engine::Node* spinner, bool spinning) {
    constexpr int kSpokes = 12;
    spinner->setVisible(spinning);
    // Done on both paths, so showing twice leaves one timer.
    spinner->unschedule("spin");
    if (!spinning) return;

    const auto turn = [spinner, step = 0](float) mutable {
        spinner->setRotation(360.0f * static_cast<float>(step) / kSpokes);
        step = (step + 1) % kSpokes;
    };
    spinner->schedule("spin", turn, 1.0f / kSpokes);
}
