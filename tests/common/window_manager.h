#pragma once
// A window manager on the test's X server (openbox), so a real-window test sees what a desktop
// does: frames with a title bar, fullscreen on request, focus moving between windows. Started on
// the display in DISPLAY, stopped again when the session ends.

#include <string>
#include <sys/types.h>

#include "common/data_temp_dir.h"

namespace sf::testing {

class WindowManagerSession {
public:
    WindowManagerSession();
    ~WindowManagerSession();
    WindowManagerSession(const WindowManagerSession&) = delete;
    WindowManagerSession& operator=(const WindowManagerSession&) = delete;

    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }

private:
    bool start();
    void stop();

    sftest::TempDir m_dir{"window_manager"};
    pid_t m_pid = -1;
    bool m_ok = false;
    std::string m_error;
};

}  // namespace sf::testing
