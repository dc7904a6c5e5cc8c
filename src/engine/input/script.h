#pragma once
// The input-script language of headless runs and journeys: one command a line, '#' starts a
// comment, blank lines are ignored.
//   tap X Y        finger down and up at design point (X, Y)        (one frame)
//   down X Y | move X Y | up X Y                                    (one frame each)
//   key back       the back key pressed and released                (one frame)
//   wait S         S game seconds, in whole frames of 1/60 s (S >= 0)
//   frames N       N frames (N >= 0, an integer)
//   clock +S       moves the wall clock by S seconds (or back with -S)
//   dump FILE      writes the state dump as JSON
//   shot FILE      writes a screenshot PNG (relative to the shots folder when one is set)
//   shot FILE notext  the same frame with every text left out (what lies behind the text)
//   quit           ends the run
// Parsing checks every line before anything runs; an error names the file and line.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/types.h"

namespace sf {

struct ScriptCommand {
    enum class Kind { Tap, Down, Move, Up, KeyBack, Wait, Frames, Clock, Dump, Shot, Quit };

    Kind kind = Kind::Quit;
    int line = 0;
    Vec2 point;            // tap, down, move, up
    long frames = 0;       // wait (converted), frames
    double seconds = 0.0;  // wait, clock
    std::string path;      // dump, shot
    bool withText = true;  // shot
};

struct ScriptError {
    std::string file;
    int line = 0;
    std::string message;
    // "file:line: message" ("file: message" when no line applies)
    std::string toString() const;
};

struct Script {
    std::string file;
    std::vector<ScriptCommand> commands;

    // Parses the text; on the first bad line returns nothing and fills error.
    static std::optional<Script> parse(const std::string& text, const std::string& file, ScriptError& error);
    static std::optional<Script> load(const std::string& path, ScriptError& error);
};

}  // namespace sf
