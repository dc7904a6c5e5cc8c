#pragma once
// The input-script language of headless runs and journeys: one command a line, '#' starts a
// comment, blank lines are ignored.
//   tap X Y        finger down and up at design point (X, Y)        (one frame)
//   tap-node name=NAME | tap-node text="TEXT"
//                  a tap at the centre of the one visible node of the running scene with that
//                  name (or the label showing that text); none or several is an error (one frame)
//   down X Y | move X Y | up X Y                                    (one frame each)
//   point X Y      the pointer rests at (X, Y) with no button held   (one frame)
//   key K          a key pressed and released: back, p, space or m  (one frame);
//                  erase and enter are Backspace / Return of a text field
//   text "ABC"     types the text into the listening text field      (one frame)
//   focus out|in   the window loses / regains the player's focus     (one frame)
//   close          the window's close button                        (one frame)
//   wait S         S game seconds, in whole frames of 1/60 s (S >= 0)
//   frames N       N frames (N >= 0, an integer)
//   clock +S       moves the wall clock by S seconds (or back with -S)
//   dump FILE      writes the state dump as JSON
//   shot FILE      writes a screenshot PNG (relative to the shots folder when one is set)
//   shot FILE notext  the same frame with every text left out (what lies behind the text)
//   quit           ends the run
//   repeat N as VAR [from A] ... end
//                  the lines between, N times, with VAR = A, A+1, ... (A = 0 by default); inside,
//                  {EXPR} is replaced by the value of an integer expression of the loop variables
//                  (+ - * / % and brackets), {EXPR:0W} by it padded with zeros to W digits
// Parsing checks every line before anything runs; an error names the file and line.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/input/key_code.h"

namespace sf {

struct ScriptCommand {
    enum class Kind {
        Tap,
        TapNode,
        Down,
        Move,
        Up,
        Point,
        Key,
        Text,
        Focus,
        Close,
        Wait,
        Frames,
        Clock,
        Dump,
        Shot,
        Quit
    };

    Kind kind = Kind::Quit;
    int line = 0;
    Vec2 point;                   // tap, down, move, up, point
    long frames = 0;              // wait (converted), frames
    double seconds = 0.0;         // wait, clock
    std::string path;             // dump, shot
    std::string text;             // text; tap-node: the name or the label text looked for
    bool byText = false;          // tap-node: looks for a label's text rather than a node's name
    bool withText = true;         // shot
    KeyCode key = KeyCode::Back;  // key
    bool focusIn = false;         // focus
};

struct ScriptError {
    std::string file;
    int line = 0;
    std::string message;
    // "file:line: message" ("file: message" when no line applies)
    std::string toString() const;
};

struct Script {
    // The longest run a count of frames may ask for: a day of game time (a larger one is a typo).
    static constexpr long kMaxFrames = 86400L * 60L;
    // The most commands repeats may unfold to (more is a runaway loop, not a journey).
    static constexpr std::size_t kMaxCommands = 1000000;

    std::string file;
    std::vector<ScriptCommand> commands;

    // Parses the text; on the first bad line returns nothing and fills error. screen is the design
    // size the points must lie in (the program's, given before anything launches).
    static std::optional<Script> parse(const std::string& text, const std::string& file, const Size& screen,
                                       ScriptError& error);
    static std::optional<Script> load(const std::string& path, const Size& screen, ScriptError& error);
};

}  // namespace sf
