/*
 * Easing curves and the actions that apply them. An ActionEase wraps and retains another interval
 * action and keeps the time itself: its inherited step() computes the linear progress, ease()
 * bends it, and the inner action gets the result through update(). The inner action's own step()
 * is not used.
 */
#include "engine/core/actions_ease.h"

#include <cmath>
#include <numbers>

namespace sf {
namespace ease {
namespace {

constexpr float kBackOvershoot = 1.70158f;

// Pins the curve's ends so an eased action ends exactly where the plain one would.
template <class F>
float pinned(float t, F curve) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return curve(t);
}

// Four parabolas of the same steepness, each shifted to its own low point. For t = 0.5 the second
// applies: its low point is 1.5/2.75, about 0.545, so the result is 7.5625 * 0.045² + 0.75, about
// 0.766.
float bounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

}  // namespace

// Dips below 0 before rising: 0.5 gives about -0.088, so the inner action's update() must cope
// with progress outside 0..1. backOut() is the mirror image and passes 1 instead.
float backIn(float t) {
    return pinned(t, [](float x) { return x * x * ((kBackOvershoot + 1.0f) * x - kBackOvershoot); });
}

float backOut(float t) {
    return pinned(t, [](float x) {
        x -= 1.0f;
        return x * x * ((kBackOvershoot + 1.0f) * x + kBackOvershoot) + 1.0f;
    });
}

float backInOut(float t) {
    return pinned(t, [](float x) {
        const float s = kBackOvershoot * 1.525f;
        x *= 2.0f;
        // Each half is scaled to half height; both give 0.5 at the middle, so the curve has no
        // jump there.
        if (x < 1.0f) return (x * x * ((s + 1.0f) * x - s)) / 2.0f;
        x -= 2.0f;
        return (x * x * ((s + 1.0f) * x + s)) / 2.0f + 1.0f;
    });
}

float bounceOut(float t) { return pinned(t, bounce); }

float elasticOut(float t, float period) {
    return pinned(t, [period](float x) {
        const float s = period / 4.0f;
        // The swing has not quite died out at x = 1: with period 0.3 the formula gives about
        // 1.0005, which pinned() replaces with 1.
        return std::pow(2.0f, -10.0f * x) *
                   std::sin((x - s) * 2.0f * std::numbers::pi_v<float> / period) +
               1.0f;
    });
}

float sineOut(float t) {
    return pinned(t, [](float x) { return std::sin(x * std::numbers::pi_v<float> / 2.0f); });
}

}  // namespace ease

ActionEase::~ActionEase() {
    if (m_inner) m_inner->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    m_inner = action;
    action->retain();
    // The duration is copied, so changing the inner action's duration later does not alter the
    // ease.
    initWithDuration(action->getDuration());
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { m_inner->update(ease(t)); }

// clone() also clones the inner action, since target and elapsed time are kept in it and two
// running eases cannot share them.
#define SF_DEFINE_EASE(Name, curve)                          \
    Name* Name::create(ActionInterval* action) {             \
        Name* e = new Name();                                \
        e->initWithAction(action);                           \
        e->autorelease();                                    \
        return e;                                            \
    }                                                        \
    Name* Name::clone() const { return create(m_inner->clone()); } \
    float Name::ease(float t) const { return curve(t); }

SF_DEFINE_EASE(EaseBackIn, ease::backIn)
SF_DEFINE_EASE(EaseBackOut, ease::backOut)
SF_DEFINE_EASE(EaseBackInOut, ease::backInOut)
SF_DEFINE_EASE(EaseBounceOut, ease::bounceOut)
SF_DEFINE_EASE(EaseSineOut, ease::sineOut)

#undef SF_DEFINE_EASE

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    EaseElasticOut* e = new EaseElasticOut();
    e->initWithAction(action);
    // The curve divides by the period, so zero or a negative value falls back to 0.3.
    e->m_period = period > 0.0f ? period : 0.3f;
    e->autorelease();
    return e;
}

EaseElasticOut* EaseElasticOut::clone() const { return create(m_inner->clone(), m_period); }

float EaseElasticOut::ease(float t) const { return ease::elasticOut(t, m_period); }

}  // namespace sf
