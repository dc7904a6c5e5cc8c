/*
 * Carries out script commands one by one. Input commands push events into the director's queue and
 * then step a frame, so that frame can pick them up; waits only step frames, while clock, dump,
 * shot and quit step none. execute returns false with a bare reason in m_error, and run turns it
 * into the located message and stops. The director's ending state is checked before each command
 * and each frame, so an ending run cuts short even a long wait.
 */
#include "engine/input/script_runner.h"

#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/state_dump.h"
#include "engine/input/input_queue.h"
#include "engine/input/node_search.h"

namespace sf {

ScriptRunner::ScriptRunner(Script script, ScriptHost host) : m_script(std::move(script)), m_host(std::move(host)) {}

// With shotsDir "out", a/b.png becomes out/a/b.png. Absolute paths, and every path when shotsDir
// is empty, come back unchanged.
std::string ScriptRunner::resolveShotPath(const std::string& path) const {
    const std::filesystem::path p(path);
    if (p.is_absolute() || m_host.shotsDir.empty()) return path;
    return (std::filesystem::path(m_host.shotsDir) / p).string();
}

void ScriptRunner::stepFrames(long count) {
    Director* director = Director::getInstance();
    for (long i = 0; i < count && !director->isEnding(); ++i) {
        if (m_host.stepFrame) m_host.stepFrame();
    }
}

std::optional<Vec2> ScriptRunner::nodeCentre(const NodeQuery& query) {
    const Director* director = Director::getInstance();
    const Scene* scene = director->getRunningScene();
    const std::vector<const Node*> found = scene ? findVisibleNodes(*scene, query) : std::vector<const Node*>();
    // A tap needs exactly one match, so that it cannot land on an arbitrary one of several.
    // Without a running scene the list is empty and reads as no match.
    if (found.size() != 1) {
        m_error = found.empty() ? "no visible node with " + query.describe()
                                : std::to_string(found.size()) + " visible nodes with " + query.describe();
        return std::nullopt;
    }
    const Rect box = found.front()->getScreenBox();
    const Vec2 centre(box.getMidX(), box.getMidY());
    const Size screen = director->getVisibleSize();
    // The edges count as on screen. On a screen 400 wide, a box from 390 to 420 has its centre at
    // 405 and is refused, although part of it shows.
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x > screen.width || centre.y > screen.height) {
        m_error = "the node with " + query.describe() + " is off the screen";
        return std::nullopt;
    }
    return centre;
}

ScriptRunner::Outcome ScriptRunner::run() {
    Director* director = Director::getInstance();
    for (const ScriptCommand& command : m_script.commands) {
        if (director->isEnding()) return Outcome::Quit;
        if (!execute(command)) {
            // m_error goes in as the bare reason and comes out with file and line. Code that sets
            // it during execute must leave the location out, or it would appear twice.
            m_error = ScriptError{m_script.file, command.line, m_error}.toString();
            return Outcome::Failed;
        }
        if (m_quit) return Outcome::Quit;
    }
    // The last command's own frames may have ended the run, which the check at the top of the loop
    // no longer sees.
    return director->isEnding() ? Outcome::Quit : Outcome::Finished;
}

bool ScriptRunner::execute(const ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    using Type = InputEvent::Type;
    InputQueue& queue = *Director::getInstance()->getInputQueue();
    switch (command.kind) {
        case Kind::Tap:
            queue.pushTap(command.point);
            stepFrames(1);
            return true;
        case Kind::TapNode: {
            // The node is looked up before the frame is stepped, so its position is the one the
            // previous commands left behind.
            const std::optional<Vec2> centre = nodeCentre(NodeQuery{command.byText, command.text});
            if (!centre) return false;
            queue.pushTap(*centre);
            stepFrames(1);
            return true;
        }
        case Kind::Down:
            queue.push(InputEvent::touch(Type::TouchDown, command.point));
            stepFrames(1);
            return true;
        case Kind::Move:
            queue.push(InputEvent::touch(Type::TouchMove, command.point));
            stepFrames(1);
            return true;
        case Kind::Up:
            queue.push(InputEvent::touch(Type::TouchUp, command.point));
            stepFrames(1);
            return true;
        case Kind::Point:
            queue.push(InputEvent::hover(command.point));
            stepFrames(1);
            return true;
        case Kind::Key:
            queue.pushKey(command.key);
            stepFrames(1);
            return true;
        case Kind::Focus:
            queue.push(InputEvent::of(command.focusIn ? Type::FocusGained : Type::FocusLost));
            stepFrames(1);
            return true;
        case Kind::Close:
            queue.push(InputEvent::of(Type::Quit));
            stepFrames(1);
            return true;
        case Kind::Text:
            queue.push(InputEvent::textInput(command.text));
            stepFrames(1);
            return true;
        case Kind::Wait:
        case Kind::Frames:
            stepFrames(command.frames);
            return true;
        case Kind::Clock:
            Clock::advance(command.seconds);
            return true;
        case Kind::Dump: {
            std::string error;
            if (StateDump::writeFile(command.path, error)) return true;
            m_error = error;
            return false;
        }
        case Kind::Shot: {
            const std::string path = resolveShotPath(command.path);
            // Passing ec keeps create_directories from throwing on a file system error; the
            // screenshot call is left to report that the file could not be written.
            std::error_code ec;
            if (const auto parent = std::filesystem::path(path).parent_path(); !parent.empty()) {
                std::filesystem::create_directories(parent, ec);
            }
            // Stands as the reason when the host gave no such function; a function that fails can
            // replace it with its own.
            std::string error = "screenshots are not available in this run";
            const auto& take = command.withText ? m_host.screenshot : m_host.screenshotWithoutText;
            if (take && take(path, error)) return true;
            m_error = error;
            return false;
        }
        case Kind::Quit:
            // Makes run report Quit right after this command, whatever the director's state.
            m_quit = true;
            Director::getInstance()->end();
            return true;
    }
    return true;
}

}  // namespace sf
