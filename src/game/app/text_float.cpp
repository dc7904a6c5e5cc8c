#include <string>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/render/label.h"
#include "game/app/visual_effects.h"
#include "game/data/word_list.h"

namespace {

std::string floatText(const char* text, int kind) {
    switch (kind) {
        case 1: return getWord("coin");
        case 2: return getWord("diamond");
        case 3: return getWord("physical");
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
    parent->addChild(label, 1000);
    label->runAction(sf::Sequence::create(
        sf::Spawn::create(sf::MoveBy::create(0.5f, sf::Vec2(0.0f, 50.0f)), sf::FadeOut::create(0.5f)),
        sf::RemoveSelf::create()));
    return label;
}
