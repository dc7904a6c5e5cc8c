#pragma once
// The director owns the scene stack and drives one frame at a time: input, actions, updates and
// timers, the scene changes requested during the frame, then the autorelease drain.
// Scene changes (replace, push, pop) edit the stack at once but land at the end of the frame:
// only then does the old scene exit and the new one enter, so getRunningScene() names the same
// scene for the whole frame. Requests combine (pop, then replace: both scenes go); a second
// replace in the same frame is dropped.
// Thread safety: main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/types.h"

namespace sf {

class ActionManager;
class DrawList;
class EventDispatcher;
class InputQueue;
struct InputEvent;
class Platform;
class Scene;
class Scheduler;

class Director {
public:
    static Director* getInstance();

    // The first scene: enters at once. With a scene already running it acts as replaceScene.
    void runWithScene(Scene* scene);
    // Replaces the top of the stack. Only the first replace of a frame counts.
    void replaceScene(Scene* scene);
    // Builds the next scene only when this frame has not replaced one yet.
    void replaceScene(const std::function<Scene*()>& factory);
    // Freezes the running scene under the new one; popScene brings it back unchanged.
    void pushScene(Scene* scene);
    // Removes the top scene; with none left the run ends.
    void popScene();
    bool isSceneChangePending() const { return m_changePending; }

    // The scene that is entered and receiving frames.
    Scene* getRunningScene() const { return m_runningScene; }
    // Scenes on the stack, counting requests of this frame.
    std::size_t getSceneCount() const { return m_scenes.size(); }

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher.get(); }
    InputQueue* getInputQueue() const { return m_inputQueue.get(); }

    Size getVisibleSize() const { return m_designSize; }
    Vec2 getVisibleOrigin() const { return Vec2(); }
    Size getWinSize() const { return m_designSize; }
    void setDesignResolutionSize(const Size& size) { m_designSize = size; }

    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }

    // One frame of dt seconds. While the frame loop is stopped only lifecycle events are handled.
    void stepFrame(float dt);
    // Draws the running scene whole through the platform's renderer, if it has one, and presents
    // it, whatever changed (screenshots, tests).
    void drawScene();
    // Presents the running scene only when its picture differs from the frame last presented,
    // and then, where the platform can, only the part that differs. True when it presented.
    bool drawSceneIfChanged();
    // Frames presented so far, whole or in part.
    std::uint64_t getPresentedFrames() const { return m_presentedFrames; }
    // Real seconds from the next frame on during which stepping frames changes nothing: 0 while
    // anything runs every frame (an action, an update, an every-frame timer, input or a scene
    // change waiting), the time to the next timer otherwise, infinity when nothing is due at all
    // (frames stopped, game time paused, nothing scheduled).
    double secondsUntilDue() const;
    std::uint64_t getTotalFrames() const { return m_totalFrames; }
    // Game seconds stepped so far (not counting stopped or paused frames).
    double getGameTime() const { return m_gameTime; }

    // The frame loop (background): no input, updates, timers, actions or drawing while stopped.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_animating; }
    // Freezes game time (updates, timers, actions) while input and drawing go on.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    // Asks the run loop to finish.
    void end();
    bool isEnding() const { return m_ending; }

    // Something visible changed: the next frame must be drawn.
    static void markDirty() { s_dirty = true; }
    static bool isFrameDirty() { return s_dirty; }
    static void clearDirty() { s_dirty = false; }
    // What the output shows is no longer the frame last presented (a window resized, uncovered
    // or given a new renderer): the next frame is drawn and presented whole.
    static void markScreenLost() {
        s_dirty = true;
        s_screenLost = true;
    }

    void setPlatform(Platform* platform) { m_platform = platform; }
    Platform* getPlatform() const { return m_platform; }

    // Receives background, foreground and quit events (the application sets it).
    void setLifecycleHandler(std::function<void(const InputEvent&)> handler);
    // Runs at the end of a frame in which the scene shown changed, once the frame's pool freed
    // what the scenes left behind held: the moment to let go of pictures nothing shows any more.
    void setSceneChangeHandler(std::function<void()> handler) { m_sceneChangeHandler = std::move(handler); }

    // Tears every scene down, drops the background work, and empties scheduler, actions,
    // listeners, input and the pool: a fresh director for the next test or run.
    void reset();

private:
    Director();
    ~Director();

    void applySceneChange();
    void handleEvents();
    // Asks the listeners what the resting pointer is over and sets the cursor to match.
    void updatePointer();
    void releaseScenes();
    // Records the running scene into m_frame; false without a renderer.
    bool recordFrame();
    void presentWhole();
    // Draws and presents only `area` of m_frame, whose first `unchanged` calls are the shown
    // frame's too; false when the platform cannot.
    bool presentPart(const Rect& area, std::size_t unchanged);

    std::vector<Scene*> m_scenes;   // retained; back() runs from the end of the frame on
    std::vector<Scene*> m_leaving;  // retained; taken off the stack this frame
    Scene* m_runningScene = nullptr;
    bool m_changePending = false;
    bool m_replacedThisFrame = false;
    bool m_sceneChangedThisFrame = false;

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    std::unique_ptr<EventDispatcher> m_eventDispatcher;
    std::unique_ptr<InputQueue> m_inputQueue;
    std::function<void(const InputEvent&)> m_lifecycleHandler;
    std::function<void()> m_sceneChangeHandler;

    Platform* m_platform = nullptr;
    Size m_designSize;  // zero until the application sets its own
    double m_animationInterval = 1.0 / 60.0;
    std::uint64_t m_totalFrames = 0;
    double m_gameTime = 0.0;
    bool m_animating = true;
    bool m_paused = false;
    bool m_ending = false;

    Vec2 m_hoverPoint;
    bool m_hoverKnown = false;
    static constexpr std::uint64_t kHoverRefreshFrames = 10;

    // The frame being recorded and the one on screen.
    std::unique_ptr<DrawList> m_frame;
    std::unique_ptr<DrawList> m_shown;
    bool m_shownValid = false;
    std::uint64_t m_presentedFrames = 0;
    // The lower draws whose pixels the platform kept for parts redrawn again (m_keptCount calls).
    std::unique_ptr<DrawList> m_kept;
    std::size_t m_keptCount = 0;
    static constexpr float kKeptMargin = 16.0f;  // design units

    static inline bool s_dirty = true;
    static inline bool s_screenLost = true;
};

}  // namespace sf
