/*
 * Builds a text with a rim by laying four plain labels in the outline colour behind a front label.
 * OutlinedLabel is the front and the parent: create sets it up, adds the copies as children and
 * remembers each one's offset. From then on a change of the front's content size runs followFront,
 * which copies font, alignment, wrapping and text to the rims and centres them again. Colours are
 * not part of that, so a later text colour reaches the front alone.
 */
#include "game/app/c_label.h"

#include <array>
#include <string>

#include "engine/render/label.h"

namespace {

sf::Label* plainLabel(const std::string& text, const std::string& font, float size, const sf::Color3B& colour) {
    sf::Label* label = sf::Label::createWithSystemFont(text, font, size, sf::Size(), sf::TextHAlignment::CENTER);
    label->setTextColor(sf::Color4B(colour, 255));
    return label;
}

}  // namespace

// The front label of an outlined text. Whatever the caller changes after creation (the text, a
// wrapping width, the alignment, the font size) reaches the four rim copies too, so they keep
// wrapping line for line with the front and stay centred behind it.
class OutlinedLabel : public sf::Label {
public:
    static OutlinedLabel* create(const std::string& text, const std::string& font, float size,
                                 const sf::Color3B& textColour, const sf::Color3B& outlineColour, float width) {
        auto* label = new OutlinedLabel();
        if (!label->init()) {
            delete label;
            return nullptr;
        }
        label->autorelease();
        label->setSystemFontName(font);
        label->setSystemFontSize(size);
        label->setHorizontalAlignment(sf::TextHAlignment::CENTER);
        label->setString(text);
        label->setTextColor(sf::Color4B(textColour, 255));
        const sf::Vec2 offsets[] = {{0.0f, width}, {0.0f, -width}, {-width, 0.0f}, {width, 0.0f}};
        for (std::size_t i = 0; i < label->m_rims.size(); ++i) {
            sf::Label* rim = plainLabel(text, font, size, outlineColour);
            label->addChild(rim, -1);
            label->m_rims[i] = rim;
            label->m_offsets[i] = offsets[i];
        }
        label->followFront();
        return label;
    }

    // Every layout change of a label ends in a new content size.
    void setContentSize(const sf::Size& size) override {
        sf::Label::setContentSize(size);
        followFront();
    }

private:
    // The rims are plain labels, so resizing them here does not call back into the override above.
    // A child's position counts from the front's lower left corner: with a box of 100 by 30 and an
    // outline width of 2, the upper rim goes to (50, 17).
    void followFront() {
        const sf::Size box = getContentSize();
        for (std::size_t i = 0; i < m_rims.size(); ++i) {
            sf::Label* rim = m_rims[i];
            // create sets the font and text before it adds the rims, so those calls find empty
            // slots.
            if (rim == nullptr) continue;
            rim->setSystemFontName(getSystemFontName());
            rim->setSystemFontSize(getSystemFontSize());
            if (rim->getHorizontalAlignment() != getHorizontalAlignment() ||
                rim->getVerticalAlignment() != getVerticalAlignment()) {
                rim->setAlignment(getHorizontalAlignment(), getVerticalAlignment());
            }
            const sf::Size& wrap = getDimensions();
            if (rim->getDimensions().width != wrap.width || rim->getDimensions().height != wrap.height) {
                rim->setDimensions(wrap.width, wrap.height);
            }
            rim->setString(getString());
            rim->setPosition(box.width / 2.0f + m_offsets[i].x, box.height / 2.0f + m_offsets[i].y);
        }
    }

    std::array<sf::Label*, 4> m_rims{};
    std::array<sf::Vec2, 4> m_offsets{};
};

sf::Label* CLabel::textAddOutline(const char* text, const char* font, float size, const sf::Color3B& textColour,
                                  const sf::Color3B& outlineColour, float width) {
    // A std::string must not be built from a null pointer, so both arguments get a default first.
    const std::string words = text != nullptr ? text : "";
    const std::string fontName = font != nullptr ? font : "Arial";
    return OutlinedLabel::create(words, fontName, size, textColour, outlineColour, width);
}
