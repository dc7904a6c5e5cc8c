/*
 * Reads an input script into a list of checked commands, or stops at the first error with the
 * file, the line and the reason. Loading reads the whole file and hands its text to the parser,
 * which cuts comments, drops blank lines, unfolds repeats and turns what remains into one command
 * per line. Lines are numbered before any is dropped, so that messages point at the written
 * script. Verbs with plain arguments work on words split at blanks, while quoted text and node
 * targets are read from the raw line, where blanks count.
 */
#include "engine/input/script.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <version>

#include "engine/input/script_repeat.h"

namespace sf {
namespace {

// A script that waits longer than a day of game time is almost certainly a typo.
constexpr double kMaxWaitSeconds = 86400.0;
// A clock move beyond a century tests nothing a century cannot, and keeps dates in range.
constexpr double kMaxClockShiftSeconds = 100.0 * 365.25 * 86400.0;

// A run of blanks separates like a single one, and the carriage return of a CRLF line is
// whitespace too, so neither ends up in a word.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

std::optional<double> parseNumber(const std::string& text) {
    double value = 0.0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars refuses a leading plus, which clock shifts such as +3600 are written with, so it
    // is skipped first.
    if (begin != end && *begin == '+') ++begin;
#if defined(__cpp_lib_to_chars)
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be used up, so "1.5s" fails at the s. from_chars also reads "inf" and
    // "nan"; the isfinite test keeps them out, and the range checks of the callers rely on that.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
#else
    // The browser build's standard library parses only integers with from_chars; strtod is held
    // to the same plain decimal form.
    const std::string plain(begin, end);
    // strtod would also take leading blanks, hexadecimal, "inf" and "nan"; the character filter
    // refuses them before it runs.
    if (plain.empty() || plain.find_first_not_of("0123456789.eE+-") != std::string::npos) return std::nullopt;
    char* stop = nullptr;
    value = std::strtod(plain.c_str(), &stop);
    // A number too large for double comes back from strtod as infinity, so isfinite catches
    // overflow here, where the other branch gets it from ec.
    if (stop != plain.c_str() + plain.size() || !std::isfinite(value)) return std::nullopt;
#endif
    return value;
}

// A design length as a script writer reads it: 480, not 480.000000.
std::string lengthText(float length) {
    std::ostringstream out;
    out << length;
    return out.str();
}

// Unlike parseNumber this takes no plus sign and no fraction: "3.5" stops at the dot and fails.
// Negative counts pass, so the caller has to check the sign.
std::optional<long> parseCount(const std::string& text) {
    long value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The text between the quotes of `text "..."`: nothing but blanks around it.
std::optional<std::string> quotedText(const std::string& line) {
    const std::size_t verb = line.find("text");
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    // A single quote mark is found by both searches, so close == open means that the closing one
    // is missing.
    if (verb == std::string::npos || open == std::string::npos || close == open) return std::nullopt;
    if (line.find_first_not_of(" \t", verb + 4) != open) return std::nullopt;
    // The carriage return is allowed here because getline leaves it at the end of a CRLF line.
    if (line.find_first_not_of(" \t\r", close + 1) != std::string::npos) return std::nullopt;
    return line.substr(open + 1, close - open - 1);
}

// What `tap-node` looks for: name=NAME (no blanks) or text="TEXT" (no '"' inside).
std::optional<std::pair<bool, std::string>> nodeTarget(const std::string& line) {
    const std::size_t verb = line.find("tap-node");
    const std::size_t start = line.find_first_not_of(" \t", verb + 8);
    const std::size_t last = line.find_last_not_of(" \t\r");
    // At least one blank must follow the verb. In a bare "tap-node" from a CRLF file, the carriage
    // return itself sits at verb + 8 and is refused here.
    if (start == std::string::npos || start == verb + 8) return std::nullopt;
    const std::string target = line.substr(start, last + 1 - start);
    if (target.rfind("name=", 0) == 0) {
        const std::string name = target.substr(5);
        // A blank inside the name fails instead of cutting it short, so "name=a b" does not
        // quietly look for "a".
        if (name.empty() || name.find_first_of(" \t\"") != std::string::npos) return std::nullopt;
        return std::make_pair(false, name);
    }
    // The prefix with its quote takes 6 characters and the closing quote 1, so a size above 7
    // means at least one character between them. For text="OK" the size is 9 and the substring is
    // the 2 characters from index 6.
    if (target.rfind("text=\"", 0) == 0 && target.size() > 7 && target.back() == '"') {
        const std::string text = target.substr(6, target.size() - 7);
        if (text.find('"') != std::string::npos) return std::nullopt;
        return std::make_pair(true, text);
    }
    return std::nullopt;
}

}  // namespace

std::string ScriptError::toString() const {
    if (line <= 0) return file + ": " + message;
    return file + ":" + std::to_string(line) + ": " + message;
}

std::optional<Script> Script::parse(const std::string& text, const std::string& file, const Size& screen,
                                    ScriptError& error) {
    Script script;
    script.file = file;
    std::istringstream in(text);
    std::vector<ScriptLine> written;
    std::string rawLine;
    for (int n = 1; std::getline(in, rawLine); ++n) {
        // The cut takes no notice of quotes: text "a#b" becomes text "a, and quotedText then
        // refuses it for its lone quote.
        if (const auto hash = rawLine.find('#'); hash != std::string::npos) rawLine.erase(hash);
        if (rawLine.find_first_not_of(" \t\r") != std::string::npos) written.push_back({n, rawLine});
    }
    // Repeats are unfolded before any verb is read, so the loop below sees plain lines and checks
    // each one it is given.
    const std::optional<std::vector<ScriptLine>> lines = unfoldRepeats(written, file, error);
    if (!lines) return std::nullopt;
    int lineNo = 0;
    // Captures lineNo by reference, so a message carries the line the loop is at when it fails.
    // The returned nullopt converts to parse's own result.
    auto fail = [&](const std::string& message) {
        error = ScriptError{file, lineNo, message};
        return std::nullopt;
    };
    for (const ScriptLine& line : *lines) {
        lineNo = line.line;
        const std::string& raw = line.text;
        const std::vector<std::string> words = splitWords(raw);
        if (words.empty()) continue;
        const std::string& verb = words[0];
        const std::size_t args = words.size() - 1;
        ScriptCommand command;
        command.line = lineNo;

        // Counts the words after the verb. It returns a bool rather than nullopt because the
        // caller has to go on when the count is right.
        auto expectArgs = [&](std::size_t n, const char* usage) -> bool {
            if (args == n) return true;
            error = ScriptError{file, lineNo, std::string("expected '") + usage + "'"};
            return false;
        };

        if (verb == "tap" || verb == "down" || verb == "move" || verb == "up" || verb == "point") {
            const std::string usage = verb + " X Y";
            if (!expectArgs(2, usage.c_str())) return std::nullopt;
            const auto x = parseNumber(words[1]);
            const auto y = parseNumber(words[2]);
            if (!x || !y) return fail("'" + verb + "' needs two numbers, got '" + words[1] + " " + words[2] + "'");
            // Both edges belong to the screen: at a width of 480, x = 480 passes and 480.5 does
            // not. The check also covers move and up, so a drag cannot leave the screen.
            if (*x < 0.0 || *x > screen.width || *y < 0.0 || *y > screen.height) {
                return fail("point (" + words[1] + ", " + words[2] + ") is off the " + lengthText(screen.width) +
                            " x " + lengthText(screen.height) + " screen");
            }
            // Up is the fallback, so a verb added to the condition above needs its own case here
            // or it would turn into a release.
            command.kind = verb == "tap"     ? ScriptCommand::Kind::Tap
                           : verb == "down"  ? ScriptCommand::Kind::Down
                           : verb == "move"  ? ScriptCommand::Kind::Move
                           : verb == "point" ? ScriptCommand::Kind::Point
                                             : ScriptCommand::Kind::Up;
            command.point = Vec2(static_cast<float>(*x), static_cast<float>(*y));
        } else if (verb == "tap-node") {
            // Uses the raw line because splitting into words would break a label text at its
            // blanks.
            const auto target = nodeTarget(raw);
            if (!target) return fail("expected 'tap-node name=NAME' or 'tap-node text=\"TEXT\"'");
            command.kind = ScriptCommand::Kind::TapNode;
            command.byText = target->first;
            command.text = target->second;
        } else if (verb == "key") {
            if (!expectArgs(1, "key back|erase|enter|p|space|m")) return std::nullopt;
            const std::string& name = words[1];
            if (name == "back") {
                command.key = KeyCode::Back;
            } else if (name == "erase") {
                command.key = KeyCode::Erase;
            } else if (name == "enter") {
                command.key = KeyCode::Enter;
            } else if (name == "p") {
                command.key = KeyCode::P;
            } else if (name == "space") {
                command.key = KeyCode::Space;
            } else if (name == "m") {
                command.key = KeyCode::M;
            } else {
                return fail("unknown key '" + name + "' (back, erase, enter, p, space or m)");
            }
            command.kind = ScriptCommand::Kind::Key;
        } else if (verb == "text") {
            const std::optional<std::string> typed = quotedText(raw);
            if (!typed) return fail("expected 'text \"TYPED\"' (one quoted text, no '\"' or '#' inside)");
            if (typed->empty()) return fail("'text' needs something to type");
            command.kind = ScriptCommand::Kind::Text;
            command.text = *typed;
        } else if (verb == "focus") {
            if (!expectArgs(1, "focus out|in")) return std::nullopt;
            if (words[1] != "out" && words[1] != "in") return fail("'focus' needs out or in, got '" + words[1] + "'");
            command.kind = ScriptCommand::Kind::Focus;
            command.focusIn = words[1] == "in";
        } else if (verb == "close") {
            if (!expectArgs(0, "close")) return std::nullopt;
            command.kind = ScriptCommand::Kind::Close;
        } else if (verb == "wait") {
            if (!expectArgs(1, "wait SECONDS")) return std::nullopt;
            const auto s = parseNumber(words[1]);
            if (!s) return fail("'wait' needs a number of seconds, got '" + words[1] + "'");
            if (*s < 0.0) return fail("'wait' cannot go back in time (" + words[1] + ")");
            if (*s > kMaxWaitSeconds) return fail("'wait' of " + words[1] + " s is longer than a day");
            command.kind = ScriptCommand::Kind::Wait;
            command.seconds = *s;
            // Waits become whole frames at 60 per second, rounded to the nearest: 0.5 s gives 30
            // frames, 0.01 s gives 1 (from 0.6) and 0.008 s gives 0 (from 0.48). The limit of a
            // day keeps the product at 5,184,000 at most, well within a long.
            command.frames = std::lround(*s * 60.0);
        } else if (verb == "frames") {
            if (!expectArgs(1, "frames N")) return std::nullopt;
            const auto n = parseCount(words[1]);
            if (!n || *n < 0) return fail("'frames' needs a whole number >= 0, got '" + words[1] + "'");
            if (*n > Script::kMaxFrames) return fail("'frames " + words[1] + "' is longer than a day");
            command.kind = ScriptCommand::Kind::Frames;
            command.frames = *n;
        } else if (verb == "clock") {
            if (!expectArgs(1, "clock +SECONDS")) return std::nullopt;
            const auto s = parseNumber(words[1]);
            if (!s) return fail("'clock' needs signed seconds like +3600 or -60, got '" + words[1] + "'");
            // The absolute value limits shifts in both directions. A number without a sign is
            // accepted as a forward shift.
            if (std::fabs(*s) > kMaxClockShiftSeconds)
                return fail("'clock " + words[1] + "' moves the clock more than 100 years");
            command.kind = ScriptCommand::Kind::Clock;
            command.seconds = *s;
        } else if (verb == "dump") {
            if (!expectArgs(1, "dump FILE")) return std::nullopt;
            command.kind = ScriptCommand::Kind::Dump;
            command.path = words[1];
        } else if (verb == "shot") {
            // Only an exact "notext" as second argument turns the text off. With any other second
            // word withText stays true, one argument is expected, two are counted, and the usage
            // error follows.
            command.withText = !(args == 2 && words[2] == "notext");
            if (!expectArgs(command.withText ? 1 : 2, "shot FILE [notext]")) return std::nullopt;
            command.kind = ScriptCommand::Kind::Shot;
            command.path = words[1];
        } else if (verb == "quit") {
            if (!expectArgs(0, "quit")) return std::nullopt;
            command.kind = ScriptCommand::Kind::Quit;
        } else {
            return fail("unknown command '" + verb + "'");
        }
        // Reached only when the line passed its checks; a failing line returns earlier, so a
        // script with some commands missing is never handed out.
        script.commands.push_back(std::move(command));
    }
    return script;
}

std::optional<Script> Script::load(const std::string& path, const Size& screen, ScriptError& error) {
    // A folder opens like a file on Linux and reads as empty: it would run nothing, silently.
    std::error_code ec;
    // The error_code overloads report a missing or unreachable path as false instead of throwing,
    // so it ends in the ordinary script error.
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = ScriptError{
            path, 0, std::filesystem::is_directory(path, ec) ? "is a folder, not a script" : "cannot open the script"};
        return std::nullopt;
    }
    // Binary mode keeps carriage returns on every platform; the parser treats them as blanks. A
    // regular file can still fail to open, for example for lack of permission, hence the second
    // check.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = ScriptError{path, 0, "cannot open the script"};
        return std::nullopt;
    }
    std::ostringstream text;
    // For an empty file this insertion sets failbit on text, not on file, and the string handed to
    // parse is simply empty.
    text << file.rdbuf();
    if (file.bad()) {
        error = ScriptError{path, 0, "cannot read the script"};
        return std::nullopt;
    }
    return parse(text.str(), path, screen, error);
}

}  // namespace sf
