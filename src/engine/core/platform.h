#pragma once
// What the application loop needs from the machine it runs on: OS events turned into engine
// input, a renderer for the frame (or none), presenting, screenshots and quitting. A window
// backend and an offscreen (headless) backend implement it; NullPlatform draws nothing and is
// what logic tests and a build without a backend use.
// Thread safety: main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_clock.h"
#include "engine/core/renderer_mode.h"
#include "engine/core/types.h"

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
    // Around the drawing of part of a frame (a design-space area, drawn clipped to it) over the
    // frame last presented, which the output must still hold; only that part is presented.
    // False when this output cannot (it keeps no pixels between frames, or they are gone):
    // the frame is then drawn whole.
    virtual bool beginPartFrame(const Rect& area) {
        (void)area;
        return false;
    }
    virtual void endPartFrame() {}
    // Between the two: keeps the pixels drawn so far in the part begun (the part's lower draws),
    // or puts kept ones back over it so those draws need not be made again. False when this
    // output cannot, or when the kept pixels do not cover the part (or no longer fit the output).
    virtual bool keepPart() { return false; }
    virtual bool restorePart() { return false; }
    // Sleeps until `until` on `clock`, or less when input arrives first (pollEvents then has
    // it). Platforms that cannot wait for input just sleep.
    virtual void waitForInput(FrameClock& clock, FrameClock::TimePoint until) { clock.sleepUntil(until); }
    // Writes the last drawn frame as a PNG. On failure returns false and says why in `error`.
    virtual bool saveScreenshot(const std::string& path, std::string& error) = 0;
    // True when frames are stepped by the caller at a fixed rate (no window, no real-time pacing).
    virtual bool isHeadless() const = 0;
    // The run is ending: close the window, release the device.
    virtual void shutdown() {}

    // A text field starts or stops listening: a phone shows or hides its keyboard, a desktop
    // turns typed-text events on or off. Platforms without typing ignore it.
    virtual void setTextInputActive(bool active) { (void)active; }
    // The system clipboard. False / nothing when this platform has none; Clipboard (clipboard.h)
    // keeps its own copy either way. A browser reads its clipboard only asynchronously: there
    // getClipboardText answers with the text the page already knows and, when the read brings
    // another, delivers that one later as an InputEvent::Paste.
    virtual bool setClipboardText(const std::string& text) { (void)text; return false; }
    virtual std::optional<std::string> getClipboardText() { return std::nullopt; }
    // A pointing hand while the pointer rests over something tappable, else the arrow. Only a
    // desktop window has a pointer; the others ignore it.
    virtual void setHandCursor(bool) {}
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
    // Empty: the program's name.
    std::string title;
    // Zero: the director's design size.
    int width = 0;
    int height = 0;
    float zoom = 1.0f;
    // Window only: pictures the first screens show (resource names). Their decoding starts on the
    // texture cache's workers before the window opens, so it overlaps the display's start-up.
    std::vector<std::string> firstPictures;
    // Window only. fitToDisplay: open at the largest size of width:height that fits the usable
    // area of the display, centred (width, height and zoom then give only the shape).
    bool fitToDisplay = false;
    // A file that keeps the window's place, size and fullscreen state between runs; the window
    // comes back there when it still fits a display. Empty: nothing is kept.
    std::string windowStatePath;
    // A PNG (resource name or absolute path) shown as the window's icon; empty: none.
    std::string iconPath;
    // Window only: the renderer asked for on the command line and by the environment (the command
    // line wins); neither, or Auto: chosen from what the machine offers.
    std::optional<RendererMode> renderer;
    std::optional<RendererMode> rendererFromEnvironment;
};

// Backends define these. Until a backend is linked the defaults give a NullPlatform for headless
// runs and null for a window.
std::unique_ptr<Platform> createWindowPlatform(const PlatformConfig& config);
std::unique_ptr<Platform> createHeadlessPlatform(const PlatformConfig& config);

}  // namespace sf
