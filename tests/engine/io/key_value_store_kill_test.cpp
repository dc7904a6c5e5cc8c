#include "engine/io/key_value_store.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "common/data_temp_dir.h"
#include "common/scoped_file_ops.h"

namespace {

// A disk that takes its time: 64 bytes a call, a pause before each, so the writer thread spends
// most of its life inside a half-written temporary file.
ssize_t slowWrite(int fd, const void* data, std::size_t size) {
    ::usleep(20);
    return ::write(fd, data, size < 64 ? size : 64);
}

const std::string kPadding(3000, 'p');

sf::KeyValueStore::Entries stepEntries(int step) {
    sf::KeyValueStore::Entries entries;
    entries.emplace("coin", step);
    entries.emplace("goods", step);
    entries.emplace("note", "step " + std::to_string(step) + " <&> \xe2\x98\x85");
    entries.emplace("padding", kPadding);
    return entries;
}

int coinIn(const std::string& bytes) {
    auto parsed = sf::KeyValueStore::parse(bytes);
    if (!parsed) return -1;
    auto coin = parsed->find("coin");
    return coin != parsed->end() && std::holds_alternative<int>(coin->second) ? std::get<int>(coin->second) : -1;
}

// A child process writes batches in a loop: "coin" and "goods" always move together and "note"
// names the same step. The parent kills it at random moments, many times, on a plain disk and on
// a slow one; after every kill the file must be exactly the snapshot of one step (never torn,
// never half a batch), never a step behind the last one seen.
TEST(KeyValueStoreKill, KilledWriterLeavesTheOldOrANewerFile) {
    struct Case {
        const char* name;
        bool slowDisk;
    };
    for (const Case c : {Case{"plain disk", false}, Case{"slow disk", true}}) {
        sftest::TempDir dir("kv_kill");
        const std::string path = dir.file("save.xml");
        std::mt19937 rng(12345);
        std::uniform_int_distribution<int> delayMicros(0, 4000);
        int lastStep = 0;
        int kills = 0;
        int killsMidWrite = 0;

        for (int round = 0; round < 150; ++round) {
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                sf::FileOps ops = sf::systemFileOps();
                if (c.slowDisk) ops.write = slowWrite;
                sftest::ScopedFileOps disk(ops);
                sf::KeyValueStore store(path);
                int step = store.getInt("coin", 0);
                for (;;) {
                    ++step;
                    sf::KeyValueStore::Batch batch(store);
                    store.setInt("coin", step);
                    store.setString("note", "step " + std::to_string(step) + " <&> \xe2\x98\x85");
                    store.setString("padding", kPadding);
                    store.setInt("goods", step);
                }
            }
            // Let the writer get past the last step seen, so every round kills a writer at work
            // however slow the machine is; then kill it at a random moment.
            for (int waited = 0; waited < 10000 && coinIn(sftest::readAll(path)) <= lastStep; ++waited) {
                ::usleep(500);
            }
            ::usleep(static_cast<useconds_t>(delayMicros(rng)));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFSIGNALED(status));
            if (std::filesystem::exists(path + ".tmp" + std::to_string(child))) ++killsMidWrite;

            const std::string bytes = sftest::readAll(path);
            ASSERT_FALSE(bytes.empty()) << c.name << ", round " << round;
            std::string error;
            ASSERT_TRUE(sf::KeyValueStore::parse(bytes, &error)) << c.name << ", round " << round << ": " << error;
            const int coin = coinIn(bytes);
            ASSERT_EQ(bytes, sf::KeyValueStore::serialize(stepEntries(coin))) << c.name << ", round " << round;
            ASSERT_GT(coin, lastStep) << c.name << ", round " << round;
            lastStep = coin;
            ++kills;
        }
        EXPECT_EQ(kills, 150) << c.name;
        EXPECT_GE(lastStep, 150) << c.name;
        // On the slow disk the kills land inside a write, which is what this case is for.
        if (c.slowDisk) EXPECT_GT(killsMidWrite, 0) << c.name;
    }
}

}  // namespace
