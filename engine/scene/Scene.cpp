/*
 * Builds a root node as large as the director's window around its content.
 */
#include "scene/Scene.h"

#include "scene/Director.h"

namespace engine {

Scene::Scene(Node* content) {
    Scene::setContentSize(Director::instance().getWinSize());
    addChild(content);
}

}  // namespace engine
