#include "game/app/c_label.h"

#include <string>

#include "engine/render/label.h"

namespace {

sf::Label* plainLabel(const std::string& text, const std::string& font, float size, const sf::Color3B& colour) {
    sf::Label* label = sf::Label::createWithSystemFont(text, font, size, sf::Size(), sf::TextHAlignment::CENTER);
    label->setTextColor(sf::Color4B(colour, 255));
    return label;
}

}  // namespace

sf::Label* CLabel::textAddOutline(const char* text, const char* font, float size, const sf::Color3B& textColour,
                                  const sf::Color3B& outlineColour, float width) {
    const std::string words = text != nullptr ? text : "";
    const std::string fontName = font != nullptr ? font : "Arial";
    sf::Label* front = plainLabel(words, fontName, size, textColour);
    const sf::Size box = front->getContentSize();
    const sf::Vec2 centre(box.width / 2.0f, box.height / 2.0f);
    const sf::Vec2 offsets[] = {{0.0f, width}, {0.0f, -width}, {-width, 0.0f}, {width, 0.0f}};
    for (const sf::Vec2& offset : offsets) {
        sf::Label* rim = plainLabel(words, fontName, size, outlineColour);
        rim->setPosition(centre.x + offset.x, centre.y + offset.y);
        front->addChild(rim, -1);
    }
    return front;
}
