// Typed text from SDL: it reaches the queue only while a text field listens, and then Backspace
// and Return become the field's erase and enter rather than the back key.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/backend/sdl_events.h"
#include "engine/input/text_input.h"

namespace sf {
namespace {

SDL_Event typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

SDL_Event keyDown(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    return e;
}

std::vector<InputEvent> translate(const std::vector<SDL_Event>& events) {
    SdlEventTranslator translator;
    InputQueue queue;
    for (const SDL_Event& e : events) translator.translate(e, WindowMapping{}, 480.0f, 800.0f, queue);
    return queue.takeAll();
}

class TypingEvents : public ::testing::Test {
protected:
    void TearDown() override { TextInput::stop(); }
};

TEST_F(TypingEvents, TextWaitsForAListeningField) {
    const std::vector<SDL_Event> input{typed("k7"), keyDown(SDLK_BACKSPACE), keyDown(SDLK_RETURN)};
    const auto idle = translate(input);
    ASSERT_EQ(idle.size(), 1u);
    EXPECT_EQ(idle[0].type, InputEvent::Type::KeyDown);
    EXPECT_EQ(idle[0].key, KeyCode::Back);

    TextInput::start();
    const auto typing = translate(input);
    ASSERT_EQ(typing.size(), 3u);
    EXPECT_EQ(typing[0].type, InputEvent::Type::TextInput);
    EXPECT_EQ(typing[0].text, "k7");
    EXPECT_EQ(typing[1].key, KeyCode::Erase);
    EXPECT_EQ(typing[2].key, KeyCode::Enter);
}

}  // namespace
}  // namespace sf
