/*
 * Turns frame time into progress: ActionInterval sums the frame times and passes elapsed/duration
 * to update(), while ActionInstant passes 1 and runs execute() once per start.
 */
#include "engine/core/action.h"

#include <algorithm>

#include "engine/core/node.h"

namespace sf {
namespace {

// Frame times are floats; an action within this much of its end counts as ended.
constexpr double kEndSlack = 1e-6;

}  // namespace

void Action::startWithTarget(Node* target) {
    m_target = target;
    m_originalTarget = target;
}

// m_originalTarget stays set, because ActionManager::removeAction() finds the entry through it.
void Action::stop() { m_target = nullptr; }

bool Action::isDone() const { return true; }

void Action::step(float) {}

void Action::update(float) {}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) { update(1.0f); }

void ActionInstant::update(float) {
    if (m_done) return;
    m_done = true;
    execute();
}

bool ActionInterval::initWithDuration(float duration) {
    m_duration = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
}

bool ActionInterval::isDone() const { return m_elapsed + kEndSlack >= m_duration; }

void ActionInterval::step(float dt) {
    m_elapsed += dt;
    float t = 1.0f;
    // The same slack test as in isDone(), so the step that ends the action also sends exactly 1; a
    // duration of 0 sends 1 at once. With 2 s, an elapsed 0.5 gives 0.25.
    if (m_duration > 0.0f && m_elapsed + kEndSlack < m_duration) {
        t = static_cast<float>(std::max(0.0, m_elapsed / m_duration));
    }
    update(t);
}

}  // namespace sf
