/*
 * Declares progress curves as free functions and a family of actions that wrap another interval
 * action. ActionEase holds the wrapped action and overrides the start, stop and update steps,
 * while the concrete classes supply the curve by overriding ease.
 */
#pragma once
// Easings: wrap an interval action and bend its progress. Each curve starts at exactly 0 and ends
// at exactly 1, so the wrapped action's end state is unchanged.

#include "engine/core/action.h"

namespace sf {

namespace ease {
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceOut(float t);
float elasticOut(float t, float period);
float sineOut(float t);
}  // namespace ease

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return m_inner; }

protected:
    bool initWithAction(ActionInterval* action);
    virtual float ease(float t) const = 0;

    ActionInterval* m_inner = nullptr;
};

// Fits curves without parameters of their own: create takes just the action to wrap.
// EaseElasticOut also needs a period, so it is written out by hand. The macro is undefined after
// its last use to keep it out of including files.
#define SF_DECLARE_EASE(Name)                          \
    class Name : public ActionEase {                   \
    public:                                            \
        static Name* create(ActionInterval* action);   \
        Name* clone() const override;                  \
                                                       \
    protected:                                         \
        float ease(float t) const override;            \
    };

SF_DECLARE_EASE(EaseBackIn)
SF_DECLARE_EASE(EaseBackOut)
SF_DECLARE_EASE(EaseBackInOut)
SF_DECLARE_EASE(EaseBounceOut)
SF_DECLARE_EASE(EaseSineOut)

#undef SF_DECLARE_EASE

class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    EaseElasticOut* clone() const override;

protected:
    float ease(float t) const override;

private:
    // Has the same default as the period argument of create; change both together.
    float m_period = 0.3f;
};

}  // namespace sf
