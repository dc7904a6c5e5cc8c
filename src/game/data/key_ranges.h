#pragma once
// The values the game can use for each persisted integer key it does arithmetic on. A stored
// value outside its key's range (a hand-edited or corrupted save) reads as the key's default,
// like a damaged value, so no sum, difference or table row built from it can overflow.
// Keys without a range accept any int. Stateless; any thread.

struct KeyRange {
    int lo = 0;
    int hi = 0;
};

// The usable range of key, or null when every int is usable.
const KeyRange* usableRangeOf(const char* key);
