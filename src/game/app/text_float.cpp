/*
 * Shows a red message in the middle of the visible area that rises 50 units while it fades, then
 * removes itself. The words come from floatText, which takes them from the word list for a
 * currency kind and from the caller otherwise. The Currency overload goes through the same path by
 * passing its value as the kind.
 */
#include <string>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/render/label.h"
#include "engine/render/layer_color.h"
#include "game/app/overlay.h"
#include "game/app/visual_effects.h"
#include "game/data/word_list.h"

namespace {

constexpr float kPadX = 10.0f;
constexpr float kPadY = 5.0f;

std::string floatText(const char* text, int kind) {
    switch (kind) {
        case static_cast<int>(Currency::Coin): return getWord("coin");
        case static_cast<int>(Currency::Diamond): return getWord("diamond");
        case static_cast<int>(Currency::Physical): return getWord("physical");
        default: return text != nullptr ? std::string(text) : std::string();
    }
}

}  // namespace

sf::Node* showTextFloat(const char* text, sf::Node* parent, int kind) {
    if (parent == nullptr) return nullptr;
    sf::Director* director = sf::Director::getInstance();
    const sf::Size visible = director->getVisibleSize();
    const sf::Vec2 origin = director->getVisibleOrigin();
    sf::Label* label = sf::Label::createWithSystemFont(floatText(text, kind), "Microsoft Yahei", 16.0f);
    label->setTextColor(sf::Color4B(255, 0, 0, 255));
    label->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
    // A dark plate behind the red words keeps them readable over any screen; it fades with them.
    const sf::Size box = label->getContentSize();
    // The plate is a child, placed from the label's lower left corner: words of 80 by 20 get a
    // plate of 100 by 30 at (-10, -5), which leaves the same margin on opposite sides.
    sf::LayerColor* plate = sf::LayerColor::create(sf::Color4B(12, 8, 34, 255), box.width + 2.0f * kPadX,
                                                   box.height + 2.0f * kPadY);
    plate->setPosition(-kPadX, -kPadY);
    label->addChild(plate, -1);
    // Without the cascade, FadeOut would fade the words and leave the plate solid until the
    // removal.
    label->setCascadeOpacityEnabled(true);
    // On the screen's scene, over a store opened with it; it leaves on its own.
    sf::Node* top = parent;
    while (top->getParent() != nullptr) top = top->getParent();
    (dynamic_cast<sf::Scene*>(top) != nullptr ? top : parent)->addChild(label, kTipZ);
    label->runAction(sf::Sequence::create(
        sf::Spawn::create(sf::MoveBy::create(0.5f, sf::Vec2(0.0f, 50.0f)), sf::FadeOut::create(0.5f)),
        sf::RemoveSelf::create()));
    return label;
}

sf::Node* showTextFloat(Currency shortOf, sf::Node* parent) {
    // The empty text shows only for a currency that floatText has no word for.
    return showTextFloat("", parent, static_cast<int>(shortOf));
}
