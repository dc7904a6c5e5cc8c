// scripts/setup against stand-ins for dpkg-query, id, sudo and apt-get on a PATH of their own:
// it waits out another apt holding the lock, keeps DEBIAN_FRONTEND through sudo, and without
// sudo says what to install instead of failing on a missing command.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "common/data_temp_dir.h"

namespace {

namespace fs = std::filesystem;
using sftest::readAll;
using sftest::writeAll;

class SetupScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_bin = m_dir.path() / "bin";
        fs::create_directories(m_bin);
        for (const char* tool : {"bash", "env", "sleep"}) {
            for (const char* dir : {"/usr/bin/", "/bin/"}) {
                if (fs::exists(std::string(dir) + tool)) {
                    fs::create_symlink(std::string(dir) + tool, m_bin / tool);
                    break;
                }
            }
        }
        fake("id", "echo " + std::string("1000"));
    }
    void fake(const std::string& name, const std::string& body) {
        const fs::path path = m_bin / name;
        writeAll(path.string(), "#!/bin/bash\n" + body + "\n");
        fs::permissions(path, fs::perms::owner_all);
    }
    // dpkg-query: every package missing, or all installed.
    void packagesInstalled(bool installed) {
        fake("dpkg-query", installed ? "printf 'install ok installed'" : "exit 1");
    }
    // apt-get: logs each call with the DEBIAN_FRONTEND it saw; the first `busy` calls find the
    // lock held by another apt.
    void aptGet(int busy) {
        const std::string log = m_dir.file("apt.log");
        const std::string count = m_dir.file("apt.count");
        fake("apt-get", "n=$(( $(cat '" + count + "' 2>/dev/null || echo 0) + 1 )); echo $n > '" + count +
                            "'\n"
                            "echo \"$DEBIAN_FRONTEND $*\" >> '" + log + "'\n"
                            "if (( n <= " + std::to_string(busy) + " )); then\n"
                            "  echo 'E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 42 (apt-get)' >&2; exit 100\n"
                            "fi");
        // cat is what the stand-in itself reads its counter with.
        fs::create_symlink(fs::exists("/usr/bin/cat") ? "/usr/bin/cat" : "/bin/cat", m_bin / "cat");
    }
    // Runs the script; returns its exit status, with stderr in m_err.
    int run(const std::string& env = "") {
        const std::string err = m_dir.file("err.txt");
        const std::string command = "env -i PATH='" + m_bin.string() + "' STARFOLD_APT_POLL=0 " + env + " /usr/bin/env bash '" +
                                    STARFOLD_SOURCE_DIR "/scripts/setup' >/dev/null 2>'" + err + "'";
        const int status = std::system(command.c_str());
        m_err = readAll(err);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string aptLog() const { return readAll(m_dir.file("apt.log")); }

    sftest::TempDir m_dir{"setup-script"};
    fs::path m_bin;
    std::string m_err;
};

TEST_F(SetupScriptTest, NothingMissingAsksNothingMore) {
    packagesInstalled(true);
    aptGet(0);
    EXPECT_EQ(run(), 0) << m_err;
    EXPECT_EQ(aptLog(), "");
}

TEST_F(SetupScriptTest, WithoutSudoItSaysWhatToInstall) {
    packagesInstalled(false);
    aptGet(0);
    EXPECT_EQ(run(), 1);
    EXPECT_NE(m_err.find("libsdl2-dev"), std::string::npos) << m_err;
    EXPECT_NE(m_err.find("apt-get install"), std::string::npos) << m_err;
    EXPECT_EQ(m_err.find("command not found"), std::string::npos) << m_err;
    EXPECT_EQ(aptLog(), "");
}

TEST_F(SetupScriptTest, ThroughSudoItWaitsForTheLockAndKeepsTheFrontend) {
    packagesInstalled(false);
    aptGet(3);
    // sudo as Debian configures it: a clean environment for the command.
    fake("sudo", "exec env -i PATH=\"$PATH\" \"$@\"");
    EXPECT_EQ(run(), 0) << m_err;
    EXPECT_NE(m_err.find("holds the lock; waiting"), std::string::npos) << m_err;
    const std::string log = aptLog();
    // Three refusals, then update and install, every one non-interactive.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 5) << log;
    std::size_t from = 0;
    for (std::size_t end = log.find('\n'); end != std::string::npos; from = end + 1, end = log.find('\n', from)) {
        EXPECT_EQ(log.compare(from, 15, "noninteractive "), 0) << log.substr(from, end - from);
    }
    EXPECT_NE(log.find("install -y"), std::string::npos) << log;
}

TEST_F(SetupScriptTest, ALockHeldTooLongFailsWithAMessage) {
    packagesInstalled(false);
    aptGet(1000);
    fake("id", "echo 0");
    EXPECT_NE(run("STARFOLD_APT_WAIT=0"), 0);
    EXPECT_NE(m_err.find("still holds the apt lock"), std::string::npos) << m_err;
}

}  // namespace
