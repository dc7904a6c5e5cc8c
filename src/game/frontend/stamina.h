#pragma once
// Stamina ("physical"): one point comes back every 30 minutes up to 5, counted from the start of
// the running interval kept in the save (two halves, "RoleTiLiCountDownHi"/"Lo"), so points keep
// coming back while the game is closed. Grants may lift stamina above 5; regeneration then
// waits until it falls below 5 again.
// Main thread only.

class Stamina {
public:
    static constexpr long long kIntervalMs = 1800000;
    static constexpr int kIntervalSeconds = 1800;
    static constexpr int kCap = 5;

    // Where regeneration stands after a catch-up.
    struct State {
        int physical = 0;
        // Seconds until the next point; 0 when stamina is at or above the cap (no countdown).
        long long secondsLeft = 0;
        bool counting() const { return secondsLeft > 0; }
    };

    // Adds every point earned since the stored start (at most up to the cap) and moves the start
    // to the beginning of the interval in progress. A start later than now (the clock was set
    // back) earns nothing and starts a fresh interval now.
    static State catchUp();
    // Spends n points for every caller. False, changing nothing, when stamina would go below 0.
    // Spending from the cap or above starts the interval now, so the point is not given back at
    // once.
    static bool spend(int n = 1);

    // The stored interval start, milliseconds since the epoch.
    static long long regenStart();
    static void setRegenStart(long long ms);
};
