/*
 * Plays a list of sprite frames on a Sprite as a timed action. An Animation holds the frames and
 * timing, and AnimationCache keeps animations by name. Animate notes the sprite's current frame at
 * the start, turns progress from 0 to 1 into a frame index on each update, and on stop puts the
 * noted frame back if the animation asks for it. With a target that is not a Sprite it shows
 * nothing.
 */
#include "engine/render/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"

namespace sf {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* animation = create();
    // Null entries are dropped by addSpriteFrame, so the animation can end up with fewer frames
    // than the vector.
    for (SpriteFrame* frame : frames) {
        animation->addSpriteFrame(frame);
    }
    animation->m_delay = delayPerUnit;
    animation->m_loops = loops;
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame != nullptr) {
        m_frames.emplace_back(frame);
    }
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
    // A file that yields no texture leaves the animation unchanged; otherwise the frame covers the
    // whole texture.
    Texture* texture = TextureCache::getInstance().addImage(file);
    if (texture == nullptr) {
        return;
    }
    addSpriteFrame(SpriteFrame::createWithTexture(
        texture, Rect(0.0f, 0.0f, static_cast<float>(texture->getPixelsWide()),
                      static_cast<float>(texture->getPixelsHigh()))));
}

AnimationCache& AnimationCache::getInstance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation != nullptr) {
        // An existing entry under the same name is replaced.
        m_animations[name] = animation;
    }
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimation(const std::string& name) {
    m_animations.erase(name);
}

Animate* Animate::create(Animation* animation) {
    if (animation == nullptr) {
        return nullptr;
    }
    auto* animate = new Animate();
    animate->m_animation = animation;
    // Covers all passes, with a loop count of 0 taken as 1: a duration of 0.8 and 3 loops give
    // 2.4. It is fixed here, while update reads the loop count afresh.
    animate->initWithDuration(animation->getDuration() * static_cast<float>(std::max(1u, animation->getLoops())));
    animate->autorelease();
    return animate;
}

Animate* Animate::clone() const {
    return create(m_animation.get());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No index equals -1, so the first update sets a frame even when that is frame 0.
    m_shown = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    m_original = sprite != nullptr ? sprite->getSpriteFrame() : nullptr;
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    if (sprite != nullptr && m_animation->getRestoreOriginalFrame() && m_original) {
        sprite->setSpriteFrame(m_original.get());
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    const auto& frames = m_animation->getFrames();
    // An empty list must leave here, since the index below is taken modulo the frame count.
    if (sprite == nullptr || frames.empty()) {
        return;
    }
    const int count = static_cast<int>(frames.size());
    const int loops = static_cast<int>(std::max(1u, m_animation->getLoops()));
    // Which frame of which pass; the end (t = 1) shows the last frame.
    const int total = count * loops;
    int index = static_cast<int>(std::floor(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(total)));
    // With 4 frames and 2 loops total is 8: t = 0.6 gives 4, which is frame 0 of the second pass,
    // and t = 1 gives 8, held to 7, which is frame 3.
    index = std::min(index, total - 1) % count;
    // The sprite is touched only when the index changes, not on every update.
    if (index != m_shown) {
        m_shown = index;
        sprite->setSpriteFrame(frames[static_cast<std::size_t>(index)].get());
    }
}

}  // namespace sf
