#include "game/data/music_callbacks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "common/data_fixture.h"

namespace {

using sftest::GameDataTest;

TEST_F(GameDataTest, MusicCallbacksReachTheSwitchOnTheMainThread) {
    GAMEDATA& d = data();
    onMusicEnabledF();
    // Stored only; the save changes when the main thread reads or applies it.
    EXPECT_EQ(d.store().getInt("audioSwitch", -1), -1);
    EXPECT_EQ(d.getAudioSwitch(), 1);
    EXPECT_EQ(d.store().getInt("audioSwitch", -1), 1);
    onMusicEnabledT();
    EXPECT_TRUE(applyPendingMusicSwitch());
    EXPECT_FALSE(applyPendingMusicSwitch());
    EXPECT_EQ(d.getAudioSwitch(), 0);
    // Two reports before the main thread looks: the later one wins.
    onMusicEnabledT();
    onMusicEnabledF();
    EXPECT_EQ(d.getAudioSwitch(), 1);
}

// Host threads fire the callbacks while the main thread keeps reading the switch (as every sound
// does). Run under ThreadSanitizer this is the race check; here it checks the outcome.
TEST_F(GameDataTest, MusicCallbacksFromOtherThreadsUnderLoad) {
    GAMEDATA& d = data();
    std::atomic<bool> go{false};
    std::vector<std::thread> hosts;
    for (int t = 0; t < 4; ++t) {
        hosts.emplace_back([&go, t] {
            while (!go.load()) {
            }
            for (int i = 0; i < 20000; ++i) {
                if ((i + t) % 2 == 0) onMusicEnabledT();
                else onMusicEnabledF();
            }
        });
    }
    go.store(true);
    int reads = 0;
    for (int i = 0; i < 300; ++i) {
        int v = d.getAudioSwitch();
        EXPECT_TRUE(v == 0 || v == 1) << v;
        ++reads;
    }
    for (auto& h : hosts) h.join();
    onMusicEnabledF();
    EXPECT_EQ(d.getAudioSwitch(), 1);
    EXPECT_EQ(relaunch().getAudioSwitch(), 1);
    EXPECT_EQ(reads, 300);
}

}  // namespace
