// Replacing a file when the system refuses a step: every failure leaves the old content and no
// temporary file behind and says which step failed; interrupted and short writes still land whole.

#include "engine/io/atomic_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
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

struct FailureCase {
    const char* step;
    sf::FileOps ops;
    std::string message;  // what the error starts with, before the path
    int error;
};

sf::FileOps with(void (*change)(sf::FileOps&)) {
    sf::FileOps ops = sf::systemFileOps();
    change(ops);
    return ops;
}

// Inputs: one step of the replace fails with an errno. Expected: false, the step and the
// system's reason in the error, the target untouched, no temporary file left.
TEST(AtomicFile, EveryFailingStepKeepsTheOldFile) {
    const FailureCase cases[] = {
        {"create", with([](sf::FileOps& o) { o.open = [](const char*, int, mode_t) { errno = EMFILE; return -1; }; }),
         "cannot create", EMFILE},
        {"write", with([](sf::FileOps& o) {
             o.write = [](int, const void*, std::size_t) -> ssize_t { errno = ENOSPC; return -1; };
         }),
         "cannot write", ENOSPC},
        {"fsync", with([](sf::FileOps& o) { o.fsync = [](int) { errno = EIO; return -1; }; }), "cannot sync", EIO},
        {"close", with([](sf::FileOps& o) {
             // The descriptor is gone either way, as close(2) leaves it.
             o.close = [](int fd) { ::close(fd); errno = EDQUOT; return -1; };
         }),
         "cannot close", EDQUOT},
        {"rename", with([](sf::FileOps& o) { o.rename = [](const char*, const char*) { errno = EACCES; return -1; }; }),
         "cannot rename over", EACCES},
    };
    for (const FailureCase& c : cases) {
        sftest::TempDir dir("atomic_fail");
        const std::string path = dir.file("save.xml");
        sftest::writeAll(path, "old");
        std::string error;
        bool ok = true;
        {
            ScopedFileOps scoped(c.ops);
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
    const sf::FileOps cases[] = {
        with([](sf::FileOps& o) {
            o.write = [](int fd, const void* data, std::size_t size) -> ssize_t {
                static bool interrupt = false;
                interrupt = !interrupt;
                if (interrupt) {
                    errno = EINTR;
                    return -1;
                }
                return ::write(fd, data, size < 3 ? size : 3);
            };
        }),
        with([](sf::FileOps& o) {
            o.fsync = [](int fd) {
                if (isFolder(fd)) {
                    errno = EINVAL;
                    return -1;
                }
                return ::fsync(fd);
            };
        }),
    };
    const std::string content = "<save version=\"1\">\n\t<int key=\"coin\">120</int>\n</save>\n";
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        sftest::TempDir dir("atomic_partial");
        const std::string path = dir.file("save.xml");
        sftest::writeAll(path, "old");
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
