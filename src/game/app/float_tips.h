#pragma once
// FloatTips: a picture with a number under it that slides in from where it starts (the play
// layers start it at the right edge), and slides out to the left, removing itself.
// Main thread only.

#include <functional>
#include <string>

#include "engine/render/sprite.h"

class FloatTips : public sf::Sprite {
public:
    using Done = std::function<void()>;

    static FloatTips* create(const std::string& image, const sf::Vec2& start, const std::string& number);
    bool initWithImage(const std::string& image, const sf::Vec2& start, const std::string& number);

    // Slides the picture to the middle of the screen in t seconds, then calls done.
    void floatIn(float t, const Done& done);
    // Waits 0.8 s, slides off to the left in t seconds, waits 0.2 s, calls done and removes the tip.
    void floatOut(float t, const Done& done);
    // Slides in, stays, slides out to the left edge, removes the tip and then calls done.
    void floatInOut(float t, float stay, const Done& done);

    sf::Sprite* getImage() const { return m_image; }

protected:
    FloatTips() = default;

private:
    sf::Vec2 m_startPos;
    sf::Sprite* m_image = nullptr;  // child of the tip
};
