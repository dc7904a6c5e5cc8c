#pragma once
// The application object: the game derives from it and fills in the launch and lifecycle steps.
// run() is the window loop: 60 frames a second, sleeping the rest of each frame and presenting
// only frames whose picture changed; while nothing moves it waits for input or for the next
// timer instead of waking every frame. Headless runs call launch() once and then stepFrame()
// per frame.
// A desktop window that loses focus is treated like the phone's background (frames stop) and
// also holds the music; the game may override the focus and terminate steps (defaults below).
// Thread safety: main thread only.

namespace sf {

class FrameClock;
class Platform;
struct InputEvent;

class Application {
public:
    static constexpr float kHeadlessFrame = 1.0f / 60.0f;

    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // After applicationDidEnterBackground when the desktop window lost focus or was minimised:
    // pauses the music if it plays (held until focus returns).
    virtual void applicationDidLoseFocus();
    // After applicationWillEnterForeground when focus came back: resumes the held music. A game
    // that shows its pause screen instead overrides this and keeps the music paused.
    virtual void applicationDidRegainFocus();
    // The player ends the app (window closed, or a quit request): the last moment to keep what is
    // in progress. Called once, before the run ends.
    virtual void applicationWillTerminate() {}

    // Hands the platform (if any) to the director and calls applicationDidFinishLaunching, which
    // creates a window platform itself when none was given.
    bool launch(Platform* platform);
    // One fixed frame (headless): poll events, step the director by dt, draw when the picture changed.
    void stepFrame(float dt = kHeadlessFrame);
    // Runs frames in real time until the director ends, then tears the scenes down and shuts the
    // platform; returns the process exit status.
    int run(Platform* platform);
    // The same on a given clock (tests move it by hand).
    int run(Platform* platform, FrameClock& clock);
    // Frames from the next one on that can be skipped while waiting: those before the one that
    // reaches a due time `seconds` away (at most a second's worth), frames being `interval` long.
    static long idleFrames(double seconds, double interval);

protected:
    // Resumes the music that focus loss paused, if any; later calls do nothing.
    void resumeHeldMusic();
    // The game took the held music over (its pause screen resumes it later).
    void keepMusicPaused() { m_musicHeld = false; }
    bool isMusicHeld() const { return m_musicHeld; }

private:
    void onLifecycleEvent(const InputEvent& event);
    bool shouldDraw() const;

    bool m_focusLost = false;
    bool m_musicHeld = false;
    bool m_terminating = false;
};

}  // namespace sf
