/*
 * Advances the game one frame at a time and decides how much of the picture to present. Scene
 * calls only edit the stack and set m_changePending; applySceneChange then does the leaving and
 * entering, before input and again after the timers. Each stack entry owns one reference, which
 * moves to m_leaving with the scene and is given back when the change lands. Drawing records the
 * scene into m_frame and compares it with m_shown, the list last presented, to present nothing, a
 * part or the whole.
 */
#include "engine/core/director.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <limits>
#include <utility>

#include "engine/core/action_manager.h"
#include "engine/core/background_work.h"
#include "engine/core/platform.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/input_queue.h"
#include "engine/render/draw_list.h"

namespace sf {

Director* Director::getInstance() {
    // Never destroyed: nodes freed late in process exit still reach it safely.
    static Director* instance = new Director();
    return instance;
}

// m_frame is recorded into, m_shown is what was last presented, and m_kept lists the lower draws
// whose pixels the platform holds.
Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_actionManager(std::make_unique<ActionManager>()),
      m_eventDispatcher(std::make_unique<EventDispatcher>()),
      m_inputQueue(std::make_unique<InputQueue>()),
      m_frame(std::make_unique<DrawList>()),
      m_shown(std::make_unique<DrawList>()),
      m_kept(std::make_unique<DrawList>()) {}

Director::~Director() = default;

// The first scene enters at once instead of waiting for a frame. Once there is a stack, a running
// scene or one still leaving, the call becomes a queued replace.
void Director::runWithScene(Scene* scene) {
    assert(scene && "runWithScene: null scene");
    if (!scene) return;
    if (!m_scenes.empty() || m_runningScene || !m_leaving.empty()) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    m_scenes.push_back(scene);
    m_runningScene = scene;
    scene->enterTree();
    scene->onEnterTransitionDidFinish();
    markDirty();
}

// Swaps only the top: with A below B, replacing by C leaves A below C. Until the change is
// applied, further replaces are ignored and their scenes are not retained.
void Director::replaceScene(Scene* scene) {
    assert(scene && "replaceScene: null scene");
    if (!scene || m_replacedThisFrame) return;
    m_replacedThisFrame = true;
    scene->retain();
    if (!m_scenes.empty()) {
        m_leaving.push_back(m_scenes.back());
        m_scenes.pop_back();
    }
    m_scenes.push_back(scene);
    m_changePending = true;
}

// The factory is not called when a replace is already waiting, so no scene is built just to be
// dropped.
void Director::replaceScene(const std::function<Scene*()>& factory) {
    if (m_replacedThisFrame || !factory) return;
    if (Scene* scene = factory()) replaceScene(scene);
}

// The scene below keeps its place and its reference; it exits the tree without cleanup, so a later
// pop can enter it again.
void Director::pushScene(Scene* scene) {
    assert(scene && "pushScene: null scene");
    if (!scene) return;
    scene->retain();
    m_scenes.push_back(scene);
    m_changePending = true;
}

void Director::popScene() {
    if (m_scenes.empty()) return;
    m_leaving.push_back(m_scenes.back());
    m_scenes.pop_back();
    m_changePending = true;
}

// Several changes in one frame collapse into one: if A and then B are pushed, only B enters. The
// flags and m_leaving are emptied before any scene callback runs, so a change asked for by a
// callback is queued for the next call.
void Director::applySceneChange() {
    if (!m_changePending) return;
    m_changePending = false;
    m_replacedThisFrame = false;
    m_sceneChangedThisFrame = true;
    Scene* target = m_scenes.empty() ? nullptr : m_scenes.back();
    std::vector<Scene*> leaving;
    leaving.swap(m_leaving);

    if (m_runningScene && m_runningScene != target && m_runningScene->isRunning()) {
        m_runningScene->onExitTransitionDidStart();
        m_runningScene->exitTree();
    }
    for (Scene* scene : leaving) {
        // A scene popped and pushed again in one frame stays.
        if (std::find(m_scenes.begin(), m_scenes.end(), scene) == m_scenes.end()) {
            if (scene->isRunning()) scene->exitTree();
            scene->cleanup();
        }
        // Freed with the frame's pool, after anything still holding it this frame.
        scene->autorelease();
    }
    m_runningScene = target;
    // A scene that was popped and pushed back is still running here and must not enter twice.
    if (target && !target->isRunning()) {
        target->enterTree();
        target->onEnterTransitionDidFinish();
    }
    if (!target) end();
    markDirty();
}

void Director::setLifecycleHandler(std::function<void(const InputEvent&)> handler) {
    m_lifecycleHandler = std::move(handler);
}

void Director::handleEvents() {
    for (const InputEvent& event : m_inputQueue->takeAll()) {
        if (event.isLifecycle()) {
            if (m_lifecycleHandler) {
                // An installed handler replaces all the defaults below; the director then neither
                // ends nor stops by itself.
                m_lifecycleHandler(event);
            } else if (event.type == InputEvent::Type::Quit) {
                end();
            } else if (event.type == InputEvent::Type::Background || event.type == InputEvent::Type::FocusLost) {
                stopAnimation();
            } else {
                startAnimation();
            }
            continue;
        }
        if (event.type == InputEvent::Type::Hover) {
            m_hoverPoint = event.location;
            m_hoverKnown = true;
        }
        // While stopped, input is taken off the queue and dropped, not saved for later; only the
        // hover position above is remembered.
        if (m_animating) m_eventDispatcher->dispatch(event);
        if (event.type == InputEvent::Type::Hover) updatePointer();
    }
}

void Director::updatePointer() {
    if (!m_hoverKnown || !m_animating) return;
    const bool overItem = m_eventDispatcher->dispatchHover(m_hoverPoint);
    if (m_platform) m_platform->setHandCursor(overItem);
    // Out of the window: everything has been told; nothing to look at again until it is back.
    if (m_hoverPoint.x == InputEvent::kNoPointer) m_hoverKnown = false;
}

// Pausing halts actions, timers and game time, while input, scene changes and the frame count go
// on. With a time scale of 2, a dt of 1/60 advances both actions and timers by 1/30.
void Director::stepFrame(float dt) {
    // A change asked for between frames (at launch, by a test) lands before this frame's input.
    applySceneChange();
    handleEvents();
    if (m_animating) {
        ++m_totalFrames;
        if (!m_paused) {
            const float scaled = dt * m_scheduler->getTimeScale();
            m_gameTime += scaled;
            m_actionManager->update(scaled);
            m_scheduler->update(scaled);
        }
        // Read before applySceneChange, which clears the flag.
        const bool changed = m_changePending;
        applySceneChange();
        // What lies under a resting pointer changes with the screen: look again now and then.
        if (m_hoverKnown && (changed || m_totalFrames % kHoverRefreshFrames == 0)) updatePointer();
    }
    AutoreleasePool::getInstance().drain();
    // Runs after the drain and at most once a frame, even when both applySceneChange calls did
    // something.
    if (std::exchange(m_sceneChangedThisFrame, false) && m_sceneChangeHandler) m_sceneChangeHandler();
}

bool Director::recordFrame() {
    Renderer* renderer = m_platform ? m_platform->getRenderer() : nullptr;
    if (!renderer) return false;
    m_frame->restart(*renderer, m_designSize);
    if (Scene* scene = getRunningScene()) scene->visit(*m_frame, AffineTransform::identity());
    m_frame->dropCovered();
    return true;
}

// Needs a platform with a renderer; callers get here only after recordFrame returned true.
void Director::presentWhole() {
    Renderer* renderer = m_platform->getRenderer();
    m_platform->beginFrame();
    m_frame->replay(*renderer);
    m_platform->endFrame();
    s_screenLost = false;
}

void Director::drawScene() {
    const bool recorded = recordFrame();
    clearDirty();
    if (!recorded) return;
    presentWhole();
    std::swap(m_frame, m_shown);
    m_shownValid = true;
    ++m_presentedFrames;
}

// Returns true only when something was presented. Otherwise m_shown stays as it is, so the next
// frame is still compared with what is on screen.
bool Director::drawSceneIfChanged() {
    const bool recorded = recordFrame();
    clearDirty();
    if (!recorded) return false;
    if (m_shownValid && !s_screenLost) {
        if (m_frame->sameAs(*m_shown)) return false;
        std::size_t unchanged = 0;
        const std::optional<Rect> area = m_frame->changedArea(*m_shown, &unchanged);
        // Changes that all lie outside what the output shows present nothing.
        if (area && area->size.width <= 0.0f && area->size.height <= 0.0f) return false;
        if (area && presentPart(*area, unchanged)) {
            std::swap(m_frame, m_shown);
            ++m_presentedFrames;
            return true;
        }
    }
    presentWhole();
    std::swap(m_frame, m_shown);
    m_shownValid = true;
    ++m_presentedFrames;
    return true;
}

// Returns false only when the platform refuses a part frame, before anything is drawn, so the
// caller can present the whole. With 10 draws of which the first 7 are unchanged, it draws those
// 7, keeps their pixels, then draws the last 3; a later frame with the same 7 restores them and
// replays from the eighth.
bool Director::presentPart(const Rect& area, std::size_t unchanged) {
    Renderer& renderer = *m_platform->getRenderer();
    // The same lower draws as when their pixels were kept: those pixels stand for them.
    if (m_keptCount > 0 && unchanged >= m_keptCount && m_frame->sameFirst(*m_kept, m_keptCount)) {
        if (!m_platform->beginPartFrame(area)) return false;
        if (m_platform->restorePart()) {
            m_frame->replay(renderer, &area, m_keptCount);
            m_platform->endPartFrame();
            return true;
        }
        // The part outgrew the kept pixels: drawn in full, and kept afresh next time.
        m_keptCount = 0;
        m_frame->replay(renderer, &area);
        m_platform->endPartFrame();
        return true;
    }
    // A part that changes is likely to change again (a pulse, a counter): its lower draws are
    // kept a little wider than it, so a part that grows a little still finds them.
    const float margin = std::max(kKeptMargin, 0.25f * std::max(area.size.width, area.size.height));
    // For a 100 by 40 area a quarter of the longer side is 25; unless kKeptMargin is larger, the
    // wide part is 150 by 90.
    const Rect wide(area.getMinX() - margin, area.getMinY() - margin, area.size.width + 2.0f * margin,
                    area.size.height + 2.0f * margin);
    if (!m_platform->beginPartFrame(wide)) return false;
    m_keptCount = 0;
    m_frame->replay(renderer, &wide, 0, unchanged);
    // Must sit between the two replays, while the part holds the lower draws alone.
    if (unchanged > 0 && m_frame->plainDrawsUpTo(unchanged) && m_platform->keepPart()) {
        m_kept->copyFirst(*m_frame, unchanged);
        m_keptCount = unchanged;
    }
    m_frame->replay(renderer, &wide, unchanged);
    m_platform->endPartFrame();
    return true;
}

// Zero means a frame is due now, infinity that no timer will bring one. A timer 2 game seconds
// away at a time scale of 0.5 is due in 4 real seconds.
double Director::secondsUntilDue() const {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    if (m_changePending || !m_inputQueue->empty()) return 0.0;
    if (!m_animating || m_paused) return kNever;
    if (m_actionManager->hasRunningActions()) return 0.0;
    const double scale = m_scheduler->getTimeScale();
    if (scale <= 0.0) return kNever;
    return m_scheduler->secondsUntilDue() / scale;
}

void Director::stopAnimation() {
    if (!m_animating) return;
    m_animating = false;
    // Touches are cancelled because their end events would not be dispatched while stopped.
    m_eventDispatcher->cancelAllTouches();
}

void Director::startAnimation() {
    if (m_animating) return;
    m_animating = true;
    markDirty();
}

void Director::pause() { m_paused = true; }
void Director::resume() { m_paused = false; }

void Director::end() { m_ending = true; }

// Leaving scenes go first, then the stack from the top down, each released directly instead of
// through the pool.
void Director::releaseScenes() {
    std::vector<Scene*> all;
    all.swap(m_leaving);
    all.insert(all.end(), m_scenes.rbegin(), m_scenes.rend());
    m_scenes.clear();
    m_runningScene = nullptr;
    m_changePending = false;
    m_replacedThisFrame = false;
    for (Scene* scene : all) {
        if (scene->isRunning()) scene->exitTree();
        scene->cleanup();
        scene->release();
    }
}

void Director::reset() {
    releaseScenes();
    // Work the torn-down screens asked for is dropped, and the worker joined, before the pool
    // frees what the jobs held.
    BackgroundWork::getInstance().shutdown();
    m_scheduler->clear();
    m_actionManager->clear();
    m_eventDispatcher->removeAllEventListeners();
    m_inputQueue->clear();
    AutoreleasePool::getInstance().drainAll();
    // Objects freed by the drain may have added timers or actions again, so both are cleared a
    // second time.
    m_scheduler->clear();
    m_actionManager->clear();
    m_scheduler->setTimeScale(1.0f);
    m_lifecycleHandler = nullptr;
    m_sceneChangeHandler = nullptr;
    m_sceneChangedThisFrame = false;
    m_platform = nullptr;
    m_designSize = Size();
    m_animationInterval = 1.0 / 60.0;
    m_totalFrames = 0;
    m_gameTime = 0.0;
    m_animating = true;
    m_paused = false;
    m_ending = false;
    m_hoverKnown = false;
    // The next draw is then a whole one, and no kept pixels are reused.
    m_shownValid = false;
    m_keptCount = 0;
    markScreenLost();
}

}  // namespace sf
