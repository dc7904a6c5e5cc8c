#include "game/frontend/stamina.h"

#include <algorithm>

#include "game/app/global_fun.h"
#include "game/data/game_data.h"

long long Stamina::regenStart() {
    GAMEDATA* data = GAMEDATA::getInstance();
    return GlobalFun::MakeLonglong(data->getRoleTiLiCountDownLo(), data->getRoleTiLiCountDownHi());
}

void Stamina::setRegenStart(long long ms) {
    // Nothing to write when the interval did not move (a bar built twice in the same interval).
    if (ms == regenStart()) return;
    GAMEDATA* data = GAMEDATA::getInstance();
    auto batch = data->batch();
    data->setRoleTiLiCountDownHi(GlobalFun::HiInt(ms));
    data->setRoleTiLiCountDownLo(GlobalFun::LoInt(ms));
}

Stamina::State Stamina::catchUp() {
    GAMEDATA* data = GAMEDATA::getInstance();
    State state;
    state.physical = data->getPhysical();
    if (state.physical >= kCap) return state;

    const long long now = GlobalFun::GetmMillisecondNow();
    const long long elapsed = now - regenStart();
    auto batch = data->batch();
    if (elapsed < 0) {
        // The clock went back: nothing is earned, a full interval starts now.
        setRegenStart(now);
        state.secondsLeft = kIntervalSeconds;
        return state;
    }
    const long long gained = elapsed / kIntervalMs;
    const long long total = std::min<long long>(static_cast<long long>(state.physical) + gained, kCap);
    if (total != state.physical) data->grant(GAMEDATA::Purse::Physical, static_cast<int>(total - state.physical));
    state.physical = static_cast<int>(total);
    if (state.physical >= kCap) {
        setRegenStart(now);
        return state;
    }
    const long long rem = elapsed % kIntervalMs;
    setRegenStart(now - rem);
    // Rounded up, so the countdown never ends before the point is due.
    state.secondsLeft = (kIntervalMs - rem + 999) / 1000;
    return state;
}

bool Stamina::spend(int n) {
    if (n < 0) return false;
    GAMEDATA* data = GAMEDATA::getInstance();
    // Points already earned are counted first, so the spend never lands on a stale count.
    const State before = catchUp();
    if (before.physical - n < 0) return false;
    auto batch = data->batch();
    if (before.physical >= kCap) setRegenStart(GlobalFun::GetmMillisecondNow());
    data->spend(GAMEDATA::Purse::Physical, n);
    return true;
}
