/*
 * Runs a command through popen and gathers its output and exit status into one result.
 */
#include "common/shell_run.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace sftest {

RunResult runShell(const std::string& command) {
    RunResult result;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    // The output is read to its end first, so the child cannot block on a full pipe while pclose
    // waits for it.
    const int raw = ::pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

}  // namespace sftest
