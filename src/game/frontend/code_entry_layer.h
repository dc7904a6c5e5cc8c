#pragma once
// CodeEntryLayer: the title menu's "Enter code" screen. A text field takes a board code (typed on
// the desktop's keyboard, a phone's on-screen keyboard, or pasted); Play starts that exact board,
// and a code that cannot be read says why under the field and starts nothing. Back or the close
// button returns to the title menu. Added to the front-end scene at z 100 with tag kTag; modal.
// Main thread only.

#include <string>

#include "engine/core/scene.h"
#include "game/frontend/game_start.h"

namespace sf {
class EventListenerKeyboard;
class Label;
class Node;
}  // namespace sf

class CodeEntryLayer : public sf::Layer {
public:
    static constexpr int kTag = 1017;
    // Characters the field holds at most (a code has nine; more shows the too-long message).
    static constexpr std::size_t kMaxTyped = 12;

    SF_CREATE_FUNC(CodeEntryLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void describe(nlohmann::json& out) const override;

    // Text typed into the field: letters are upper-cased, blanks and dashes dropped.
    void typeText(const std::string& text);
    void eraseLast();
    void paste();
    // Play: starts the board of the code, or shows why it cannot.
    void submit();
    void close();

    const std::string& getTyped() const { return m_typed; }
    const std::string& getMessage() const { return m_messageText; }

protected:
    CodeEntryLayer() = default;

private:
    void refreshField();
    void showMessage(const std::string& text);

    std::string m_typed;
    std::string m_messageText;
    sf::Label* m_fieldLabel = nullptr;
    sf::Label* m_placeholder = nullptr;
    sf::Node* m_caret = nullptr;
    sf::Label* m_message = nullptr;
    sf::EventListenerKeyboard* m_keys = nullptr;
    GameStartLatch m_start;
    bool m_closed = false;
};
