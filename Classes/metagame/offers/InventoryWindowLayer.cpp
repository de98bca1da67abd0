/*
 * Opens the inventory window at the interface's active size and puts an animated hero into it. The
 * layout's personage node serves only as a measure: a clipping node takes over its position,
 * anchor and size, and the hero becomes that node's child.
 */
#include "metagame/offers/InventoryWindowLayer.h"

#include "scene/ClippingNode.h"
#include "shell/PlatformParams.h"
#include "shell/ResourcesManager.h"
#include "skeleton/Skeleton.h"

namespace {

void applyCurrentHeroOutfit(engine::Skeleton& hero) {
    hero.setAttachment("cloth_c", "cloth_c_shirt_mickey");
}

}  // namespace

InventoryWindowLayer* InventoryWindowLayer::createFromCCB() {
    return readWindow<InventoryWindowLayer>("InventoryWindowLayer", "window_inventory.ccbi",
                                            PlatformParams::CURRENT_INTERFACE_ACTIVE_SIZE());
}

void InventoryWindowLayer::initSpineAnimation() {
    auto* hero = engine::Skeleton::create(ResourcesManager::getPathToSpineAnimation("main_character_outfit"),
                                          "spine_animations_resources/main_hero_outfit.atlas");
    // Without a skeleton the window still opens, only with no figure.
    if (!hero) return;
    const engine::Size size = personageNode_->getContentSize();
    auto* clip = addAt(this, engine::make<engine::ClippingNode>(), personageNode_->getPosition(),
                       personageNode_->getAnchorPoint());
    clip->setContentSize(size);

    hero->setAnimation("idle", true);
    scaleFigureToHeight(hero, size.height);
    // Half the width and zero height stand the hero at the bottom middle.
    applyCurrentHeroOutfit(*addAt(clip, hero, size.at(0.5f, 0)));
}
