#pragma once
// What the application loop needs from the machine it runs on: OS events turned into engine
// input, a renderer for the frame (or none), presenting, screenshots and quitting. A window
// backend and an offscreen (headless) backend implement it; NullPlatform draws nothing and is
// what logic tests and a build without a backend use.
// Thread safety: main thread only.

#include <memory>
#include <string>

namespace sf {

class InputQueue;
class Renderer;

class Platform {
public:
    virtual ~Platform() = default;

    // Moves pending OS events into the queue (touch points already in design units, origin lower left).
    virtual void pollEvents(InputQueue& queue) = 0;
    // The renderer of the coming frame; null when this platform does not draw.
    virtual Renderer* getRenderer() = 0;
    // Around the drawing of one frame: beginFrame clears, endFrame presents.
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
    // Writes the last drawn frame as a PNG. On failure returns false and says why in `error`.
    virtual bool saveScreenshot(const std::string& path, std::string& error) = 0;
    // True when frames are stepped by the caller at a fixed rate (no window, no real-time pacing).
    virtual bool isHeadless() const = 0;
    // The run is ending: close the window, release the device.
    virtual void shutdown() {}
    // A plain message the person at the screen must see before the program ends (a fault at
    // launch); returns when it is dismissed. Platforms without a screen show nothing.
    virtual void showMessage(const std::string& /*title*/, const std::string& /*text*/) {}
};

class NullPlatform : public Platform {
public:
    void pollEvents(InputQueue&) override {}
    Renderer* getRenderer() override { return nullptr; }
    void beginFrame() override {}
    void endFrame() override {}
    bool saveScreenshot(const std::string& path, std::string& error) override;
    bool isHeadless() const override { return true; }
};

struct PlatformConfig {
    std::string title = "Starfold";
    int width = 480;
    int height = 800;
    float zoom = 1.0f;
};

// Backends define these. Until a backend is linked the defaults give a NullPlatform for headless
// runs and null for a window.
std::unique_ptr<Platform> createWindowPlatform(const PlatformConfig& config);
std::unique_ptr<Platform> createHeadlessPlatform(const PlatformConfig& config);

}  // namespace sf
