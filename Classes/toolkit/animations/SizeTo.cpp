/*
 * Moves linearly from the size the node has at the start to the end size: 100 to 200 is 150
 * halfway.
 */
#include "toolkit/animations/SizeTo.h"

#include <cmath>

#include "scene/Node.h"

void SizeTo::startWithTarget(engine::Node* target) {
    Action::startWithTarget(target);
    start_ = target->getContentSize();
}

void SizeTo::update(float progress) {
    getTarget()->setContentSize(
        {std::lerp(start_.width, end_.width, progress), std::lerp(start_.height, end_.height, progress)});
}
