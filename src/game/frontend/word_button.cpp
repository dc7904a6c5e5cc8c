/*
 * Builds its pieces on one another: inkLabel() makes the centred text, captionLabel() whitens and
 * outlines it, and wordButton() sets that caption on a menu item with two pictures.
 */
#include "game/frontend/word_button.h"

#include "engine/render/label.h"
#include "engine/render/sprite.h"

// The height of 0 sets no limit, so a wrapped block can grow with its lines.
sf::Label* inkLabel(const std::string& text, float size, const sf::Color3B& colour, bool bold, float width) {
    sf::Label* label = sf::Label::createWithSystemFont(text, bold ? "Microsoft Yahei bold" : "Microsoft Yahei", size,
                                                       sf::Size(width, 0.0f), sf::TextHAlignment::CENTER);
    label->setTextColor(sf::Color4B(colour, 255));
    label->setAnchorPoint(sf::Vec2(0.5f, 0.5f));
    return label;
}

sf::Label* captionLabel(const std::string& text, float size) {
    sf::Label* label = inkLabel(text, size, sf::Color3B(255, 255, 255), true);
    label->enableOutline(sf::Color4B(kCaptionRim, 255), 2);
    return label;
}

sf::MenuItemSprite* wordButton(const char* normal, const char* pressed, const std::string& caption, float size,
                               const sf::MenuItem::Callback& callback) {
    // The null stands for the disabled picture, which these buttons do not have.
    auto* item = sf::MenuItemSprite::create(sf::Sprite::create(normal), sf::Sprite::create(pressed), nullptr, callback);
    sf::Label* label = captionLabel(caption, size);
    label->setName("caption");
    label->setPosition(item->getContentSize().width / 2.0f, item->getContentSize().height / 2.0f + 2.0f);
    item->addChild(label, 5);
    return item;
}

// The parent holds the sprite; it is returned so that the caller can name it or place children on
// it.
sf::Sprite* placePicture(sf::Node* parent, const char* file, float x, float y, int z) {
    auto* sprite = sf::Sprite::create(file);
    sprite->setPosition(x, y);
    parent->addChild(sprite, z);
    return sprite;
}
