#include "engine/io/snapshot_writer.h"

#include <gtest/gtest.h>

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

}  // namespace
