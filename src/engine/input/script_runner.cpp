#include "engine/input/script_runner.h"

#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/director.h"
#include "engine/core/state_dump.h"
#include "engine/input/input_queue.h"

namespace sf {

ScriptRunner::ScriptRunner(Script script, ScriptHost host) : m_script(std::move(script)), m_host(std::move(host)) {}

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

ScriptRunner::Outcome ScriptRunner::run() {
    Director* director = Director::getInstance();
    for (const ScriptCommand& command : m_script.commands) {
        if (director->isEnding()) return Outcome::Quit;
        if (!execute(command)) {
            m_error = ScriptError{m_script.file, command.line, m_error}.toString();
            return Outcome::Failed;
        }
        if (m_quit) return Outcome::Quit;
    }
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
        case Kind::KeyBack:
            queue.pushKey(KeyCode::Back);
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
            std::error_code ec;
            if (const auto parent = std::filesystem::path(path).parent_path(); !parent.empty()) {
                std::filesystem::create_directories(parent, ec);
            }
            std::string error = "screenshots are not available in this run";
            const auto& take = command.withText ? m_host.screenshot : m_host.screenshotWithoutText;
            if (take && take(path, error)) return true;
            m_error = error;
            return false;
        }
        case Kind::Quit:
            m_quit = true;
            Director::getInstance()->end();
            return true;
    }
    return true;
}

}  // namespace sf
