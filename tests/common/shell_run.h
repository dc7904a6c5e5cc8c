#pragma once
// Runs a command line through /bin/sh the way the binary's own tests need it: stderr joined to
// stdout, and the exit status kept apart from a crash.

#include <string>

namespace sftest {

struct RunResult {
    int status = -1;     // the exit status; -1 when it did not run or did not exit
    std::string output;  // stdout and stderr together
};

RunResult runShell(const std::string& command);

}  // namespace sftest
