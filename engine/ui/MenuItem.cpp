/*
 * Sets the anchor so that an item's position names its middle.
 */
#include "ui/MenuItem.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint(kCenterAnchor);
}

}  // namespace engine
