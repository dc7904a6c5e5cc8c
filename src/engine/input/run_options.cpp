/*
 * Turns the argument list into options in one pass from left to right, or fails at the first bad
 * argument with a reason and no partial result. Options with a value share a lambda that moves the
 * loop index, and numbers and names are checked as they are read. The program's description
 * decides whether --start exists, for parsing and usage alike. An option given twice keeps its
 * last value, and --help and --version only set a flag, so the arguments after them are still
 * checked.
 */
#include "engine/input/run_options.h"

#include <algorithm>
#include <charconv>

#include "engine/input/script.h"

namespace sf {
namespace {

// Accepts only a complete decimal integer: from_chars takes a minus sign but no plus and no
// leading blank. A number too large for long sets ec, and "12x" leaves ptr at the x, so both give
// nothing rather than a clipped or partial value.
std::optional<long> parseLong(const std::string& text) {
    long value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// "a", "a or b", "a, b or c"
std::string oneOf(const std::vector<std::string>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The separator goes in front of value i, so only the last value gets " or "; with two
        // values there is no comma.
        if (i > 0) text += i + 1 == values.size() ? " or " : ", ";
        text += values[i];
    }
    return text;
}

std::string alternatives(const std::vector<std::string>& values) {
    std::string text;
    // The bar is added only once text holds something, giving "a|b|c" without a leading bar.
    for (const std::string& value : values) text += (text.empty() ? "" : "|") + value;
    return text;
}

}  // namespace

std::optional<RunOptions> RunOptions::parse(const std::vector<std::string>& args, const Program& program,
                                            std::string& error) {
    RunOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop's own
        // increment steps past it. For "--seed 7" at i = 0, i becomes 1 and the loop goes on at 2.
        // A missing or empty value fails, but one that begins with dashes is taken as it stands.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
        } else if (arg == "--res-dir") {
            if (!value(options.resDir)) return std::nullopt;
        } else if (arg == "--script") {
            if (!value(options.scriptPath)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshotPath)) return std::nullopt;
        } else if (arg == "--shots-dir") {
            if (!value(options.shotsDir)) return std::nullopt;
        } else if (arg == "--start" && !program.startModes.empty()) {
            // Without start modes this condition is false, so --start ends in the unknown option
            // branch, in step with the usage text, which then leaves it out.
            if (!value(options.startMode)) return std::nullopt;
            const auto& modes = program.startModes;
            if (std::find(modes.begin(), modes.end(), options.startMode) == modes.end()) {
                error = "--start needs " + oneOf(modes) + ", got '" + options.startMode + "'";
                return std::nullopt;
            }
        } else if (arg == "--renderer") {
            if (!value(text)) return std::nullopt;
            options.renderer = parseRendererMode(text);
            // An empty optional also means that the option was not given, so a bad name has to
            // stop here or it would pass for no choice at all.
            if (!options.renderer) {
                error = "--renderer needs auto, software or accelerated, got '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(text)) return std::nullopt;
            options.seed = parseLong(text);
            if (!options.seed) {
                error = "--seed needs an integer, got '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--frames") {
            if (!value(text)) return std::nullopt;
            options.frames = parseLong(text);
            // parseLong lets negative numbers through because a seed may be negative, so the sign
            // is checked here. Zero is allowed.
            if (!options.frames || *options.frames < 0) {
                error = "--frames needs a whole number >= 0, got '" + text + "'";
                return std::nullopt;
            }
            // Exactly kMaxFrames still passes; the usage text prints the same constant.
            if (*options.frames > Script::kMaxFrames) {
                error =
                    "--frames " + text + " is longer than a day (at most " + std::to_string(Script::kMaxFrames) + ")";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

std::string RunOptions::usage(const std::string& command, const Program& program) {
    // Guards both the synopsis entry and the help line of --start, so they appear or vanish
    // together.
    const bool starts = !program.startModes.empty();
    return "usage: " + command +
           " [--headless] [--data-dir DIR] [--res-dir DIR] [--seed N] [--script FILE]\n"
           "       [--frames N] [--screenshot FILE] [--shots-dir DIR]" +
           (starts ? " [--start " + alternatives(program.startModes) + "]" : "") +
           "\n"
           "       [--renderer auto|software|accelerated] [--version] [--help]\n"
           "  --headless         no window; frames are stepped at a fixed 1/60 s\n"
           "  --data-dir DIR     folder of the save file (default: the user's data folder)\n"
           "  --res-dir DIR      resource folder (default: beside the program)\n"
           "  --seed N           every random seeding point seeds from N\n"
           "  --script FILE      play an input script (tap, key, wait, clock, dump, shot, quit)\n"
           "  --frames N         frames to run after the script (headless) or before quitting\n"
           "                     (at most a day: " +
           std::to_string(Script::kMaxFrames) +
           ")\n"
           "  --screenshot FILE  write the last frame as a PNG at the end of the run\n"
           "  --shots-dir DIR    folder for the script's relative screenshot paths\n"
           "  --renderer MODE    a window's renderer: auto (from what the machine offers: the\n"
           "                     accelerated one on a real GPU, else software), software or\n"
           "                     accelerated\n" +
           (starts ? "  --start MODE       " + program.startHelp + "\n" : "") +
           "  --version          print the version and stop\n"
           "  --help             print this and stop\n"
           "In a window: Escape goes back, P or Space pauses a game, M switches the sound,\n"
           "F11 or Alt+Enter switches fullscreen.\n";
}

std::string RunOptions::versionLine(const Program& program) { return program.name + " " + program.version; }

}  // namespace sf
