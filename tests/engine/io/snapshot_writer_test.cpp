#include "engine/io/snapshot_writer.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "common/data_temp_dir.h"

namespace {

// Without a thread (the browser) a snapshot is on disk, or known to have failed, when submit
// returns.
TEST(SnapshotWriter, WithoutAThreadEachSnapshotIsWrittenInTheCall) {
    sftest::TempDir dir("snapshot_at_once");
    sf::SnapshotWriter writer(dir.file("file.txt"), false);
    EXPECT_FALSE(writer.background());
    writer.submit([] { return std::string("first"); });
    EXPECT_EQ(sftest::readAll(dir.file("file.txt")), "first");
    writer.submit([] { return std::string("second"); });
    EXPECT_EQ(sftest::readAll(dir.file("file.txt")), "second");
    EXPECT_EQ(writer.writeCount(), 2);

    sf::SnapshotWriter nowhere(dir.file("missing/file.txt"), false);
    ::testing::internal::CaptureStderr();
    nowhere.submit([] { return std::string("lost?"); });
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(nowhere.lastSucceeded());
    EXPECT_NE(err.find("values kept in memory"), std::string::npos) << err;
}

// Tests fork a running game to check what a new process finds; the child inherits the writer's
// handle but not its thread, and must write (and close) on a thread of its own.
TEST(SnapshotWriter, AForkedChildWritesOnAThreadOfItsOwn) {
    sftest::TempDir dir("snapshot_fork");
    const std::string path = dir.file("file.txt");
    sf::SnapshotWriter writer(path, true);
    writer.submit([] { return std::string("parent"); });
    ASSERT_TRUE(writer.waitIdle());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A hang is a failure (SIGALRM), not a stuck run.
        ::alarm(60);
        writer.submit([] { return std::string("child"); });
        writer.waitIdle();
        writer.~SnapshotWriter();
        ::_exit(sftest::readAll(path) == "child" ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ", signal "
        << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    writer.submit([] { return std::string("parent again"); });
    EXPECT_TRUE(writer.waitIdle());
    EXPECT_EQ(sftest::readAll(path), "parent again");
}

}  // namespace
