#pragma once
// Copy and paste. setText hands the text to the platform's clipboard when it has one (the
// desktop's, the browser's) and always keeps a copy, so a headless run reads back what was
// copied and its state dump shows it under "clipboard". In a browser getText may be answered
// again later: a field that pastes also listens for InputEvent::Paste (onPaste).
// Thread safety: main thread only.

#include <string>

namespace sf {

class Clipboard {
public:
    // True when the platform's clipboard took the text; the copy is kept either way.
    static bool setText(const std::string& text);
    // The platform's clipboard text when it has one, else the last text copied in this run.
    static std::string getText();
    // Forgets the kept copy (tests).
    static void reset();
};

}  // namespace sf
