#pragma once
// Action base classes. An action runs on one target node through the action manager: the manager
// calls step(dt) once a frame until isDone(). Finite actions map elapsed time to a progress
// 0..1 and apply it in update(t); update(1) leaves the exact end state.
// Thread safety: main thread only.

#include "engine/core/ref.h"

namespace sf {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    // A fresh copy, not started, for running the same action on another node.
    virtual Action* clone() const = 0;

    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is stopped; leaves the target where it is.
    virtual void stop();
    virtual bool isDone() const;
    virtual void step(float dt);
    virtual void update(float t);

    Node* getTarget() const { return m_target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

protected:
    Action() = default;

    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    FiniteTimeAction* clone() const override = 0;

protected:
    float m_duration = 0.0f;
};

// An action that takes no time: it does its work in its first step.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    void startWithTarget(Node* target) override;
    bool isDone() const override { return m_done; }
    void step(float dt) override;
    // Performs the effect once; later calls do nothing until restarted.
    void update(float t) override;

protected:
    // The one-time effect.
    virtual void execute() = 0;

private:
    bool m_done = false;
};

// An action spread over a duration. Subclasses override update(t).
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval* clone() const override = 0;
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    double getElapsed() const { return m_elapsed; }

protected:
    bool initWithDuration(float duration);

    double m_elapsed = 0.0;
};

}  // namespace sf
