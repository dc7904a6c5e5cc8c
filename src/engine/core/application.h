#pragma once
// The application object: the game derives from it and fills in the launch and lifecycle steps.
// run() is the window loop (60 frames a second, sleeping the rest of each frame, drawing only
// frames whose picture changed); headless runs call launch() once and then stepFrame() per frame.
// Thread safety: main thread only.

namespace sf {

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

    // Hands the platform (if any) to the director and calls applicationDidFinishLaunching, which
    // creates a window platform itself when none was given.
    bool launch(Platform* platform);
    // One fixed frame (headless): poll events, step the director by dt, draw when the picture changed.
    void stepFrame(float dt = kHeadlessFrame);
    // Runs frames in real time until the director ends, then tears the scenes down and shuts the
    // platform; returns the process exit status.
    int run(Platform* platform);

private:
    void onLifecycleEvent(const InputEvent& event);

};

}  // namespace sf
