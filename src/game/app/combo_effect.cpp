/*
 * Picks a picture by the size of a pop and blinks it in the middle of the visible area; a pop too
 * small for a picture adds nothing.
 */
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/render/sprite.h"
#include "game/app/visual_effects.h"

const char* comboPictureFor(int n) {
    // The highest step is tested first, so 12 fails here and takes combo_2.png.
    if (n >= 13) return "combo_3.png";
    if (n >= 10) return "combo_2.png";
    if (n >= 6) return "combo_1.png";
    return nullptr;
}

sf::Node* showComboEffect(int n, sf::Node* parent) {
    const char* picture = comboPictureFor(n);
    if (picture == nullptr || parent == nullptr) return nullptr;
    sf::Director* director = sf::Director::getInstance();
    const sf::Size visible = director->getVisibleSize();
    const sf::Vec2 origin = director->getVisibleOrigin();
    sf::Sprite* combo = sf::Sprite::create(picture);
    combo->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
    parent->addChild(combo, 1000);
    combo->runAction(sf::Sequence::create(sf::Blink::create(1.0f, 5), sf::RemoveSelf::create()));
    return combo;
}
