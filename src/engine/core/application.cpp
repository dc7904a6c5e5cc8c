#include "engine/core/application.h"

#include <cassert>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/frame_clock.h"
#include "engine/core/platform.h"
#include "engine/input/input_queue.h"

namespace sf {
namespace {

Application* g_application = nullptr;

// Frames of logic to catch up after a stall before dropping the rest of the backlog.
constexpr int kMaxCatchUpFrames = 5;

}  // namespace

Application::Application() {
    assert(!g_application && "only one Application may exist");
    g_application = this;
}

Application::~Application() {
    if (g_application == this) g_application = nullptr;
}

Application* Application::getInstance() { return g_application; }

bool Application::launch(Platform* platform) {
    Director* director = Director::getInstance();
    if (platform) director->setPlatform(platform);
    director->setLifecycleHandler([this](const InputEvent& event) { onLifecycleEvent(event); });
    return applicationDidFinishLaunching();
}

void Application::onLifecycleEvent(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::Background: applicationDidEnterBackground(); break;
        case InputEvent::Type::Foreground: applicationWillEnterForeground(); break;
        case InputEvent::Type::FocusLost:
            if (!m_focusLost) {
                m_focusLost = true;
                applicationDidEnterBackground();
                applicationDidLoseFocus();
            }
            break;
        case InputEvent::Type::FocusGained:
            if (m_focusLost) {
                m_focusLost = false;
                applicationWillEnterForeground();
                applicationDidRegainFocus();
            }
            break;
        case InputEvent::Type::Quit:
            if (!m_terminating) {
                m_terminating = true;
                applicationWillTerminate();
            }
            Director::getInstance()->end();
            break;
        default: break;
    }
}

void Application::applicationDidLoseFocus() {
    AudioEngine& audio = AudioEngine::getInstance();
    if (!m_musicHeld && audio.isMusicPlaying()) {
        m_musicHeld = true;
        audio.pauseMusic();
    }
}

void Application::applicationDidRegainFocus() { resumeHeldMusic(); }

void Application::resumeHeldMusic() {
    if (!m_musicHeld) return;
    m_musicHeld = false;
    AudioEngine::getInstance().resumeMusic();
}

void Application::stepFrame(float dt) {
    Director* director = Director::getInstance();
    Platform* platform = director->getPlatform();
    if (platform) platform->pollEvents(*director->getInputQueue());
    director->stepFrame(dt);
    // Headless runs draw only when a screenshot asks for the picture: nobody looks in between,
    // and long scripted games then cost logic time alone.
    if (platform && platform->isHeadless()) return;
    if (shouldDraw()) director->drawSceneIfChanged();
}

bool Application::shouldDraw() const {
    // A desktop window without focus may still be in view: an uncovered part is drawn again.
    // A phone in the background has nothing to draw on.
    const Director* director = Director::getInstance();
    return Director::isFrameDirty() && (director->isAnimating() || m_focusLost);
}

int Application::run(Platform* platform) { return run(platform, steadyFrameClock()); }

int Application::run(Platform* platform, FrameClock& clock) {
    if (!launch(platform)) return 1;
    Director* director = Director::getInstance();
    auto next = clock.now();
    while (!director->isEnding()) {
        const auto interval = std::chrono::duration<double>(director->getAnimationInterval());
        const auto frame = std::chrono::duration_cast<FrameClock::TimePoint::duration>(interval);
        // Fixed logic steps; after a long stall only a few are caught up.
        int steps = 0;
        const auto now = clock.now();
        while (next <= now && steps < kMaxCatchUpFrames) {
            Director* d = director;
            Platform* p = d->getPlatform();
            if (p) p->pollEvents(*d->getInputQueue());
            d->stepFrame(static_cast<float>(interval.count()));
            next += frame;
            ++steps;
        }
        if (next <= now) next = now + frame;
        if (shouldDraw()) director->drawSceneIfChanged();
        Platform* p = director->getPlatform();
        const long idle = idleFrames(director->secondsUntilDue(), interval.count());
        if (idle == 0 || p == nullptr || director->isEnding()) {
            clock.sleepUntil(next);
            continue;
        }
        // Nothing moves before the frame that is due: wait for it or for input, then step the
        // frames that were skipped (they change nothing, so nothing is lost by not drawing them)
        // and go on in step with the clock from there.
        p->waitForInput(clock, next + frame * idle);
        const auto woke = clock.now();
        // The frame nearest the wake-up is left to the loop, which hands it the input.
        for (long i = 0; i < idle && next + frame <= woke; ++i) {
            director->stepFrame(static_cast<float>(interval.count()));
            next += frame;
        }
        if (woke < next) clock.sleepUntil(next);
    }
    // Scenes go before the platform: their textures belong to its renderer.
    Platform* used = director->getPlatform();
    director->reset();
    if (used) used->shutdown();
    return 0;
}

long Application::idleFrames(double seconds, double interval) {
    if (!(seconds > 0.0) || interval <= 0.0) return 0;
    // With nothing due the loop still looks up now and then.
    constexpr double kLongestWait = 1.0;
    const double wait = std::min(seconds, kLongestWait);
    // The frame that reaches the due time does the work; the ones before it are idle.
    const double frames = std::ceil(wait / interval - 1e-9) - 1.0;
    return frames > 0.0 ? static_cast<long>(frames) : 0;
}

}  // namespace sf
