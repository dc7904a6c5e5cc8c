/*
 * Implements actions whose whole effect happens in one execute call on the target node or through
 * a call-back. The create functions build an autoreleased object and then store its parameters,
 * and clone passes those parameters back through create, so a copy shares no run state with the
 * original.
 */
#include "engine/core/actions_instant.h"

#include "engine/core/node.h"

namespace sf {
namespace {

// T must be default-constructible here, and parameters are set afterwards. A caller that keeps the
// result must retain it.
template <class T>
T* make() {
    T* action = new T();
    action->autorelease();
    return action;
}

}  // namespace

Show* Show::create() { return make<Show>(); }
Show* Show::clone() const { return create(); }
void Show::execute() {
    if (m_target) m_target->setVisible(true);
}

Hide* Hide::create() { return make<Hide>(); }
Hide* Hide::clone() const { return create(); }
void Hide::execute() {
    if (m_target) m_target->setVisible(false);
}

Place* Place::create(const Vec2& position) {
    Place* a = make<Place>();
    a->m_position = position;
    return a;
}
Place* Place::clone() const { return create(m_position); }
void Place::execute() {
    if (m_target) m_target->setPosition(m_position);
}

CallFunc* CallFunc::create(const std::function<void()>& function) {
    CallFunc* a = make<CallFunc>();
    a->m_function = function;
    return a;
}
CallFunc* CallFunc::clone() const { return create(m_function); }
void CallFunc::execute() {
    if (!m_function) return;
    // A copy: the call-back may stop and free this very action.
    std::function<void()> function = m_function;
    function();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& function) {
    CallFuncN* a = make<CallFuncN>();
    a->m_function = function;
    return a;
}
CallFuncN* CallFuncN::clone() const { return create(m_function); }
void CallFuncN::execute() {
    if (!m_function) return;
    // Copied as in CallFunc::execute, since m_function would die with this action during the call.
    std::function<void(Node*)> function = m_function;
    // No null test here: without a target the call-back receives null.
    function(m_target);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* a = make<RemoveSelf>();
    a->m_cleanup = cleanup;
    return a;
}
RemoveSelf* RemoveSelf::clone() const { return create(m_cleanup); }
void RemoveSelf::execute() {
    if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);
}

}  // namespace sf
