#pragma once
// The one mask every integer cell of the configuration tables is stored XOR-ed with. The table
// writer applies it and the loader removes it; keep both reading this constant so they never
// disagree.

#include <cstdint>

inline constexpr std::uint32_t kTableMask = 0x5A17C3E9u;

// Masking is its own inverse; the cast keeps negative values and the top bit intact.
constexpr int maskTableInt(int value) {
    return static_cast<int>(static_cast<std::uint32_t>(value) ^ kTableMask);
}
