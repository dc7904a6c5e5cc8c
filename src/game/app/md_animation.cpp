/*
 * Plays numbered sprite frames as an animation that is found by name in the animation cache or
 * built from the frames. create only prepares the sprite; play or start then runs the animation,
 * play needing a parent first because it sets the z-order among the siblings. A run that does not
 * loop ends in over, which removes the sprite.
 */
#include "game/app/md_animation.h"

#include <cstdio>
#include <vector>

#include "engine/core/actions.h"
#include "engine/render/sprite_frame_cache.h"

MDAnimation* MDAnimation::create(const char* name, int frameCount, float frameDelay, bool loop, int useCache) {
    auto* animation = new MDAnimation();
    if (!animation->initWithName(name, frameCount, frameDelay, loop, useCache)) {
        delete animation;
        return nullptr;
    }
    animation->autorelease();
    return animation;
}

bool MDAnimation::initWithName(const char* name, int frameCount, float frameDelay, bool loop, int useCache) {
    if (!sf::Sprite::init()) return false;
    // The delay test is negated so that a NaN is refused too.
    if (name == nullptr || frameCount < 1 || !(frameDelay > 0.0f)) return false;
    m_name = name;
    m_frameCount = frameCount;
    m_isLoop = loop;
    m_useCache = useCache != 0;
    sf::AnimationCache& cache = sf::AnimationCache::getInstance();
    m_animation = cache.getAnimation(m_name);
    // A cached animation is taken as it is, even with useCache at 0: if it was built with a delay
    // of 0.1, asking for 0.05 still plays it at 0.1.
    if (!m_animation) {
        m_animation = build(frameDelay);
        if (m_animation && m_useCache) cache.addAnimation(m_animation.get(), m_name);
    }
    return true;
}

sf::Animation* MDAnimation::build(float frameDelay) const {
    sf::SpriteFrameCache& frames = sf::SpriteFrameCache::getInstance();
    std::vector<sf::SpriteFrame*> found;
    for (int i = 1; i <= m_frameCount; ++i) {
        const std::string frameName = m_name + std::to_string(i) + ".png";
        if (sf::SpriteFrame* frame = frames.getSpriteFrameByName(frameName)) found.push_back(frame);
    }
    // Missing frames shorten the run: three of four found at a delay of 0.1 last 0.3 seconds.
    if (found.empty()) return nullptr;
    return sf::Animation::createWithSpriteFrames(found, frameDelay, 1);
}

void MDAnimation::play() {
    sf::Node* parent = getParent();
    if (parent == nullptr) {
        std::fprintf(stderr, "MDAnimation: %s played without a parent; ignored\n", m_name.c_str());
        return;
    }
    setLocalZOrder(static_cast<int>(parent->getChildrenCount()) - 1);
    start();
}

void MDAnimation::start() {
    // With useCache on, the animation is looked up again by name, so one dropped from the cache in
    // between does not play.
    sf::Animation* animation = m_useCache ? sf::AnimationCache::getInstance().getAnimation(m_name) : m_animation.get();
    if (animation == nullptr) return;
    sf::Animate* animate = sf::Animate::create(animation);
    if (m_isLoop) {
        runAction(sf::RepeatForever::create(animate));
    } else {
        runAction(sf::Sequence::create(animate, sf::CallFunc::create([this] { over(); })));
    }
}

void MDAnimation::stop() { stopAllActions(); }

void MDAnimation::over() {
    stopAllActions();
    removeFromParent();
}
