// Typed board codes are outside input: any bytes are refused with a reason or read as a board
// whose own code reads back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/data/board_code.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string typed(reinterpret_cast<const char*>(data), size);
    const boardcode::DecodeResult read = boardcode::decode(typed);
    if (read.error == boardcode::CodeError::None) {
        if (boardcode::normalise(boardcode::encode(read.code)) != boardcode::normalise(typed)) std::abort();
    } else if (*boardcode::errorWordKey(read.error) == '\0') {
        std::abort();
    }
    return 0;
}
