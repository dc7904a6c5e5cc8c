// Replacing a file when the system refuses a step: every failure leaves the old content and no
// temporary file behind and says which step failed; interrupted and short writes still land whole.

#include "engine/io/atomic_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/data_temp_dir.h"
#include "common/scoped_file_ops.h"
#include "engine/io/file_ops.h"

namespace {

namespace fs = std::filesystem;
using sftest::ScopedFileOps;

bool isFolder(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> leftovers(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (n.find(".tmp") != std::string::npos) names.push_back(n);
    }
    return names;
}

// The errno a refused call reports.
int g_refusal = 0;

int refuse() {
    errno = g_refusal;
    return -1;
}

// The system's calls, except that the named step fails with g_refusal.
sf::FileOps refusing(const std::string& step) {
    sf::FileOps ops = sf::systemFileOps();
    if (step == "create") ops.open = [](const char*, int, mode_t) { return refuse(); };
    if (step == "write") ops.write = [](int, const void*, std::size_t) -> ssize_t { return refuse(); };
    if (step == "sync") ops.fsync = [](int) { return refuse(); };
    // close(2) lets the descriptor go even when it reports an error.
    if (step == "close") {
        ops.close = [](int fd) {
            ::close(fd);
            return refuse();
        };
    }
    if (step == "rename") ops.rename = [](const char*, const char*) { return refuse(); };
    return ops;
}

// Inputs: one step of the replace fails with an errno. Expected: false, the step and the
// system's reason in the error, the target untouched, no temporary file left.
TEST(AtomicFile, EveryFailingStepKeepsTheOldFile) {
    struct Case {
        std::string step;
        int error;
        std::string message;  // what the error starts with, before the path
    };
    const Case cases[] = {{"create", EMFILE, "cannot create"},
                          {"write", ENOSPC, "cannot write"},
                          {"sync", EIO, "cannot sync"},
                          {"close", EDQUOT, "cannot close"},
                          {"rename", EACCES, "cannot rename over"}};
    for (const Case& c : cases) {
        sftest::TempDir dir("atomic_fail");
        const std::string path = dir.file("save.xml");
        sftest::writeAll(path, "old");
        g_refusal = c.error;
        std::string error;
        bool ok = true;
        {
            ScopedFileOps scoped(refusing(c.step));
            ok = sf::writeFileAtomic(path, "new content", &error);
        }
        EXPECT_FALSE(ok) << c.step;
        EXPECT_EQ(error.rfind(c.message + " ", 0), 0u) << c.step << ": " << error;
        EXPECT_NE(error.find(std::strerror(c.error)), std::string::npos) << c.step << ": " << error;
        EXPECT_EQ(sftest::readAll(path), "old") << c.step;
        EXPECT_TRUE(leftovers(dir.path()).empty()) << c.step;
    }
}

// Inputs: writes cut short to 3 bytes, every other call interrupted; a folder that cannot be
// synced after the rename. Expected: the whole content lands and the call succeeds.
TEST(AtomicFile, InterruptedShortWritesAndAnUnsyncedFolderStillSucceed) {
    sf::FileOps shortWrites = sf::systemFileOps();
    shortWrites.write = [](int fd, const void* data, std::size_t size) -> ssize_t {
        static bool interrupt = false;
        interrupt = !interrupt;
        if (interrupt) return refuse();
        return ::write(fd, data, size < 3 ? size : 3);
    };
    sf::FileOps unsyncedFolder = sf::systemFileOps();
    unsyncedFolder.fsync = [](int fd) { return isFolder(fd) ? refuse() : ::fsync(fd); };
    const sf::FileOps cases[] = {shortWrites, unsyncedFolder};
    const std::string content = "<save version=\"1\">\n\t<int key=\"coin\">120</int>\n</save>\n";
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        sftest::TempDir dir("atomic_partial");
        const std::string path = dir.file("save.xml");
        sftest::writeAll(path, "old");
        g_refusal = EINTR;
        std::string error;
        bool ok = false;
        {
            ScopedFileOps scoped(cases[k]);
            ok = sf::writeFileAtomic(path, content, &error);
        }
        EXPECT_TRUE(ok) << k << ": " << error;
        EXPECT_EQ(sftest::readAll(path), content) << k;
        EXPECT_TRUE(leftovers(dir.path()).empty()) << k;
    }
}

}  // namespace
