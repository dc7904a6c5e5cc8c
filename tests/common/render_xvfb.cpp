#include "common/render_xvfb.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace sf::testing {

namespace {

bool displayInUse(int n) {
    return std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
           std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock");
}

}  // namespace

XvfbSession::XvfbSession(const std::string& screenSize) {
    if (const char* existing = std::getenv("DISPLAY"); existing != nullptr) m_previousDisplay = existing;
    if (const char* existing = std::getenv("DISPLAY");
        screenSize.empty() && existing != nullptr && *existing != '\0') {
        m_display = existing;
        m_ok = true;
        return;
    }
    // Start high and spread by process id so parallel test runs do not collide.
    int number = -1;
    for (int i = 0; i < 200; ++i) {
        const int candidate = 200 + (static_cast<int>(::getpid()) + i) % 600;
        if (!displayInUse(candidate)) {
            number = candidate;
            break;
        }
    }
    if (number < 0) {
        m_error = "no free display number";
        return;
    }
    m_display = ":" + std::to_string(number);
    std::string display = m_display;
    std::string screen = screenSize.empty() ? "1280x1024x24" : screenSize;
    char arg0[] = "Xvfb";
    char screenFlag[] = "-screen";
    char screenNumber[] = "0";
    char noTcp[] = "-nolisten";
    char tcp[] = "tcp";
    char* argv[] = {arg0, display.data(), screenFlag, screenNumber, screen.data(), noTcp, tcp, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        m_pid = -1;
        m_error = "Xvfb is not installed or cannot run";
        return;
    }
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    for (int i = 0; i < 100; ++i) {
        if (std::filesystem::exists(socket)) {
            ::setenv("DISPLAY", m_display.c_str(), 1);
            m_ok = true;
            return;
        }
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            m_error = "Xvfb exited at start";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    m_error = "Xvfb did not open " + socket + " within 5 s";
}

XvfbSession::~XvfbSession() {
    if (m_pid > 0) {
        if (m_previousDisplay.empty()) {
            ::unsetenv("DISPLAY");
        } else {
            ::setenv("DISPLAY", m_previousDisplay.c_str(), 1);
        }
        ::kill(m_pid, SIGTERM);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
}

}  // namespace sf::testing
