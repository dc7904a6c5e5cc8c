#pragma once
// The root of a screen (Scene) and a full-screen container for a screen's content (Layer). Both
// take the visible size and scale and turn around their centre while positioned by their corner.

#include "engine/core/node.h"

namespace sf {

class Scene : public Node {
public:
    SF_CREATE_FUNC(Scene)
    bool init() override;
    void describe(nlohmann::json& out) const override;

protected:
    Scene() = default;
};

class Layer : public Node {
public:
    SF_CREATE_FUNC(Layer)
    bool init() override;
    void describe(nlohmann::json& out) const override;

protected:
    Layer() = default;
};

}  // namespace sf
