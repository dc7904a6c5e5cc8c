#pragma once
// Helpers for 64-bit times kept in the save as two 32-bit halves, and the wall clock in
// milliseconds. Stateless; any thread.

class GlobalFun {
public:
    // hi in the upper 32 bits, lo taken as unsigned in the lower 32 bits.
    static long long MakeLonglong(int lo, int hi);
    static int LoInt(long long v);
    static int HiInt(long long v);
    // Milliseconds since the Unix epoch on the game's clock (sf::Clock, which tests can move).
    static long long GetmMillisecondNow();
};
