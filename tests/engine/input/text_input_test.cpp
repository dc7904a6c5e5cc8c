// Typing into a text field: the script's text and key commands, the keyboard listener's text
// callback through the one input queue, and TextInput telling the platform to show its keyboard.

#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "engine/core/platform.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/script.h"
#include "engine/input/script_runner.h"
#include "engine/input/text_input.h"

namespace sf {
namespace {

// The screen every script here is written for.
constexpr Size kScreen(480.0f, 800.0f);

// Inputs: a text line. Expected: the text typed, or the parse error.
TEST(TextScript, QuotedTextOrAClearError) {
    const struct {
        const char* line;
        const char* typed;     // null when the line is refused
        const char* message;
    } cases[] = {
        {"text \"K7QM-R2XFD\"", "K7QM-R2XFD", ""},
        {"  text   \"two words \"  ", "two words ", ""},
        {"text ABC", nullptr, "s:1: expected 'text \"TYPED\"' (one quoted text, no '\"' or '#' inside)"},
        {"text \"AB\" C", nullptr, "s:1: expected 'text \"TYPED\"' (one quoted text, no '\"' or '#' inside)"},
        {"text \"AB", nullptr, "s:1: expected 'text \"TYPED\"' (one quoted text, no '\"' or '#' inside)"},
        {"text \"\"", nullptr, "s:1: 'text' needs something to type"},
        {"key tab", nullptr, "s:1: unknown key 'tab' (back, erase, enter, p, space or m)"},
    };
    for (const auto& c : cases) {
        ScriptError error;
        const auto script = Script::parse(c.line, "s", kScreen, error);
        if (c.typed == nullptr) {
            EXPECT_FALSE(script) << c.line;
            EXPECT_EQ(error.toString(), c.message) << c.line;
            continue;
        }
        ASSERT_TRUE(script) << c.line << ": " << error.toString();
        ASSERT_EQ(script->commands.size(), 1u);
        EXPECT_EQ(script->commands[0].kind, ScriptCommand::Kind::Text);
        EXPECT_EQ(script->commands[0].text, c.typed);
    }
}

// Records what the engine asks of the platform's keyboard.
class TypingPlatform : public NullPlatform {
public:
    void setTextInputActive(bool active) override { calls.push_back(active); }
    std::vector<bool> calls;
};

class TextInputTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director->setPlatform(&platform);
    }
    void TearDown() override {
        TextInput::stop();
        director->setPlatform(nullptr);
        EngineTest::TearDown();
    }
    TypingPlatform platform;
};

TEST_F(TextInputTest, ScriptTextAndKeysReachTheKeyboardListenerOneFrameEach) {
    Node* field = Node::create();
    scene->addChild(field);
    std::string typed;
    std::vector<KeyCode> pressed;
    auto* keys = EventListenerKeyboard::create();
    keys->onTextInput = [&](const std::string& text, Event*) { typed += text; };
    keys->onKeyPressed = [&](KeyCode key, Event*) { pressed.push_back(key); };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, field);

    ScriptError error;
    auto script = Script::parse("text \"AB\"\ntext \"C\"\nkey erase\nkey enter\nkey back\n", "s", kScreen, error);
    ASSERT_TRUE(script) << error.toString();
    int stepped = 0;
    ScriptHost host;
    host.stepFrame = [&] {
        ++stepped;
        director->stepFrame(testing::kFrame);
    };
    ScriptRunner runner(std::move(*script), std::move(host));
    EXPECT_EQ(runner.run(), ScriptRunner::Outcome::Finished);
    EXPECT_EQ(typed, "ABC");
    EXPECT_EQ(pressed, (std::vector<KeyCode>{KeyCode::Erase, KeyCode::Enter, KeyCode::Back}));
    EXPECT_EQ(stepped, 5);
}

TEST_F(TextInputTest, StartAndStopTellThePlatformOnce) {
    EXPECT_FALSE(TextInput::isActive());
    TextInput::start();
    EXPECT_TRUE(TextInput::isActive());
    TextInput::stop();
    // A second stop has nothing to end.
    TextInput::stop();
    EXPECT_FALSE(TextInput::isActive());
    EXPECT_EQ(platform.calls, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace sf
