#include "engine/io/key_value_store.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "common/data_temp_dir.h"

namespace {

// A child process writes batches in a loop: "coin" and "goods" always move together and "note"
// names the same step. The parent kills it at random moments, many times, and after every kill
// the file must parse with the three keys from one and the same step, never a step behind the
// last one seen.
TEST(KeyValueStoreKill, KilledWriterLeavesTheOldOrTheNewFile) {
    sftest::TempDir dir("kv_kill");
    std::string path = dir.file("save.xml");
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> delayMicros(0, 4000);
    int lastStep = 0;
    int killsAfterFirstWrite = 0;

    for (int round = 0; round < 150; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            sf::KeyValueStore store(path);
            int step = store.getInt("coin", 0);
            for (;;) {
                ++step;
                sf::KeyValueStore::Batch batch(store);
                store.setInt("coin", step);
                store.setString("note", "step " + std::to_string(step) + " <&> \xe2\x98\x85");
                store.setInt("goods", step);
            }
        }
        // Let the writer get past the last step seen, so every round kills a writer at work
        // however slow the machine is; then kill it at a random moment.
        for (int waited = 0; waited < 10000; ++waited) {
            auto parsed = sf::KeyValueStore::parse(sftest::readAll(path));
            auto coin = parsed ? parsed->find("coin") : decltype(parsed->find("coin")){};
            if (parsed && coin != parsed->end() && std::holds_alternative<int>(coin->second) &&
                std::get<int>(coin->second) > lastStep) {
                break;
            }
            ::usleep(500);
        }
        ::usleep(static_cast<useconds_t>(delayMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        std::string bytes = sftest::readAll(path);
        ASSERT_FALSE(bytes.empty()) << "round " << round;
        std::string error;
        auto entries = sf::KeyValueStore::parse(bytes, &error);
        ASSERT_TRUE(entries) << "round " << round << ": " << error;
        sf::KeyValueStore store(path);
        int coin = store.getInt("coin", -1);
        ASSERT_EQ(store.getInt("goods", -2), coin) << "round " << round;
        ASSERT_EQ(store.getString("note"), "step " + std::to_string(coin) + " <&> \xe2\x98\x85");
        ASSERT_GT(coin, lastStep);
        lastStep = coin;
        ++killsAfterFirstWrite;
    }
    EXPECT_EQ(killsAfterFirstWrite, 150);
    EXPECT_GE(lastStep, 150);
}

}  // namespace
