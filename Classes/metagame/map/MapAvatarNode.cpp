/*
 * Draws the player's photo in a frame with a title, and can mirror the whole badge. The
 * constructor takes the size from the frame picture and lays everything out unflipped, so
 * updateAvatar has to run again after setFlipped.
 */
#include "metagame/map/MapAvatarNode.h"

#include "shell/LocalizedString.h"
#include "shell/PlatformParams.h"
#include "shell/services/SocialServices.h"
#include "toolkit/Widgets.h"

namespace {

constexpr int kPictureTag = 101;

}  // namespace

MapAvatarNode::MapAvatarNode() : frame_(addSprite(this, "map_photo_frame.png", {}, {0, 0})) {
    ignoreAnchorPointForPosition(false);
    const engine::Size size = frame_->getContentSize() * PlatformParams::PLATFORM_Scale();
    Layer::setContentSize(size);
    title_ = addAt(this, makeTextLabel(LocalizedString("MAP_AVATAR_TITLE"), 0.25f * size.height), {}, {0.5f, 0}, 2);
    updateAvatar();
}

void MapAvatarNode::updateAvatar() {
    const bool flipped = flipped_;
    const engine::Size size = getContentSize();
    const float middle = flipped ? 0.39f : 0.61f;

    // Each update adds a new picture, so the old one has to go first or they would pile up.
    removeChildByTag(kPictureTag);
    Node* picture = addAt(this, FacebookWrapper::ownAvatar(), size.at(middle, 0.4f), engine::kCenterAnchor, -1);
    picture->setTag(kPictureTag);
    scaleToHeight(picture, 0.7f * size.height);

    const float scale = PlatformParams::PLATFORM_Scale();
    // A negative x scale draws the frame leftwards from its origin, hence the shift by the full
    // width: a frame 100 wide starts at x 100 and reaches back to 0.
    frame_->setScale(flipped ? -scale : scale, scale);
    frame_->setPosition({flipped ? size.width : 0, 0});
    title_->setPosition(size.at(middle, 0.71f));
    setAnchorPoint({flipped ? 1.0f : 0.0f, 0});
}
