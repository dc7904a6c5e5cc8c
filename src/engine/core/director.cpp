#include "engine/core/director.h"

#include <cassert>
#include <cstdio>

#include "engine/core/action_manager.h"
#include "engine/core/platform.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/input_queue.h"

namespace sf {

Director* Director::getInstance() {
    // Never destroyed: nodes freed late in process exit still reach it safely.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()),
      m_actionManager(std::make_unique<ActionManager>()),
      m_eventDispatcher(std::make_unique<EventDispatcher>()),
      m_inputQueue(std::make_unique<InputQueue>()) {}

Director::~Director() = default;

Scene* Director::getRunningScene() const { return m_scenes.empty() ? nullptr : m_scenes.back(); }

bool Director::isSceneChangePending() const { return m_pendingChange != Change::None; }

void Director::runWithScene(Scene* scene) {
    assert(scene && "runWithScene: null scene");
    if (!scene) return;
    if (!m_scenes.empty() || isSceneChangePending()) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    m_scenes.push_back(scene);
    scene->enterTree();
    scene->onEnterTransitionDidFinish();
    markDirty();
}

void Director::replaceScene(Scene* scene) {
    assert(scene && "replaceScene: null scene");
    if (!scene || isSceneChangePending()) return;
    scene->retain();
    m_pendingScene = scene;
    m_pendingChange = Change::Replace;
}

void Director::replaceScene(const std::function<Scene*()>& factory) {
    if (isSceneChangePending() || !factory) return;
    if (Scene* scene = factory()) replaceScene(scene);
}

void Director::pushScene(Scene* scene) {
    assert(scene && "pushScene: null scene");
    if (!scene || isSceneChangePending()) return;
    scene->retain();
    m_pendingScene = scene;
    m_pendingChange = Change::Push;
}

void Director::popScene() {
    if (m_scenes.empty() || isSceneChangePending()) return;
    m_pendingChange = Change::Pop;
}

void Director::applySceneChange() {
    const Change change = m_pendingChange;
    Scene* next = m_pendingScene;
    m_pendingChange = Change::None;
    m_pendingScene = nullptr;
    if (change == Change::None) return;

    Scene* current = getRunningScene();
    if (current && current->isRunning()) {
        current->onExitTransitionDidStart();
        current->exitTree();
    }
    if (change == Change::Replace || change == Change::Pop) {
        if (current) {
            current->cleanup();
            m_scenes.pop_back();
            // Freed with the frame's pool, after anything still holding it this frame.
            current->autorelease();
        }
    }
    if (next) m_scenes.push_back(next);  // keeps the reference taken when it was requested
    if (Scene* top = getRunningScene()) {
        top->enterTree();
        top->onEnterTransitionDidFinish();
    } else {
        end();
    }
    markDirty();
}

void Director::setLifecycleHandler(std::function<void(const InputEvent&)> handler) {
    m_lifecycleHandler = std::move(handler);
}

void Director::handleEvents() {
    for (const InputEvent& event : m_inputQueue->takeAll()) {
        if (event.isLifecycle()) {
            if (m_lifecycleHandler) {
                m_lifecycleHandler(event);
            } else if (event.type == InputEvent::Type::Quit) {
                end();
            } else if (event.type == InputEvent::Type::Background) {
                stopAnimation();
            } else {
                startAnimation();
            }
            continue;
        }
        if (m_animating) m_eventDispatcher->dispatch(event);
    }
}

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
        applySceneChange();
    }
    AutoreleasePool::getInstance().drain();
}

void Director::drawScene() {
    Renderer* renderer = m_platform ? m_platform->getRenderer() : nullptr;
    if (!renderer) return;
    m_platform->beginFrame();
    if (Scene* scene = getRunningScene()) scene->visit(*renderer, AffineTransform::identity());
    m_platform->endFrame();
    clearDirty();
}

void Director::stopAnimation() {
    if (!m_animating) return;
    m_animating = false;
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

void Director::reset() {
    if (m_pendingScene) {
        m_pendingScene->release();
        m_pendingScene = nullptr;
    }
    m_pendingChange = Change::None;
    while (!m_scenes.empty()) {
        Scene* scene = m_scenes.back();
        if (scene->isRunning()) scene->exitTree();
        scene->cleanup();
        m_scenes.pop_back();
        scene->release();
    }
    m_scheduler->clear();
    m_actionManager->clear();
    m_eventDispatcher->removeAllEventListeners();
    m_inputQueue->clear();
    AutoreleasePool::getInstance().drainAll();
    m_scheduler->clear();
    m_actionManager->clear();
    m_scheduler->setTimeScale(1.0f);
    m_lifecycleHandler = nullptr;
    m_platform = nullptr;
    m_designSize = Size(480.0f, 800.0f);
    m_animationInterval = 1.0 / 60.0;
    m_totalFrames = 0;
    m_gameTime = 0.0;
    m_animating = true;
    m_paused = false;
    m_ending = false;
    markDirty();
}

}  // namespace sf
