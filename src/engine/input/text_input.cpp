/*
 * Keeps one flag for whether text input is active and passes starts and stops on to the platform,
 * when there is one.
 */
#include "engine/input/text_input.h"

#include <atomic>

#include "engine/core/director.h"
#include "engine/core/platform.h"

namespace sf {
namespace {

std::atomic<bool> g_active{false};

void tellPlatform(bool active) {
    if (Platform* platform = Director::getInstance()->getPlatform()) platform->setTextInputActive(active);
}

}  // namespace

void TextInput::start() {
    g_active = true;
    tellPlatform(true);
}

void TextInput::stop() {
    // exchange reads and clears in one step, so a repeated stop tells the platform nothing.
    if (!g_active.exchange(false)) return;
    tellPlatform(false);
}

bool TextInput::isActive() { return g_active; }

}  // namespace sf
