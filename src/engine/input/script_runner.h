#pragma once
// Plays a parsed script against the engine: input goes through the director's input queue like
// real input, time passes by stepping frames through the host, dumps and screenshots are written
// on the spot. A command that cannot be carried out (an unwritable dump, a screenshot without a
// renderer) stops the run with "file:line: message" on stderr.
// Thread safety: main thread only.

#include <functional>
#include <string>

#include "engine/input/script.h"

namespace sf {

struct ScriptHost {
    // Steps one frame of 1/60 s (poll, update, draw).
    std::function<void()> stepFrame;
    // Draws the current picture and writes it as a PNG; false with a reason on failure.
    std::function<bool(const std::string& path, std::string& error)> screenshot;
    // The same without any text drawn; null when the host cannot.
    std::function<bool(const std::string& path, std::string& error)> screenshotWithoutText;
    // Folder for relative screenshot paths; empty = the working folder.
    std::string shotsDir;
};

class ScriptRunner {
public:
    enum class Outcome { Finished, Quit, Failed };

    ScriptRunner(Script script, ScriptHost host);

    // Runs every command in order (stopping early when the director ends the run).
    Outcome run();
    // After a failure: what went wrong, as "file:line: message".
    const std::string& getError() const { return m_error; }
    // Where a relative screenshot path lands.
    std::string resolveShotPath(const std::string& path) const;

private:
    bool execute(const ScriptCommand& command);
    void stepFrames(long count);

    Script m_script;
    ScriptHost m_host;
    std::string m_error;
    bool m_quit = false;
};

}  // namespace sf
