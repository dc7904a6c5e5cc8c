#include "engine/io/key_value_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/data_temp_dir.h"
#include "common/disk_gate.h"

namespace {

using namespace std::chrono_literals;

int coinIn(const std::string& bytes) {
    auto entries = sf::KeyValueStore::parse(bytes);
    if (!entries) return -1;
    auto it = entries->find("coin");
    return it != entries->end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : -1;
}

// While the disk is busy with one write, fifty more flushes (the last a batch) arrive: setters
// return at once, and the next write carries the newest values only.
TEST(KeyValueStoreWriter, FlushesThatQueueUpWhileTheDiskIsBusyBecomeOneWrite) {
    sftest::DiskGate gate;
    sftest::TempDir dir("kv_coalesce");
    const std::string path = dir.file("save.xml");
    sf::KeyValueStore store(path);
    gate.hold();
    store.setInt("coin", 1);
    gate.waitUntilHeld();
    for (int coin = 2; coin <= 50; ++coin) store.setInt("coin", coin);
    {
        sf::KeyValueStore::Batch payOut(store);
        store.setInt("coin", 51);
        store.setInt("goods", 51);
    }
    EXPECT_EQ(store.flushCount(), 51);
    gate.release();
    ASSERT_TRUE(store.waitIdle());

    const std::vector<std::string> written = gate.written();
    ASSERT_EQ(written.size(), 2u);
    // The held write is the snapshot taken at its flush, not the values as they are now.
    EXPECT_EQ(coinIn(written[0]), 1);
    EXPECT_EQ(written[1], sf::KeyValueStore::serialize(store.entries()));
    EXPECT_EQ(store.writeCount(), 2);
    EXPECT_EQ(sftest::readAll(path), written[1]);
}

// A slow disk and flushes arriving faster than it writes, in bursts: every file that reaches the
// disk is newer than the one before it, and the last is the newest.
TEST(KeyValueStoreWriter, AnOlderSnapshotNeverOverwritesANewerOne) {
    sftest::DiskGate gate;
    gate.setDelay(300us);
    sftest::TempDir dir("kv_order");
    const std::string path = dir.file("save.xml");
    sf::KeyValueStore store(path);
    for (int coin = 1; coin <= 300; ++coin) {
        store.setInt("coin", coin);
        if (coin % 7 == 0) std::this_thread::sleep_for(200us);
    }
    ASSERT_TRUE(store.waitIdle());

    const std::vector<std::string> written = gate.written();
    ASSERT_FALSE(written.empty());
    int previous = 0;
    for (const std::string& bytes : written) {
        const int coin = coinIn(bytes);
        EXPECT_GT(coin, previous);
        previous = coin;
    }
    EXPECT_EQ(previous, 300);
    EXPECT_LT(written.size(), 300u) << "a slow disk merges flushes";
    EXPECT_EQ(coinIn(sftest::readAll(path)), 300);
}

// Closing the store (the app ending) waits for the write under way and the one queued behind it.
TEST(KeyValueStoreWriter, ClosingTheStoreFinishesItsQueue) {
    sftest::DiskGate gate;
    sftest::TempDir dir("kv_close");
    const std::string path = dir.file("save.xml");
    std::thread releaser;
    {
        sf::KeyValueStore store(path);
        gate.hold();
        store.setInt("coin", 1);
        gate.waitUntilHeld();
        store.setInt("coin", 2);
        releaser = std::thread([&gate] {
            std::this_thread::sleep_for(50ms);
            gate.release();
        });
    }
    releaser.join();
    EXPECT_EQ(gate.written().size(), 2u);
    EXPECT_EQ(coinIn(sftest::readAll(path)), 2);
}

}  // namespace
