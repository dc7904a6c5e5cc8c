#include "common/render_xvfb.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sf::testing {

namespace {

// A slow machine (a loaded CI runner) may take a while to bring the server up; each try waits
// this long for it to announce its display, and a try that fails is made again.
constexpr int kStartTimeoutMs = 30000;
constexpr int kTries = 3;

void stopServer(pid_t pid) {
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

}  // namespace

XvfbSession::XvfbSession(const std::string& screen) : m_screen(screen.empty() ? "1280x1024x24" : screen) {
    if (const char* existing = std::getenv("DISPLAY"); existing != nullptr) m_previousDisplay = existing;
    if (const char* existing = std::getenv("DISPLAY");
        screen.empty() && existing != nullptr && *existing != '\0') {
        m_display = existing;
        m_ok = true;
        return;
    }
    for (int attempt = 1; attempt <= kTries && !m_ok; ++attempt) start();
}

void XvfbSession::start() {
    // The server picks a free display itself and writes its number on the pipe once it
    // accepts connections (-displayfd), so there is no guessing of numbers or socket polling.
    int fds[2] = {-1, -1};
    if (::pipe(fds) != 0) {
        m_error = "cannot make a pipe for Xvfb";
        return;
    }
    std::string fd = std::to_string(fds[1]);
    char arg0[] = "Xvfb";
    char displayFd[] = "-displayfd";
    char screenFlag[] = "-screen";
    char screenNumber[] = "0";
    std::string screen = m_screen;
    char noTcp[] = "-nolisten";
    char tcp[] = "tcp";
    char* argv[] = {arg0, displayFd, fd.data(), screenFlag, screenNumber, screen.data(), noTcp, tcp, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        m_error = "Xvfb is not installed or cannot run";
        return;
    }
    std::string number;
    bool done = false;
    pollfd in{fds[0], POLLIN, 0};
    while (!done) {
        const int ready = ::poll(&in, 1, kStartTimeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[16] = {};
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] == '\n') done = true;
            else if (!done) number.push_back(buffer[i]);
        }
    }
    ::close(fds[0]);
    if (!done || number.empty()) {
        stopServer(pid);
        m_error = "Xvfb did not announce a display within " + std::to_string(kStartTimeoutMs / 1000) + " s";
        return;
    }
    m_pid = pid;
    m_display = ":" + number;
    ::setenv("DISPLAY", m_display.c_str(), 1);
    m_ok = true;
}

XvfbSession::~XvfbSession() {
    if (m_pid > 0) {
        if (m_previousDisplay.empty()) {
            ::unsetenv("DISPLAY");
        } else {
            ::setenv("DISPLAY", m_previousDisplay.c_str(), 1);
        }
        stopServer(m_pid);
    }
}

}  // namespace sf::testing
