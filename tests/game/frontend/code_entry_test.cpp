// The code-entry screen over the title menu: it takes typed text through the keyboard listener,
// keeps the field to a bounded length, answers Back itself (the title menu's exit prompt stays
// shut), and stops typing when it goes.

#include "game/frontend/code_entry_layer.h"

#include "engine/input/text_input.h"
#include "game/frontend/board_menu_buttons.h"
#include "menu_fixture.h"

namespace {

using frontend_test::FrontEndTest;

class CodeEntryTest : public FrontEndTest {
protected:
    CodeEntryLayer* open() {
        menu = bootToTitle();
        openCodeEntry();
        frames(1);
        return entry();
    }
    CodeEntryLayer* entry() {
        return g_pSceneMainMenu ? dynamic_cast<CodeEntryLayer*>(g_pSceneMainMenu->getChildByTag(CodeEntryLayer::kTag))
                                : nullptr;
    }
    void type(const std::string& text) {
        director->getInputQueue()->push(sf::InputEvent::textInput(text));
        frames(1);
    }
    MenuLayer* menu = nullptr;
};

TEST_F(CodeEntryTest, TypedTextIsUpperCasedWithoutBlanksAndBounded) {
    CodeEntryLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(sf::TextInput::isActive());
    type("k7 qm-");
    EXPECT_EQ(layer->getTyped(), "K7QM");
    type("r2xfd2345678");
    EXPECT_EQ(layer->getTyped().size(), CodeEntryLayer::kMaxTyped);
    key(sf::KeyCode::Erase);
    EXPECT_EQ(layer->getTyped().size(), CodeEntryLayer::kMaxTyped - 1);
    // A letter from outside the alphabet's script stays one mark, and the message names the fault.
    layer->eraseLast();
    type("\xc3\xa9");
    key(sf::KeyCode::Enter);
    EXPECT_EQ(layer->getMessage(), "too long: a board code has 9 characters");
    // Typing again clears the message.
    type("A");
    EXPECT_EQ(layer->getMessage(), "");
}

// A browser's clipboard answers after Paste was tapped: its text replaces what the field held,
// and of a share line only the code at its end is taken.
TEST_F(CodeEntryTest, ALatePasteReplacesTheFieldWithTheCodeOfTheShareLine) {
    CodeEntryLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    type("AB");
    director->getInputQueue()->push(
        sf::InputEvent::paste("Starfold 2026-12-30 \u00b7 4 550 \u00b7 1 left \u00b7 k7qm-r2xfd"));
    frames(1);
    EXPECT_EQ(layer->getTyped(), "K7QMR2XFD");
    EXPECT_EQ(layer->getMessage(), "");
}

TEST_F(CodeEntryTest, OpeningTwiceKeepsOneScreenAndBackClosesOnlyIt) {
    ASSERT_NE(open(), nullptr);
    openCodeEntry();
    frames(1);
    EXPECT_EQ(count<CodeEntryLayer>(g_pSceneMainMenu), 1);
    key(sf::KeyCode::Back);
    frames(1);
    EXPECT_EQ(entry(), nullptr);
    EXPECT_FALSE(sf::TextInput::isActive());
    // The key went no further: the title menu opened no exit prompt.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getTipLayer(), nullptr);
    // Without the screen, Back reaches the title menu again.
    key(sf::KeyCode::Back);
    EXPECT_NE(menu->getTipLayer(), nullptr);
}

}  // namespace
