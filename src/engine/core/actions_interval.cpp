/*
 * Implements actions that turn a progress value from 0 to 1 into changes on a node, and composites
 * that drive other actions. Simple actions record the node's state in startWithTarget and compute
 * an absolute value from it in update, so start must come before update. Composites retain their
 * children, convert their own progress into each child's, and stop a child once it finishes. A
 * call-back inside a child may stop the composite itself, which is why m_target is tested again
 * after children run.
 */
#include "engine/core/actions_interval.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace sf {
namespace {

// Negative durations become 0. The composites pass 0 here and set the real duration once they know
// their children.
template <class T, class... Args>
T* make(float duration, Args&&... args) {
    T* action = new T(std::forward<Args>(args)...);
    action->setDuration(std::max(0.0f, duration));
    action->autorelease();
    return action;
}

// Exact at the end, so finished actions land precisely on their target values.
float lerp(float a, float b, float t) { return t == 1.0f ? b : a + (b - a) * t; }

// Rounds to the nearest integer and clamps the result, not the end points. TintBy relies on this:
// from 200 towards 300, t = 0.5 gives 250 and t = 0.8 gives 280, stored as 255. Clamping before
// the cast also prevents wrap-around.
std::uint8_t lerpByte(int a, int b, float t) {
    const float v = static_cast<float>(a) + static_cast<float>(b - a) * t;
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
}

}  // namespace

// ---- MoveTo / MoveBy ----------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    MoveTo* a = make<MoveTo>(duration);
    a->m_end = position;
    return a;
}

MoveTo* MoveTo::clone() const { return create(m_duration, m_end); }

// The start position is read here rather than in create, so a move inside a Sequence begins where
// the previous action left the node.
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveTo::update(float t) {
    if (!m_target) return;
    m_target->setPosition(lerp(m_start.x, m_end.x, t), lerp(m_start.y, m_end.y, t));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    MoveBy* a = make<MoveBy>(duration);
    a->m_delta = delta;
    return a;
}

MoveBy* MoveBy::clone() const { return create(m_duration, m_delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

// Writes an absolute position based on m_start, so position changes made by others during the run
// are overwritten. Two MoveBy actions running together on one node therefore do not add up.
void MoveBy::update(float t) {
    if (!m_target) return;
    const Vec2 end = m_start + m_delta;
    m_target->setPosition(lerp(m_start.x, end.x, t), lerp(m_start.y, end.y, t));
}

// ---- ScaleTo / ScaleBy --------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* a = make<ScaleTo>(duration);
    a->m_endX = scaleX;
    a->m_endY = scaleY;
    return a;
}

ScaleTo* ScaleTo::clone() const { return create(m_duration, m_endX, m_endY); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScale(lerp(m_startX, m_endX, t), lerp(m_startY, m_endY, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    ScaleBy* a = make<ScaleBy>(duration);
    a->m_factorX = factorX;
    a->m_factorY = factorY;
    return a;
}

ScaleBy* ScaleBy::clone() const { return create(m_duration, m_factorX, m_factorY); }

// The base class must run first because it records the start scale that the end scale is derived
// from. A factor of 2 on a scale of 1.5 ends at 3; starting again from there ends at 6.
// ScaleTo::update then does the interpolation.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

// ---- RotateTo / RotateBy ------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    RotateTo* a = make<RotateTo>(duration);
    a->m_end = degrees;
    return a;
}

RotateTo* RotateTo::clone() const { return create(m_duration, m_end); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(lerp(m_start, m_end, t));
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    RotateBy* a = make<RotateBy>(duration);
    a->m_delta = deltaDegrees;
    return a;
}

RotateBy* RotateBy::clone() const { return create(m_duration, m_delta); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

// The end angle is derived from the angle at the start, so each restart turns the node further by
// m_delta.
void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(lerp(m_start, m_start + m_delta, t));
}

// ---- fades and tints ----------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    FadeTo* a = make<FadeTo>(duration);
    a->m_end = opacity;
    return a;
}

FadeTo* FadeTo::clone() const { return create(m_duration, m_end); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target) m_target->setOpacity(t >= 1.0f ? m_end : lerpByte(m_start, m_end, t));
}

FadeIn* FadeIn::create(float duration) {
    FadeIn* a = make<FadeIn>(duration);
    a->m_end = 255;
    return a;
}

// The duration is enough, because create fixes the end opacity.
FadeIn* FadeIn::clone() const { return create(m_duration); }

FadeOut* FadeOut::create(float duration) {
    FadeOut* a = make<FadeOut>(duration);
    a->m_end = 0;
    return a;
}

FadeOut* FadeOut::clone() const { return create(m_duration); }

TintTo* TintTo::create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    TintTo* a = make<TintTo>(duration);
    a->m_end = Color3B(r, g, b);
    return a;
}

TintTo* TintTo::clone() const { return create(m_duration, m_end.r, m_end.g, m_end.b); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float t) {
    if (!m_target) return;
    if (t >= 1.0f) {
        m_target->setColor(m_end);
        return;
    }
    m_target->setColor(Color3B(lerpByte(m_start.r, m_end.r, t), lerpByte(m_start.g, m_end.g, t),
                               lerpByte(m_start.b, m_end.b, t)));
}

TintBy* TintBy::create(float duration, int dr, int dg, int db) {
    TintBy* a = make<TintBy>(duration);
    a->m_dr = dr;
    a->m_dg = dg;
    a->m_db = db;
    return a;
}

TintBy* TintBy::clone() const { return create(m_duration, m_dr, m_dg, m_db); }

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

// Needs no special case for t = 1: the sum start plus delta may leave the byte range, and lerpByte
// brings it back. From 40 with a delta of -100 the channel ends at 0.
void TintBy::update(float t) {
    if (!m_target) return;
    m_target->setColor(Color3B(lerpByte(m_start.r, m_start.r + m_dr, t), lerpByte(m_start.g, m_start.g + m_dg, t),
                               lerpByte(m_start.b, m_start.b + m_db, t)));
}

// ---- Blink / DelayTime --------------------------------------------------------------------

Blink* Blink::create(float duration, int times) {
    Blink* a = make<Blink>(duration);
    // At least one blink, since update divides by this count.
    a->m_times = std::max(1, times);
    return a;
}

Blink* Blink::clone() const { return create(m_duration, m_times); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!m_target) return;
    // Without this case fmod would yield about 0 at the end and leave the node hidden.
    if (t >= 1.0f) {
        m_target->setVisible(m_originalVisible);
        return;
    }
    // With two blinks a slice is 0.5: t = 0.1 is hidden, t = 0.3 is shown, and t = 0.6 leaves a
    // remainder of 0.1 and is hidden again.
    const float slice = 1.0f / static_cast<float>(m_times);
    const float m = std::fmod(t, slice);
    // Each slice starts hidden and shows for its second half.
    m_target->setVisible(m > slice / 2.0f);
}

// Restores the visibility when the blink is cut short in a hidden half. This comes before the base
// stop, while m_target is still available.
void Blink::stop() {
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

DelayTime* DelayTime::create(float duration) { return make<DelayTime>(duration); }

DelayTime* DelayTime::clone() const { return create(m_duration); }

void DelayTime::update(float) {}

// ---- Sequence ----------------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

// Null entries are skipped, and m_actions and m_ends grow together so that one index serves both.
// Durations of 1, 0 and 2 give end times 1, 1 and 3 and a total of 3. The children are retained
// until the destructor releases them.
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* s = make<Sequence>(0.0f);
    float total = 0.0f;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        s->m_actions.push_back(a);
        total += a->getDuration();
        s->m_ends.push_back(total);
    }
    s->setDuration(total);
    return s;
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : m_actions) a->release();
}

// Clones the children too, because an action holds run state and cannot serve two sequences at
// once.
Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : m_actions) copies.push_back(a->clone());
    return create(copies);
}

// Starts no child yet. Update starts each one when its turn comes, so that it reads the node state
// left by its predecessor.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_next = 0;
    m_currentStarted = false;
}

// Only a child that is under way needs stopping: earlier ones were stopped by update and later
// ones never started.
void Sequence::stop() {
    if (m_next < m_actions.size() && m_currentStarted) m_actions[m_next]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

// Walks forward from m_next, finishing every child whose end time has been reached, then gives the
// current one its share. With durations 1, 0 and 2, t = 0.5 is 1.5 seconds: the first two finish
// in this call and the third gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t) {
    Node* target = m_target;
    const float elapsed = std::clamp(t, 0.0f, 1.0f) * m_duration;
    while (m_next < m_actions.size() && m_target) {
        FiniteTimeAction* action = m_actions[m_next];
        const float start = m_next == 0 ? 0.0f : m_ends[m_next - 1];
        const float end = m_ends[m_next];
        if (!m_currentStarted) {
            action->startWithTarget(target);
            m_currentStarted = true;
        }
        // The test on t finishes every remaining child at the end, even if rounding left elapsed
        // just short of the last end time.
        if (t >= 1.0f || elapsed >= end) {
            // Finished: leave its end state and let the remaining time flow into the next one.
            action->update(1.0f);
            if (!m_target) return;  // the call-back stopped this sequence
            action->stop();
            ++m_next;
            m_currentStarted = false;
            continue;
        }
        const float length = end - start;
        action->update(length > 0.0f ? (elapsed - start) / length : 1.0f);
        break;
    }
}

// ---- Spawn -------------------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* s = make<Spawn>(0.0f);
    float longest = 0.0f;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        s->m_actions.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    // One flag per child, in the same order as m_actions; null entries were dropped above, so its
    // size comes from m_actions.
    s->m_finished.assign(s->m_actions.size(), false);
    s->setDuration(longest);
    return s;
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : m_actions) a->release();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : m_actions) copies.push_back(a->clone());
    return create(copies);
}

// Unlike Sequence, starts all children at once, so they all read the node state from before any of
// them has updated.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_finished.assign(m_actions.size(), false);
    for (FiniteTimeAction* a : m_actions) a->startWithTarget(target);
}

// Setting the flags keeps a second stop, or a later update, from touching children that have
// already been stopped.
void Spawn::stop() {
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_finished[i]) m_actions[i]->stop();
        m_finished[i] = true;
    }
    ActionInterval::stop();
}

// Each child runs on its own clock. With children of 1 and 4 seconds, t = 0.5 is 2 seconds: the
// first reaches 1 and is stopped, while the second gets 2 / 4 = 0.5. Zero-length children finish
// on the first update, which also avoids dividing by zero.
void Spawn::update(float t) {
    const float elapsed = std::clamp(t, 0.0f, 1.0f) * m_duration;
    for (std::size_t i = 0; i < m_actions.size() && m_target; ++i) {
        if (m_finished[i]) continue;
        const float length = m_actions[i]->getDuration();
        const float local = (t >= 1.0f || length <= 0.0f) ? 1.0f : std::min(1.0f, elapsed / length);
        m_actions[i]->update(local);
        if (!m_target) return;
        if (local >= 1.0f) {
            m_actions[i]->stop();
            m_finished[i] = true;
        }
    }
}

// ---- Repeat / RepeatForever --------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    Repeat* r = make<Repeat>(0.0f);
    r->m_inner = action;
    // A count of 0 is treated as 1.
    r->m_times = std::max(1u, times);
    action->retain();
    r->setDuration(action->getDuration() * static_cast<float>(r->m_times));
    return r;
}

Repeat::~Repeat() {
    if (m_inner) m_inner->release();
}

Repeat* Repeat::clone() const { return create(m_inner->clone(), m_times); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_inner->startWithTarget(target);
}

// Marking all rounds as completed makes a second stop skip the inner action.
void Repeat::stop() {
    if (m_completed < m_times) m_inner->stop();
    m_completed = m_times;
    ActionInterval::stop();
}

// The whole part of total counts finished rounds and the fraction is the progress in the current
// one. With three rounds, t = 0.5 gives 1.5: round one is completed and round two stands at 0.5.
// Rounds passed over in a long frame still get their final update, so their end effects are not
// lost.
void Repeat::update(float t) {
    Node* target = m_target;
    const float total = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(m_times);
    while (m_completed < m_times && m_target &&
           (t >= 1.0f || total >= static_cast<float>(m_completed + 1))) {
        m_inner->update(1.0f);
        if (!m_target) return;
        m_inner->stop();
        ++m_completed;
        // Restarting makes relative actions build on the previous round's result. After the last
        // round there is no restart, which leaves the inner action stopped.
        if (m_completed < m_times) m_inner->startWithTarget(target);
    }
    if (m_completed < m_times && m_target) m_inner->update(total - static_cast<float>(m_completed));
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    RepeatForever* r = make<RepeatForever>(0.0f);
    r->m_inner = action;
    action->retain();
    // The length of a single round; isDone stays false regardless.
    r->setDuration(action->getDuration());
    return r;
}

RepeatForever::~RepeatForever() {
    if (m_inner) m_inner->release();
}

RepeatForever* RepeatForever::clone() const { return create(m_inner->clone()); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

// Passes real time to the inner action's step instead of mapping progress, because there is no
// overall end to measure against. The cap of 100 rounds bounds the work in one frame when the
// inner duration is tiny compared with dt.
void RepeatForever::step(float dt) {
    Node* target = m_target;
    m_inner->step(dt);
    // Restart as often as the frame's time covers, carrying the overshoot into the next round.
    for (int rounds = 0; rounds < 100 && m_target && m_inner->isDone(); ++rounds) {
        // The time past the end of the round: an inner action of 0.5 seconds with 0.6 elapsed
        // hands 0.1 to the next round.
        const double over = m_inner->getElapsed() - static_cast<double>(m_inner->getDuration());
        m_inner->stop();
        m_inner->startWithTarget(target);
        // A zero-length action would be done again at once, so it is restarted just once and waits
        // for the next frame.
        if (m_inner->getDuration() <= 0.0f) break;
        m_inner->step(static_cast<float>(std::max(0.0, over)));
    }
}

}  // namespace sf
