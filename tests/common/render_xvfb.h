#pragma once
// A display for window tests: the one in DISPLAY, or a private Xvfb server on a display number
// it picks itself, stopped again when the session ends. A server slow to start is waited for
// and tried again; a session that still has no display says why (the test then fails). Given a
// screen ("1366x768x24") it always starts its own server of that size.

#include <string>
#include <sys/types.h>

namespace sf::testing {

class XvfbSession {
public:
    explicit XvfbSession(const std::string& screen = "");
    ~XvfbSession();
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    bool ok() const { return m_ok; }
    // Why there is no display, when ok() is false.
    const std::string& error() const { return m_error; }
    const std::string& display() const { return m_display; }

private:
    // One try at starting the server.
    void start();

    pid_t m_pid = -1;
    bool m_ok = false;
    std::string m_error;
    std::string m_display;
    std::string m_screen;
    std::string m_previousDisplay;
};

}  // namespace sf::testing
