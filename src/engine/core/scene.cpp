#include "engine/core/scene.h"

#include <nlohmann/json.hpp>

#include "engine/core/director.h"

namespace sf {
namespace {

void fillScreen(Node& node) {
    node.setContentSize(Director::getInstance()->getVisibleSize());
    node.setAnchorPoint(Vec2(0.5f, 0.5f));
    node.setIgnoreAnchorPointForPosition(true);
}

}  // namespace

bool Scene::init() {
    fillScreen(*this);
    return true;
}

void Scene::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["class"] = "Scene";
}

bool Layer::init() {
    fillScreen(*this);
    return true;
}

void Layer::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["class"] = "Layer";
}

}  // namespace sf
