#pragma once
// The root of a screen (Scene) and a full-screen container for a screen's content (Layer). Both
// take the visible size and scale and turn around their centre while positioned by their corner.

#include "engine/core/node.h"
#include "engine/input/key_code.h"

namespace sf {

class Event;
class EventListenerKeyboard;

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

    // Routes key events to onKeyPressed / onKeyReleased while the layer is in the running scene.
    // Safe to call from every enter step: the layer never holds more than one key listener.
    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const;
    virtual void onKeyPressed(KeyCode key, Event* event);
    virtual void onKeyReleased(KeyCode key, Event* event);

protected:
    Layer();
    ~Layer() override;

private:
    EventListenerKeyboard* m_keyboardListener = nullptr;  // retained
};

}  // namespace sf
