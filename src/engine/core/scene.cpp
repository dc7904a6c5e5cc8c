/*
 * Sizes scenes and layers to the director's visible area and ties a layer to the keyboard through
 * a listener that exists only once enabled.
 */
#include "engine/core/scene.h"

#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"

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

bool Layer::init() {
    fillScreen(*this);
    return true;
}

Layer::Layer() = default;

Layer::~Layer() {
    if (m_keyboardListener) {
        getEventDispatcher()->removeEventListener(m_keyboardListener);
        m_keyboardListener->release();
    }
}

bool Layer::isKeyboardEnabled() const { return m_keyboardListener && m_keyboardListener->isRegistered(); }

void Layer::setKeyboardEnabled(bool enabled) {
    if (enabled == isKeyboardEnabled()) return;
    EventDispatcher* dispatcher = getEventDispatcher();
    // With enabled true, this is a listener that is no longer registered; it is let go before a
    // new one is made.
    if (m_keyboardListener) {
        dispatcher->removeEventListener(m_keyboardListener);
        m_keyboardListener->release();
        m_keyboardListener = nullptr;
    }
    if (!enabled) return;
    m_keyboardListener = EventListenerKeyboard::create();
    // The layer's own reference, paired with the release above or in the destructor.
    m_keyboardListener->retain();
    // Both lambdas hold a bare this, so the listener must leave the dispatcher before the layer is
    // gone; the destructor sees to that.
    m_keyboardListener->onKeyPressed = [this](KeyCode key, Event* event) { onKeyPressed(key, event); };
    m_keyboardListener->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
    dispatcher->addEventListenerWithSceneGraphPriority(m_keyboardListener, this);
}

void Layer::onKeyPressed(KeyCode, Event*) {}

void Layer::onKeyReleased(KeyCode, Event*) {}

}  // namespace sf
