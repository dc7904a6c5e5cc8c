/*
 * Keeps one record of the last copied text and of whether the platform took it; setText writes it,
 * getText falls back on it, and the state dump reads it.
 */
#include "engine/core/clipboard.h"

#include <nlohmann/json.hpp>

#include "engine/core/director.h"
#include "engine/core/platform.h"
#include "engine/core/state_dump.h"

namespace sf {
namespace {

struct Kept {
    std::string text;
    bool system = false;  // the platform's clipboard took the last copy
};

Kept& kept() {
    static Kept value;
    return value;
}

Platform* platform() { return Director::getInstance()->getPlatform(); }

}  // namespace

bool Clipboard::setText(const std::string& text) {
    Kept& k = kept();
    k.text = text;
    Platform* p = platform();
    k.system = p != nullptr && p->setClipboardText(text);
    // The provider reads the record when the dump runs, so it shows the latest copy.
    StateDump::registerProvider("clipboard", [] {
        return nlohmann::json{{"text", kept().text}, {"system", kept().system}};
    });
    return k.system;
}

std::string Clipboard::getText() {
    if (Platform* p = platform()) {
        // An empty string still counts as the platform's answer; only a missing value falls
        // through.
        if (std::optional<std::string> text = p->getClipboardText()) return *text;
    }
    return kept().text;
}

void Clipboard::reset() {
    kept() = Kept{};
    StateDump::unregisterProvider("clipboard");
}

}  // namespace sf
