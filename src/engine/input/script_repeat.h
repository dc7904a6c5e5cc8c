#pragma once
// Unfolds the `repeat N as VAR [from A] ... end` blocks of an input script into plain lines, with
// every {EXPR} inside a block replaced by its value. Lines outside any block stay untouched.

#include <optional>
#include <string>
#include <vector>

#include "engine/input/script.h"

namespace sf {

struct ScriptLine {
    int line = 0;      // where the line (or the block it came from) stands in the file
    std::string text;  // comment already taken off
};

// On the first bad line returns nothing and fills error.
std::optional<std::vector<ScriptLine>> unfoldRepeats(const std::vector<ScriptLine>& lines, const std::string& file,
                                                     ScriptError& error);

}  // namespace sf
