#pragma once
// MDAnimation: a sprite that plays the frames "<name>1.png" .. "<name><frameCount>.png" from the
// sprite-frame cache, once (then removes itself) or in a loop (until removed). Built animations
// may be kept in the animation cache under the name.
// Main thread only.

#include <string>

#include "engine/core/ref.h"
#include "engine/render/animation.h"
#include "engine/render/sprite.h"

class MDAnimation : public sf::Sprite {
public:
    // Null when there is nothing to play: no frames asked for, or a delay that is not positive.
    // Frames missing from the cache are left out.
    static MDAnimation* create(const char* name, int frameCount, float frameDelay, bool loop, int useCache);
    bool initWithName(const char* name, int frameCount, float frameDelay, bool loop, int useCache);

    // Puts the sprite on top of its siblings and runs the animation. Without a parent, or with no
    // frame found, nothing happens.
    void play();
    // Runs the animation where the caller placed the sprite, leaving its z-order alone (for
    // callers that set their own). Nothing happens when no frame was found.
    void start();
    // Stops the animation; the sprite stays.
    void stop();
    // Stops and removes the sprite.
    void over();

    const std::string& getAnimationName() const { return m_name; }
    bool isLoop() const { return m_isLoop; }

protected:
    MDAnimation() = default;

private:
    sf::Animation* build(float frameDelay) const;

    std::string m_name;
    int m_frameCount = 0;
    bool m_isLoop = false;
    bool m_useCache = false;
    sf::RefPtr<sf::Animation> m_animation;
};
