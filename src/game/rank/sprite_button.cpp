#include "game/rank/sprite_button.h"

#include <utility>

#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/render/menu.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"

namespace spritebutton {

namespace {
const sf::Color3B kDimmed(110, 110, 120);
}  // namespace

bool contains(const sf::Sprite* sprite, float x, float y) {
    const sf::Vec2 local = sprite->convertToNodeSpace(sf::Vec2(x, y));
    const sf::Size size = sprite->getContentSize();
    return local.x >= 0.0f && local.y >= 0.0f && local.x <= size.width && local.y <= size.height;
}

void attach(sf::Sprite* sprite, std::function<void()> action) {
    sf::EventListenerTouchOneByOne* listener = sf::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [sprite](sf::Touch* touch, sf::Event*) {
        const sf::Vec2 at = touch->getLocation();
        if (!contains(sprite, at.x, at.y)) return false;
        Audio::getInstance()->playButton();
        return true;
    };
    listener->onTouchEnded = [run = std::move(action)](sf::Touch*, sf::Event*) {
        if (run) run();
    };
    // The desktop pointer shows a hand over the button.
    listener->onTouchHover = [sprite](const sf::Vec2& at, bool reachable) {
        return reachable && sf::Menu::isShownOnScreen(sprite) && contains(sprite, at.x, at.y);
    };
    sprite->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, sprite);
}

void showDisabled(sf::Node* sprite) {
    sprite->setCascadeColorEnabled(true);
    sprite->setColor(kDimmed);
}

}  // namespace spritebutton
