#pragma once
// Frame animations: an Animation is a list of sprite frames with a delay per frame and a loop
// count; the AnimationCache keeps animations by name; Animate is the action that shows the
// frames on a sprite over time.
// Thread safety: main thread only.

#include <map>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_frame.h"

namespace sf {

class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    // Adds the frame of a picture file (the whole picture).
    void addSpriteFrameWithFile(const std::string& file);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return m_frames; }

    void setDelayPerUnit(float delay) { m_delay = delay; }
    float getDelayPerUnit() const { return m_delay; }
    void setLoops(unsigned loops) { m_loops = loops; }
    unsigned getLoops() const { return m_loops; }
    // When set, the sprite shows its original frame again after the animation.
    void setRestoreOriginalFrame(bool restore) { m_restore = restore; }
    bool getRestoreOriginalFrame() const { return m_restore; }
    // One pass over the frames, in seconds.
    float getDuration() const { return m_delay * static_cast<float>(m_frames.size()); }

private:
    Animation() = default;

    std::vector<RefPtr<SpriteFrame>> m_frames;
    float m_delay = 0.0f;
    unsigned m_loops = 1;
    bool m_restore = false;
};

class AnimationCache {
public:
    static AnimationCache& getInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // Null when no animation has the name.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAll() { m_animations.clear(); }

private:
    std::map<std::string, RefPtr<Animation>> m_animations;
};

class Sprite;

class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Animation* getAnimation() const { return m_animation.get(); }

private:
    Animate() = default;

    RefPtr<Animation> m_animation;
    RefPtr<SpriteFrame> m_original;
    int m_shown = -1;
};

}  // namespace sf
