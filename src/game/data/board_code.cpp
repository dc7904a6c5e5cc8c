/*
 * Converts between a board's kind and seed and a nine-character code. encode writes the seed as
 * seven base-31 digits, places the kind in front, mixed with their sum, and ends with a check
 * digit. decode normalises the typed text, tests it step by step and undoes the same arithmetic,
 * so a change to either side must be matched in the other.
 */
#include "game/data/board_code.h"

#include <array>

namespace boardcode {
namespace {

constexpr int kBase = static_cast<int>(kAlphabet.size());  // 31, a prime: the check sees every swap
// The kind and the check take one place each, leaving seven. Six base-31 digits reach only
// 887,503,681 values, too few for a 32-bit seed.
constexpr int kSeedDigits = kCodeLength - 2;

// Knows only the alphabet's upper-case letters, so text must go through normalise first.
int valueOf(char c) {
    const std::size_t at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// % keeps the sign in C++, so the base is added back: -37 gives -6, then 25.
int mod(long long v) { return static_cast<int>(((v % kBase) + kBase) % kBase); }

// Weighted sum of the first eight values: each place weighs differently, so one wrong character
// or two swapped ones always change it.
int checkOf(const std::array<int, kCodeLength>& values) {
    long long sum = 0;
    // The last slot is not read, so encode can call this before the check is filled in.
    for (int i = 0; i < kCodeLength - 1; ++i) sum += static_cast<long long>(i + 1) * values[static_cast<std::size_t>(i)];
    return mod(sum);
}

// The kind is mixed with the seed's digits so that codes of one kind do not all start alike.
int seedDigitSum(const std::array<int, kCodeLength>& values) {
    int sum = 0;
    for (int i = 1; i <= kSeedDigits; ++i) sum += values[static_cast<std::size_t>(i)];
    return sum;
}

bool isKnownKind(int kind) {
    return kind == static_cast<int>(BoardKind::Classic) || kind == static_cast<int>(BoardKind::Daily);
}

}  // namespace

// The order matters: the kind needs the seed digits, and the check needs both. For a Classic board
// with seed 36 the last two seed digits are 1 and 5, the first value is 1 + 6 = 7, and the check
// is 7 + 7*1 + 8*5 = 54, which is 23 modulo 31. The code reads 9222-2237S.
std::string encode(const BoardCode& code) {
    std::array<int, kCodeLength> values{};
    std::uint64_t seed = code.seed;
    for (int i = kSeedDigits; i >= 1; --i) {
        values[static_cast<std::size_t>(i)] = static_cast<int>(seed % kBase);
        seed /= kBase;
    }
    values[0] = mod(static_cast<int>(code.kind) + seedDigitSum(values));
    values[kCodeLength - 1] = checkOf(values);
    std::string out;
    for (int i = 0; i < kCodeLength; ++i) {
        if (i == 4) out += '-';
        out += kAlphabet[static_cast<std::size_t>(values[static_cast<std::size_t>(i)])];
    }
    return out;
}

std::string normalise(std::string_view typed) {
    std::string out;
    for (char c : typed) {
        if (c == ' ' || c == '\t' || c == '-' || c == '\r' || c == '\n') continue;
        // Other characters pass through unchanged, so that decode can report them.
        out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return out;
}

DecodeResult decode(std::string_view typed) {
    DecodeResult result;
    const std::string text = normalise(typed);
    if (text.empty()) {
        result.error = CodeError::Empty;
        return result;
    }
    if (static_cast<int>(text.size()) > kCodeLength) {
        result.error = CodeError::TooLong;
        return result;
    }
    // Tested before the short length, so a short text with a bad character reports the character.
    // It also ensures that no -1 enters the sums below.
    for (char c : text) {
        if (valueOf(c) < 0) {
            result.error = CodeError::BadCharacter;
            return result;
        }
    }
    if (static_cast<int>(text.size()) < kCodeLength) {
        result.error = CodeError::TooShort;
        return result;
    }
    std::array<int, kCodeLength> values{};
    for (int i = 0; i < kCodeLength; ++i) values[static_cast<std::size_t>(i)] = valueOf(text[static_cast<std::size_t>(i)]);
    if (checkOf(values) != values[kCodeLength - 1]) {
        result.error = CodeError::WrongCheck;
        return result;
    }
    std::uint64_t seed = 0;
    for (int i = 1; i <= kSeedDigits; ++i) seed = seed * kBase + static_cast<std::uint64_t>(values[static_cast<std::size_t>(i)]);
    // Seven digits reach past 32 bits; no code names a seed there, so several characters are wrong.
    if (seed > 0xFFFFFFFFULL) {
        result.error = CodeError::WrongCheck;
        return result;
    }
    // Takes the digit sum off again: with first value 7 and digits adding up to 6, the kind is 1.
    const int kind = mod(values[0] - seedDigitSum(values));
    if (!isKnownKind(kind)) {
        result.error = CodeError::NewerVersion;
        return result;
    }
    // The code is filled in only after every test has passed; with an error it keeps its defaults.
    result.code.kind = static_cast<BoardKind>(kind);
    result.code.seed = static_cast<std::uint32_t>(seed);
    return result;
}

const char* errorWordKey(CodeError error) {
    switch (error) {
        case CodeError::None: return "";
        case CodeError::Empty: return "codeEmpty";
        case CodeError::TooLong: return "codeTooLong";
        case CodeError::BadCharacter: return "codeBadChar";
        case CodeError::TooShort: return "codeTooShort";
        case CodeError::WrongCheck: return "codeTypo";
        case CodeError::NewerVersion: return "codeNewer";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

}  // namespace boardcode
