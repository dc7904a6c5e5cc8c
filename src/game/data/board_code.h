#pragma once
// Board codes: a short text that names one starting board, so a player can send a friend the
// exact board they played. A code holds the kind of board (classic, daily) and the 32-bit seed
// its pieces were dealt from, in nine characters of an alphabet without look-alikes (no 0, 1,
// I, L or O), the last one a check character that catches any single mistyped character and any
// two neighbours swapped. It is shown as "XXXX-XXXXX"; typing ignores case, spaces and dashes.
// Thread safety: pure functions.

#include <cstdint>
#include <string>
#include <string_view>

namespace boardcode {

// The kinds of board a code can name. A code of a kind this version does not know is refused
// as coming from a newer version.
enum class BoardKind : int { Classic = 1, Daily = 2 };

inline constexpr int kCodeLength = 9;
// The characters a code is written in; their index is their value.
inline constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

struct BoardCode {
    BoardKind kind = BoardKind::Classic;
    std::uint32_t seed = 0;
    friend bool operator==(const BoardCode&, const BoardCode&) = default;
};

enum class CodeError {
    None,
    Empty,         // nothing typed
    TooLong,       // more than nine characters
    BadCharacter,  // a character that no code uses
    TooShort,      // fewer than nine characters
    WrongCheck,    // a character mistyped (the check does not match, or no seed fits)
    NewerVersion,  // a well-formed code of a kind this version does not know
};

struct DecodeResult {
    CodeError error = CodeError::None;
    BoardCode code;
};

// The code of a board, as shown ("XXXX-XXXXX").
std::string encode(const BoardCode& code);
// The code as typed: upper case, without blanks and dashes.
std::string normalise(std::string_view typed);
// Reads a typed code; the first fault found, in the order of CodeError, is the error.
DecodeResult decode(std::string_view typed);
// The word-list key of the message for an error ("" for None).
const char* errorWordKey(CodeError error);

}  // namespace boardcode
