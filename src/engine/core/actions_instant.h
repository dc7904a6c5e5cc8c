#pragma once
// Actions that take no time: show, hide, place, call-backs and removing the target.

#include <functional>

#include "engine/core/action.h"
#include "engine/core/types.h"

namespace sf {

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;

protected:
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;

protected:
    void execute() override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    Place* clone() const override;

protected:
    void execute() override;

private:
    Vec2 m_position;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);
    CallFunc* clone() const override;

protected:
    void execute() override;

private:
    std::function<void()> m_function;
};

// Passes the target node to the call-back.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& function);
    CallFuncN* clone() const override;

protected:
    void execute() override;

private:
    std::function<void(Node*)> m_function;
};

// Removes the target from its parent (with cleanup by default); the target lives to the frame end.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override;

protected:
    void execute() override;

private:
    bool m_cleanup = true;
};

}  // namespace sf
