/*
 * Counts on the node's scheduler and writes the count to a text label. setCurrentTime sets both
 * ends, start schedules onTimer, and each tick moves the count, looks for the end and redraws. Set
 * the time before starting: otherwise both ends are 0 and the first tick already finishes.
 */
#include "game/play/timer_label.h"

#include <cmath>
#include <cstdio>

#include "engine/render/label.h"

namespace {

constexpr const char* kTimerKey = "TimerLabel::onTimer";

}  // namespace

TimerLabel* TimerLabel::create(float interval, int direction) {
    auto* timer = new TimerLabel();
    if (!timer->initWithInterval(interval, direction)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

bool TimerLabel::initWithInterval(float interval, int direction) {
    if (!sf::Node::init()) return false;
    m_interval = interval;
    m_direction = direction;
    m_current = 0;
    m_label = sf::Label::createWithSystemFont("00:00", "Arial", 18.0f);
    m_label->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    m_label->setPosition(0.0f, 0.0f);
    addChild(m_label);
    return true;
}

TimerLabel::~TimerLabel() { unschedule(kTimerKey); }

void TimerLabel::addEventListener(const Listener& listener) { m_listener = listener; }

void TimerLabel::setCurrentTime(long t) {
    if (m_direction == 1) {
        m_startTime = 0;
        m_endTime = t;
        m_current = 0;
    } else {
        m_startTime = t;
        m_endTime = 0;
        m_current = t;
    }
}

void TimerLabel::start() {
    schedule([this](float dt) { onTimer(dt); }, m_interval, kTimerKey);
}

void TimerLabel::stop() { unschedule(kTimerKey); }

bool TimerLabel::isCounting() const { return isScheduled(kTimerKey); }

void TimerLabel::onTimer(float) {
    // One step from the last count: with interval 1 and direction -1, 60 becomes 59.
    m_current = static_cast<long>(
        std::trunc(static_cast<float>(m_direction) * m_interval + static_cast<float>(m_current)));
    const bool reached = (m_direction == -1 && m_current <= m_endTime) || (m_direction == 1 && m_current >= m_endTime);
    if (reached) {
        // Pulls back a step that went past the end: counting down from 3 by 2 gives 1, then -1,
        // which is shown as 0.
        m_current = m_endTime;
        // Stopped first: a listener that starts a new round must not be undone here.
        stop();
        if (m_listener) m_listener();
    }
    // Drawn after the listener, so if that set a new time, the label shows the new round's start
    // at once.
    formatTime();
}

void TimerLabel::formatTime() { m_label->setString(tickCountToStr(m_current)); }

std::string TimerLabel::timeStrAligning(long part) {
    char text[32];
    // Pads to two digits and never cuts: 5 gives "05", 125 stays "125".
    std::snprintf(text, sizeof text, part > 9 ? "%ld" : "0%ld", part);
    return text;
}

std::string TimerLabel::tickCountToStr(long secs, bool withMinutes) {
    const std::string seconds = timeStrAligning(secs % 60);
    if (!withMinutes) return seconds;
    // Minutes are not split into hours: 3725 seconds give "62:05".
    return timeStrAligning(secs / 60) + ":" + seconds;
}
