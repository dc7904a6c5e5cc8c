#pragma once
// TimerLabel: whole seconds counted up or down, shown as minutes and seconds ("MM:SS"; minutes
// grow past two digits). The listener runs once when the end is reached; the label has already
// stopped by then, so a listener may start it again for another round.
// Main thread only; driven by the node's scheduler.

#include <functional>
#include <string>

#include "engine/core/node.h"

namespace sf {
class Label;
}

class TimerLabel : public sf::Node {
public:
    using Listener = std::function<void()>;

    // Ticks every `interval` seconds, adding direction x interval: 1 counts up, -1 down (any
    // other direction never completes).
    static TimerLabel* create(float interval, int direction);
    bool initWithInterval(float interval, int direction);
    ~TimerLabel() override;

    void addEventListener(const Listener& listener);
    // Counting up: from 0 to t; otherwise from t down to 0. The text follows at the next tick.
    void setCurrentTime(long t);
    void start();
    void stop();
    bool isCounting() const;
    long getCurrent() const { return m_current; }

    // "MM:SS" of a number of seconds.
    static std::string tickCountToStr(long secs, bool withMinutes = true);
    static std::string timeStrAligning(long part);

    sf::Label* getLabel() const { return m_label; }

protected:
    TimerLabel() = default;

private:
    void onTimer(float dt);
    void formatTime();

    sf::Label* m_label = nullptr;
    float m_interval = 1.0f;
    int m_direction = -1;
    long m_startTime = 0;
    long m_endTime = 0;
    long m_current = 0;
    Listener m_listener;
};
