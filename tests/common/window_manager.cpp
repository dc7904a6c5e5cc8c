/*
 * Runs openbox as a child process for the length of a session. Its start-up command creates a
 * marker file in the session's temporary folder, and start() polls for that file while checking
 * that the child is still alive. m_pid is positive only while there is a child to end and reap, so
 * stop() can be called again without effect.
 */
#include "common/window_manager.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace sf::testing {

WindowManagerSession::WindowManagerSession() {
    // A slow machine may need a second try; a manager that never comes up fails the test.
    for (int attempt = 0; attempt < 2 && !m_ok; ++attempt) m_ok = start();
}

WindowManagerSession::~WindowManagerSession() { stop(); }

bool WindowManagerSession::start() {
    const std::string ready = (m_dir.path() / "ready").string();
    // A marker left by an earlier try would make this one look ready at once.
    std::filesystem::remove(ready);
    // openbox runs the start-up command once it manages the screen.
    std::string startup = "touch " + ready;
    std::string config = "XDG_CONFIG_HOME=" + (m_dir.path() / "config").string();
    std::string cache = "XDG_CACHE_HOME=" + (m_dir.path() / "cache").string();
    // The entries are bare pointers into environ, config and cache, so both strings must live
    // until the spawn; the closing null ends the list.
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) env.push_back(*e);
    env.push_back(config.data());
    env.push_back(cache.data());
    env.push_back(nullptr);
    char arg0[] = "openbox";
    char flag[] = "--startup";
    char* argv[] = {arg0, flag, startup.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&m_pid, "openbox", &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        m_pid = -1;
        m_error = "openbox is not installed or cannot run (scripts/setup installs it)";
        return false;
    }
    // 200 checks 50 ms apart make up the 10 s named in the error.
    for (int i = 0; i < 200; ++i) {
        if (std::filesystem::exists(ready)) return true;
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            // waitpid has already reaped the child, so its pid is forgotten; stop() could
            // otherwise signal an unrelated process that got the same number.
            m_pid = -1;
            m_error = "openbox exited at start";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    m_error = "openbox did not start within 10 s";
    // Ends the slow manager, so a second try does not run beside it.
    stop();
    return false;
}

void WindowManagerSession::stop() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
}

}  // namespace sf::testing
