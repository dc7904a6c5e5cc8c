#include "game/data/music_callbacks.h"

#include <atomic>

#include "game/data/game_data.h"

namespace {

// -1 while nothing is waiting; otherwise the switch value last reported by the host.
std::atomic<int> g_pendingSwitch{-1};

}  // namespace

extern "C" void onMusicEnabledT() { g_pendingSwitch.store(0, std::memory_order_release); }

extern "C" void onMusicEnabledF() { g_pendingSwitch.store(1, std::memory_order_release); }

int takePendingMusicSwitch() { return g_pendingSwitch.exchange(-1, std::memory_order_acq_rel); }

bool applyPendingMusicSwitch() {
    int pending = takePendingMusicSwitch();
    if (pending < 0) {
        return false;
    }
    GAMEDATA::getInstance()->setAudioSwitch(pending);
    return true;
}
