// What the core nodes put in their state-dump entries. Kept apart from the nodes' own sources so
// that only this file pays for parsing the JSON library.

#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/input/event_dispatcher.h"

namespace sf {
namespace {

// The C++ class of a node ("GameLayer", "sf::Sprite"), so dumps name the game's own screens.
std::string dynamicTypeName(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && readable) ? readable : mangled;
    std::free(readable);
    return name;
}

}  // namespace

void describeBox(nlohmann::json& out, const char* key, const Rect& r) {
    out[key] = {r.getMinX(), r.getMinY(), r.getMaxX(), r.getMaxY()};
}

void Node::describe(nlohmann::json& out) const {
    out["class"] = "Node";
    out["type"] = dynamicTypeName(*this);
    out["tag"] = m_tag;
    if (!m_name.empty()) out["name"] = m_name;
    out["position"] = {m_position.x, m_position.y};
    // Where the anchor sits on screen: the point a journey taps to hit this node.
    const Vec2 world = convertToWorldSpace(getAnchorPointInPoints());
    out["world"] = {world.x, world.y};
    out["anchor"] = {m_anchorPoint.x, m_anchorPoint.y};
    describeBox(out, "box", getScreenBox());
    if (getEventDispatcher()->hasTouchListener(this)) {
        out["touch"] = true;
        describeBox(out, "hit", getNodeToWorldTransform().apply(getTouchArea()));
    }
    out["z"] = m_localZOrder;
    out["visible"] = m_visible;
    out["opacity"] = m_opacity;
    out["scale"] = {m_scaleX, m_scaleY};
    if (m_rotation != 0.0f) out["rotation"] = m_rotation;
    out["size"] = {m_contentSize.width, m_contentSize.height};
}

void Scene::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["class"] = "Scene";
}

void Layer::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["class"] = "Layer";
}

}  // namespace sf
