/*
 * Runs a modal field for a board code. Typed text and pasted text both pass through typeText,
 * which filters it into m_typed; refreshField then redraws the field from that string, so the
 * labels never hold state of their own. submit decodes m_typed and either shows the reason it
 * failed or claims the start latch and starts the board. The keyboard listener and the text input
 * live from onEnter to onExit. Once the layer is closed or a game is starting, submit and close do
 * nothing.
 */
#include "game/frontend/code_entry_layer.h"

#include <nlohmann/json.hpp>

#include "engine/core/actions.h"
#include "engine/core/clipboard.h"
#include "engine/core/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/text_input.h"
#include "engine/input/touch_swallow.h"
#include "engine/render/label.h"
#include "engine/render/layer_color.h"
#include "engine/render/menu.h"
#include "engine/render/sprite.h"
#include "game/app/audio.h"
#include "game/data/board_code.h"
#include "game/data/word_list.h"
#include "game/frontend/board_start.h"
#include "game/frontend/touch_helpers.h"
#include "game/frontend/word_button.h"

namespace {

const sf::Color3B kMessageInk(125, 10, 30);

// The typed text as a code is shown: a dash after the fourth character.
std::string shownCode(const std::string& typed) {
    // The dash is for display only and never enters m_typed: nine characters ABCDEFGHI show as
    // ABCD-EFGHI, while four or fewer show unchanged.
    if (typed.size() <= 4) return typed;
    return typed.substr(0, 4) + "-" + typed.substr(4);
}

// A pasted share line ends with the code after its last " · ".
std::string codePartOf(const std::string& pasted) {
    const std::string dot = "\u00b7";
    const std::size_t at = pasted.rfind(dot);
    // size() counts bytes, so a mark of several bytes is skipped whole. The blank after it stays
    // in the result and is dropped by typeText. Text without the mark is taken as it is.
    return at == std::string::npos ? pasted : pasted.substr(at + dot.size());
}

}  // namespace

bool CodeEntryLayer::init() {
    if (!sf::Layer::init()) return false;
    const sf::Size size = sf::Director::getInstance()->getVisibleSize();
    addChild(sf::LayerColor::create(sf::Color4B(0, 0, 0, 150)), 0);

    sf::Sprite* panel = sf::Sprite::create("MainUi/Code/code_panel_bg.png");
    panel->setName("codePanel");
    panel->setPosition(size.width / 2.0f, size.height / 2.0f + 60.0f);
    addChild(panel, 1);
    const sf::Size p = panel->getContentSize();

    sf::Label* title = captionLabel(getWord("codeTitle"), 28);
    title->setName("codeTitle");
    title->setPosition(p.width / 2.0f, p.height - 32.0f);
    panel->addChild(title, 2);

    sf::Label* hint = inkLabel(getWord("codeHint"), 20, kPanelInk, false, p.width - 60.0f);
    hint->setName("codeHint");
    hint->setPosition(p.width / 2.0f, p.height - 105.0f);
    panel->addChild(hint, 2);

    sf::Sprite* field = sf::Sprite::create("MainUi/Code/code_field_bg.png");
    field->setName("codeField");
    field->setPosition(p.width / 2.0f, p.height - 185.0f);
    panel->addChild(field, 2);
    const sf::Size f = field->getContentSize();
    m_fieldLabel = inkLabel("", 34, sf::Color3B(255, 255, 255), true);
    m_fieldLabel->setName("codeText");
    m_fieldLabel->setPosition(f.width / 2.0f, f.height / 2.0f);
    field->addChild(m_fieldLabel, 1);
    m_placeholder = inkLabel(getWord("codePlaceholder"), 24, sf::Color3B(220, 216, 255));
    m_placeholder->setName("codePlaceholder");
    m_placeholder->setPosition(f.width / 2.0f, f.height / 2.0f);
    field->addChild(m_placeholder, 1);
    m_caret = inkLabel("|", 34, sf::Color3B(255, 255, 255), true);
    m_caret->setName("caret");
    // Anchored at its left edge, so the x that refreshField works out is where the caret begins.
    m_caret->setAnchorPoint(sf::Vec2(0.0f, 0.5f));
    field->addChild(m_caret, 1);
    m_caret->runAction(sf::RepeatForever::create(sf::Blink::create(1.0f, 1)));
    // A tap on the field brings the keyboard back (a phone may have hidden it).
    addTouchHandler(
        field, [field](sf::Touch* touch) { return touchHitsNode(field, touch); },
        [](sf::Touch*) { sf::TextInput::start(); });

    m_message = inkLabel("", 20, kMessageInk, true, p.width - 50.0f);
    m_message->setName("codeMessage");
    m_message->setPosition(p.width / 2.0f, p.height - 262.0f);
    panel->addChild(m_message, 2);

    auto* pasteItem = wordButton("MainUi/Code/code_btn_blue_normal.png", "MainUi/Code/code_btn_blue_click.png",
                                 getWord("codePaste"), 24, [this](sf::Ref*) { paste(); });
    pasteItem->setName("paste");
    pasteItem->setPosition(p.width / 2.0f - 100.0f, 70.0f);
    auto* playItem = wordButton("MainUi/Code/code_btn_green_normal.png", "MainUi/Code/code_btn_green_click.png",
                                getWord("codePlay"), 24, [this](sf::Ref*) { submit(); });
    playItem->setName("play");
    playItem->setPosition(p.width / 2.0f + 100.0f, 70.0f);
    auto* closeItem = sf::MenuItemImage::create("MainUi/common_btn_close_normal.png",
                                                "MainUi/common_btn_close_click.png", [this](sf::Ref*) { close(); });
    closeItem->setName("close");
    closeItem->setPosition(p.width - 34.0f, p.height - 32.0f);
    auto* menu = sf::Menu::create(pasteItem, playItem, closeItem);
    menu->setPosition(0, 0);
    panel->addChild(menu, 3);

    // Comes last because it uses the text label, the placeholder, the caret and the field they
    // hang on.
    refreshField();
    return true;
}

void CodeEntryLayer::onEnter() {
    sf::Layer::onEnter();
    sf::swallowAllTouches(this);
    m_keys = sf::EventListenerKeyboard::create();
    m_keys->onTextInput = [this](const std::string& text, sf::Event* event) {
        typeText(text);
        event->stopPropagation();
    };
    // A browser's clipboard answers Paste late; its text then replaces what Paste took.
    m_keys->onPaste = [this](const std::string& text, sf::Event* event) {
        // Cleared first, so the late text replaces the field instead of being added behind what
        // paste put there.
        m_typed.clear();
        typeText(codePartOf(text));
        event->stopPropagation();
    };
    // Every key press is stopped here, not only Erase and Enter, so that typing letters cannot set
    // off keys of the screens below.
    m_keys->onKeyPressed = [this](sf::KeyCode key, sf::Event* event) {
        if (key == sf::KeyCode::Erase) eraseLast();
        if (key == sf::KeyCode::Enter) submit();
        event->stopPropagation();
    };
    // Back closes this screen; no key reaches the title menu below while it is open.
    m_keys->onKeyReleased = [this](sf::KeyCode key, sf::Event* event) {
        // Stopped before close, because close removes the layer and with it this listener.
        event->stopPropagation();
        if (key == sf::KeyCode::Back) close();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_keys, this);
    sf::TextInput::start();
}

void CodeEntryLayer::onExit() {
    sf::TextInput::stop();
    // The listener's callbacks hold this layer, so it is taken out on exit; onEnter makes a new
    // one if the layer is shown again.
    if (m_keys) getEventDispatcher()->removeEventListener(m_keys);
    m_keys = nullptr;
    sf::Layer::onExit();
}

void CodeEntryLayer::describe(nlohmann::json& out) const {
    sf::Layer::describe(out);
    out["class"] = "CodeEntryLayer";
    out["typed"] = m_typed;
    out["message"] = m_messageText;
    out["textInput"] = sf::TextInput::isActive();
}

void CodeEntryLayer::typeText(const std::string& text) {
    for (char c : boardcode::normalise(text)) {
        // Multi-byte characters go in as one mark, so the message can name them as unknown.
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character whose first byte already gave
            // its mark. For é, the bytes C3 A9, C3 becomes '?' and A9 is skipped, so one mark
            // remains.
            if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
            c = '?';
        }
        // Drops control characters, such as a line break that came along with a paste.
        if (static_cast<unsigned char>(c) < 0x20) continue;
        // The field stops at kMaxTyped and the rest is dropped: of 15 usable characters the first
        // 12 stay.
        if (m_typed.size() >= kMaxTyped) break;
        m_typed += c;
    }
    // Any edit takes away the message about the previous attempt, which no longer fits the text.
    showMessage("");
    refreshField();
}

void CodeEntryLayer::eraseLast() {
    // One pop_back removes one whole character, since typeText lets only single-byte characters
    // into m_typed.
    if (!m_typed.empty()) m_typed.pop_back();
    showMessage("");
    refreshField();
}

void CodeEntryLayer::paste() {
    Audio::getInstance()->playButton();
    // Paste replaces the field even when the clipboard is empty; where the text arrives later,
    // onPaste fills it in.
    m_typed.clear();
    typeText(codePartOf(sf::Clipboard::getText()));
}

void CodeEntryLayer::submit() {
    if (m_closed || m_start.isStarting()) return;
    Audio::getInstance()->playButton();
    const boardcode::DecodeResult read = boardcode::decode(m_typed);
    if (read.error != boardcode::CodeError::None) {
        showMessage(getWord(boardcode::errorWordKey(read.error)));
        return;
    }
    // Claimed only after the code has decoded, so a wrong code leaves the latch free for another
    // try.
    if (!m_start.claim()) return;
    sf::TextInput::stop();
    startBoard(boardOfCode(read.code));
}

void CodeEntryLayer::close() {
    // A start already under way wins over Back and the close button, so the layer stays until the
    // scene is replaced.
    if (m_closed || m_start.isStarting()) return;
    m_closed = true;
    Audio::getInstance()->playButton();
    sf::TextInput::stop();
    // Last, because the removal may destroy this layer; no member may be touched after it.
    removeFromParentAndCleanup(true);
}

void CodeEntryLayer::refreshField() {
    m_fieldLabel->setString(shownCode(m_typed));
    m_placeholder->setVisible(m_typed.empty());
    const sf::Node* field = m_fieldLabel->getParent();
    const float textWidth = m_typed.empty() ? 0.0f : m_fieldLabel->getContentSize().width;
    // The text is centred, so its right end is half its width past the middle. In a field 300 wide
    // with text 100 wide the caret stands at 150 + 50 + 2 = 202. An empty field puts it at 24,
    // near the left edge.
    const float x = m_typed.empty() ? 24.0f : field->getContentSize().width / 2.0f + textWidth / 2.0f + 2.0f;
    m_caret->setPosition(x, field->getContentSize().height / 2.0f);
}

void CodeEntryLayer::showMessage(const std::string& text) {
    m_messageText = text;
    m_message->setString(text);
}
