/*
 * Turns a sprite into a button by hanging a touch listener on it, or dims it and adds no listener.
 * The hit test when a touch begins decides whether the listener claims it; the stored action runs
 * only for a claimed touch.
 */
#include "game/rank/sprite_button.h"

#include <utility>

#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"

namespace spritebutton {

namespace {
const sf::Color3B kDimmed(110, 110, 120);
}  // namespace

bool contains(const sf::Sprite* sprite, float x, float y) {
    return sprite->hitTest(sf::Vec2(x, y));
}

void attach(sf::Sprite* sprite, std::function<void()> action) {
    sf::EventListenerTouchOneByOne* listener = sf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The listener captures the bare sprite pointer, so it relies on being registered against that
    // same sprite below.
    listener->onTouchBegan = [sprite](sf::Touch* touch, sf::Event*) {
        const sf::Vec2 at = touch->getLocation();
        if (!contains(sprite, at.x, at.y)) return false;
        Audio::getInstance()->playButton();
        return true;
    };
    listener->onTouchEnded = [run = std::move(action)](sf::Touch*, sf::Event*) {
        if (run) run();
    };
    sprite->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, sprite);
}

void showDisabled(sf::Node* sprite) {
    sprite->setCascadeColorEnabled(true);
    sprite->setColor(kDimmed);
}

}  // namespace spritebutton
