/*
 * Holds the effects object that boards reach through BoardEffects::get: the installed one, or a
 * built-in fallback when none is set. The fallback ignores sounds, particles and combo calls but
 * still builds frame animations from the sprite frame cache. The choice is made on every get, so
 * an install counts from the next call.
 */
#include "game/board/board_effects.h"

#include <vector>

#include "engine/core/actions.h"
#include "engine/render/animation.h"
#include "engine/render/missing_assets.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame_cache.h"

namespace {

// Before the sound object and the effect helpers are wired in, boards still show their frame
// markers; sounds, particles and combo words simply do not happen.
class QuietEffects : public BoardEffects {
public:
    void playPop() override {}
    void playNotCrush() override {}
    void playCombo(int) override {}
    void playChange() override {}
    void playChangeColor() override {}
    void showStarParticleEffect(int, const sf::Vec2&, sf::Node*) override {}
    void showComboEffect(int, sf::Node*) override {}

    sf::Node* createFrameAnimation(const std::string& prefix, int frames, float delay, bool loop) override {
        std::vector<sf::SpriteFrame*> list;
        for (int k = 1; k <= frames; ++k) {
            // Numbering starts at 1, and a frame the cache does not return is skipped, so the
            // animation just runs shorter.
            if (sf::SpriteFrame* frame = sf::SpriteFrameCache::getInstance().getSpriteFrameByName(prefix + std::to_string(k) + ".png")) {
                list.push_back(frame);
            }
        }
        // list.front() below needs at least one frame.
        if (list.empty()) {
            sf::MissingAssets::report("frames", prefix);
            return sf::Sprite::create();
        }
        sf::Sprite* sprite = sf::Sprite::createWithSpriteFrame(list.front());
        sf::Animate* animate = sf::Animate::create(sf::Animation::createWithSpriteFrames(list, delay));
        if (loop) {
            sprite->runAction(sf::RepeatForever::create(animate));
        } else {
            sprite->runAction(animate);
        }
        return sprite;
    }
};

QuietEffects g_quiet;
BoardEffects* g_installed = nullptr;

}  // namespace

BoardEffects& BoardEffects::get() { return g_installed != nullptr ? *g_installed : g_quiet; }

// Only the pointer is kept, so the object must outlive its installation.
void BoardEffects::install(BoardEffects* effects) { g_installed = effects; }
