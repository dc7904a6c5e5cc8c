// SDL events into engine input, without a window: letterbox mapping, keys and lifecycle.

#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/backend/sdl_events.h"

namespace sf {
namespace {

// A 600 x 600 window shows the 480 x 800 area at 0.75, with 120-unit bars left and right.
WindowMapping letterboxed() {
    WindowMapping map;
    // The smaller of 600 / 480 = 1.25 and 600 / 800 = 0.75, so the full height fits. The width
    // then takes 480 * 0.75 = 360 of the 600 points, and half of the remaining 240 gives offsetX.
    map.scale = 0.75f;
    map.offsetX = 120.0f;
    map.offsetY = 0.0f;
    map.designWidth = 480.0f;
    map.designHeight = 800.0f;
    return map;
}

// SDL_Event is a union, so the coordinates must go into the member that matches the type. The
// motion event's button mask stays 0 even for a drag, so a drag differs from a hover only by the
// press translated before it.
SDL_Event mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// The modifier field stays zero, which is KMOD_NONE; a test that needs Ctrl, Alt or Shift sets it
// on the returned event.
SDL_Event key(Uint32 type, SDL_Keycode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    return e;
}

// The queue is new on each call but the translator belongs to the caller, so a held button or lost
// focus carries over into the next run with the same translator.
std::vector<InputEvent> run(SdlEventTranslator& translator, const std::vector<SDL_Event>& events) {
    InputQueue queue;
    for (const SDL_Event& e : events) {
        // The 600 x 600 size must agree with letterboxed(). Finger positions arrive as fractions
        // of the window and need it to become window points.
        translator.translate(e, letterboxed(), 600.0f, 600.0f, queue);
    }
    return queue.takeAll();
}

TEST(SdlEvents, MouseBecomesATouchInDesignUnits) {
    SdlEventTranslator translator;
    // x = (195 - 120) / 0.75 = 100, and y is flipped: 800 - 450 / 0.75 = 200. The second point
    // gives (270 - 120) / 0.75 = 200 and 800 - 300 / 0.75 = 400.
    const auto events = run(translator, {mouse(SDL_MOUSEBUTTONDOWN, 195, 450), mouse(SDL_MOUSEMOTION, 270, 300),
                                         mouse(SDL_MOUSEBUTTONUP, 270, 300)});
    // A fatal check, because the loop below indexes three events.
    ASSERT_EQ(events.size(), 3u);
    // Inputs: window points. Expected: design points with the origin at the lower left.
    const struct {
        InputEvent::Type type;
        Vec2 at;
    } expected[] = {{InputEvent::Type::TouchDown, {100.0f, 200.0f}},
                    {InputEvent::Type::TouchMove, {200.0f, 400.0f}},
                    {InputEvent::Type::TouchUp, {200.0f, 400.0f}}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i].type, expected[i].type) << i;
        EXPECT_NEAR(events[i].location.x, expected[i].at.x, 0.01f) << i;
        EXPECT_NEAR(events[i].location.y, expected[i].at.y, 0.01f) << i;
    }
}

TEST(SdlEvents, PressOnTheBarsIsIgnoredButADragOffTheAreaStillEnds) {
    SdlEventTranslator translator;
    // x = 50 lies inside the left bar, which ends at 120. The press starts no touch, so its
    // release has nothing to end and the queue stays empty.
    EXPECT_TRUE(run(translator, {mouse(SDL_MOUSEBUTTONDOWN, 50, 300), mouse(SDL_MOUSEBUTTONUP, 50, 300)}).empty());
    // The press at x = 300 lands at design x = 240, inside the area. The same translator is used
    // again, so this also shows that the ignored press left nothing behind.
    const auto events = run(translator, {mouse(SDL_MOUSEBUTTONDOWN, 300, 300), mouse(SDL_MOUSEMOTION, 10, 300),
                                         mouse(SDL_MOUSEBUTTONUP, 10, 300)});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].type, InputEvent::Type::TouchUp);
    // The position is not clamped to the area: (10 - 120) / 0.75 is about -146.7.
    EXPECT_LT(events[2].location.x, 0.0f);
}

TEST(SdlEvents, FingersGetTheirOwnTouchIds) {
    SdlEventTranslator translator;
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 77;
    // SDL gives finger positions from 0 to 1, so 0.5 is window point 300 on both axes, which maps
    // to the design centre (240, 400).
    down.tfinger.x = 0.5f;
    down.tfinger.y = 0.5f;
    // Copying the press keeps the finger id and position, which lets the release be matched to it.
    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    const auto events = run(translator, {down, up});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NE(events[0].touchId, 0) << "0 is the mouse";
    EXPECT_EQ(events[0].touchId, events[1].touchId);
    EXPECT_NEAR(events[0].location.x, 240.0f, 0.01f);
    EXPECT_NEAR(events[0].location.y, 400.0f, 0.01f);
}

TEST(SdlEvents, BackKeysBecomeKeyCodeSix) {
    // Inputs: the desktop and Android back keys, and one that is not. Expected: key events.
    const struct {
        SDL_Keycode code;
        // Two means the press and the release both come through; zero means neither does.
        std::size_t events;
    } cases[] = {{SDLK_ESCAPE, 2}, {SDLK_BACKSPACE, 2}, {SDLK_AC_BACK, 2}, {SDLK_a, 0}};
    for (const auto& c : cases) {
        SdlEventTranslator translator;
        const auto events = run(translator, {key(SDL_KEYDOWN, c.code), key(SDL_KEYUP, c.code)});
        ASSERT_EQ(events.size(), c.events) << SDL_GetKeyName(c.code);
        for (const InputEvent& e : events) {
            EXPECT_EQ(e.key, KeyCode::Back);
            // Pins the number as well as the name, so reordering the enum fails here.
            EXPECT_EQ(static_cast<int>(e.key), 6);
        }
    }
}

TEST(SdlEvents, LifecycleNotices) {
    SdlEventTranslator translator;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    const auto events = run(translator, {background, foreground, quit});
    const std::vector<InputEvent::Type> expected = {InputEvent::Type::Background, InputEvent::Type::Foreground,
                                                    InputEvent::Type::Quit};
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].type, expected[i]) << i;
    }
}

// Only the kind of notice is filled in; the window id and the two data fields stay zero.
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Inputs: window notices in order. Expected: one FocusLost when the window stops having the
// player's attention (focus gone or minimised, whichever first) and one FocusGained when it has
// both back; repeats in between say nothing.
TEST(SdlEvents, FocusAndMinimiseGiveOneNoticeEachWay) {
    using T = InputEvent::Type;
    const struct {
        const char* name;
        std::vector<Uint8> notices;
        std::vector<T> expected;
    } cases[] = {
        {"focus out and back", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {T::FocusLost, T::FocusGained}},
        {"minimise and restore",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED},
         {T::FocusLost, T::FocusGained}},
        {"minimise takes the focus too",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
         {T::FocusLost, T::FocusGained}},
        {"restored but another window keeps the focus",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED},
         {T::FocusLost}},
        {"focus at start says nothing", {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_SHOWN}, {}},
    };
    for (const auto& c : cases) {
        // Each case starts from a window that counts as focused and not minimised, which is why a
        // first FOCUS_GAINED says nothing. In the third case FOCUS_LOST sends the one FocusLost,
        // MINIMIZED adds nothing, RESTORED is not enough while the focus is still away, and
        // FOCUS_GAINED completes the return.
        SdlEventTranslator translator;
        std::vector<SDL_Event> events;
        for (Uint8 n : c.notices) events.push_back(windowEvent(n));
        const auto got = run(translator, events);
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].type, c.expected[i]) << c.name << " " << i;
    }
}

TEST(SdlEvents, GameKeysAreBareLettersAndSpace) {
    const struct {
        SDL_Keycode code;
        // Shift leaves a letter key as it is, while Ctrl or Alt turns it into no event at all.
        // Escape stays the back key even with Ctrl held.
        Uint16 mod;
        KeyCode expected;
    } cases[] = {
        {SDLK_p, KMOD_NONE, KeyCode::P},      {SDLK_SPACE, KMOD_NONE, KeyCode::Space},
        {SDLK_m, KMOD_NONE, KeyCode::M},      {SDLK_m, KMOD_LSHIFT, KeyCode::M},
        {SDLK_m, KMOD_LCTRL, KeyCode::None},  {SDLK_p, KMOD_LALT, KeyCode::None},
        {SDLK_F11, KMOD_NONE, KeyCode::None}, {SDLK_RETURN, KMOD_LALT, KeyCode::None},
        {SDLK_ESCAPE, KMOD_LCTRL, KeyCode::Back},
    };
    for (const auto& c : cases) {
        SdlEventTranslator translator;
        SDL_Event down = key(SDL_KEYDOWN, c.code);
        down.key.keysym.mod = c.mod;
        SDL_Event up = key(SDL_KEYUP, c.code);
        up.key.keysym.mod = c.mod;
        const auto events = run(translator, {down, up});
        // None in the table stands for an empty queue, not for an event whose key is None, so
        // there is nothing to index below.
        if (c.expected == KeyCode::None) {
            EXPECT_TRUE(events.empty()) << SDL_GetKeyName(c.code) << " mod " << c.mod;
            continue;
        }
        ASSERT_EQ(events.size(), 2u) << SDL_GetKeyName(c.code);
        EXPECT_EQ(events[0].type, InputEvent::Type::KeyDown);
        EXPECT_EQ(events[1].type, InputEvent::Type::KeyUp);
        EXPECT_EQ(events[0].key, c.expected) << SDL_GetKeyName(c.code);
    }
}

TEST(SdlEvents, MotionWithNoButtonIsAHoverAndLeavingClearsIt) {
    SdlEventTranslator translator;
    // No button went down on this translator, so the motion becomes a Hover rather than a
    // TouchMove, with the same mapping as a touch: (195, 450) gives (100, 200).
    const auto events = run(translator, {mouse(SDL_MOUSEMOTION, 195, 450), windowEvent(SDL_WINDOWEVENT_LEAVE)});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEvent::Type::Hover);
    EXPECT_NEAR(events[0].location.x, 100.0f, 0.01f);
    EXPECT_NEAR(events[0].location.y, 200.0f, 0.01f);
    EXPECT_EQ(events[1].type, InputEvent::Type::Hover);
    // Leaving is sent as one more Hover whose x holds a marker instead of a position, hence the
    // exact comparison.
    EXPECT_EQ(events[1].location.x, InputEvent::kNoPointer);
}

}  // namespace
}  // namespace sf
