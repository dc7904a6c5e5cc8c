// Typing and the clipboard in the browser. SDL's own browser text input shows no phone keyboard,
// so the page gets an invisible <input> that is focused while a text field listens; what the
// player types into it reaches the game through the input queue as on the desktop (TextInput
// events, KeyCode::Erase and KeyCode::Enter, Escape as the back key).
// - The input keeps a filler of no-break spaces before the caret that stands for the field's
//   text: a Backspace then always has something to delete, even on phone keyboards that send
//   no key event for it. Each change of the input's value is compared with the last one and
//   sent as erases plus typed text, which also follows a phone keyboard's word composition;
//   the filler is put back once no word is being composed.
// - Keys typed into the input stop there: SDL listens on the window, and seeing them too would
//   type every letter twice. Keys typed while the input is not focused (a desktop player
//   clicked elsewhere) reach SDL and are typed through it as on the desktop. (The release of an
//   Enter or Escape the input took may reach SDL once the field has gone; SDL drops the release
//   of a key it never saw pressed.)
// - iOS shows a keyboard only for a focus inside a touch handler: a touch on the canvas while a
//   field listens focuses the input again.
// - Copy: navigator.clipboard.writeText, else a selected <textarea> and execCommand('copy')
//   (pages not served over https have no navigator.clipboard).
// - Paste: browsers read their clipboard only asynchronously (and may ask the player first).
//   The page keeps the last text it knows (the game's own last copy, a paste into the input);
//   getClipboardText answers with it and starts a read, and a different text read arrives as
//   an InputEvent::Paste. A paste into the input (Ctrl+V) is an InputEvent::Paste as well.
// Limits: one field at a time; no composition preview in the game's field; a denied read leaves
// the known text (one warning on the console). Depends on: emscripten, engine input queue.

#ifdef __EMSCRIPTEN__

#include "engine/backend/sdl_web_typing.h"

#include <emscripten.h>

#include <cstddef>
#include <string>

#include "engine/core/director.h"
#include "engine/input/input_queue.h"
#include "engine/input/text_input.h"

EM_JS(void, sfWebTypingInstall, (), {
    if (Module.starfoldTyping) return;
    var filler = String.fromCharCode(160).repeat(8);
    var input = document.createElement('input');
    input.type = 'text';
    input.id = 'starfold-typing';
    input.setAttribute('aria-label', 'Text field of the game');
    input.setAttribute('autocapitalize', 'characters');
    input.setAttribute('autocomplete', 'off');
    input.setAttribute('autocorrect', 'off');
    input.setAttribute('spellcheck', 'false');
    input.setAttribute('inputmode', 'text');
    input.setAttribute('enterkeyhint', 'go');
    // At the viewport's corner (focusing it has nothing to scroll to), 16 px text (iOS zooms into
    // smaller), and not to be seen or touched.
    input.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;margin:0;padding:0;border:0;' +
        'opacity:0;font-size:16px;color:transparent;background:transparent;caret-color:transparent;' +
        'outline:none;pointer-events:none';
    document.body.appendChild(input);

    var typing = Module.starfoldTyping = {input: input, listening: false, composing: false, last: filler, known: null};
    // Text for the game goes through a buffer the module owns.
    typing.send = function(call, text) {
        var size = lengthBytesUTF8(text) + 1;
        stringToUTF8(text, Module._starfold_text_buffer(size), size);
        call();
    };
    function refill() {
        input.value = filler;
        typing.last = filler;
        try { input.setSelectionRange(filler.length, filler.length); } catch (e) { /* not focused */ }
    }
    typing.refill = refill;
    function changed() {
        var now = input.value;
        var was = typing.last;
        var same = 0;
        while (same < now.length && same < was.length && now.charCodeAt(same) === was.charCodeAt(same)) same++;
        // Never split a surrogate pair between kept and changed.
        var lead = same > 0 ? now.charCodeAt(same - 1) : 0;
        if (lead >= 0xD800 && lead <= 0xDBFF) same--;
        var erased = Array.from(was.slice(same)).length;
        var added = now.slice(same);
        typing.last = now;
        for (var i = 0; i < erased; i++) Module._starfold_typed_key(0);
        if (added) typing.send(Module._starfold_typed_text, added);
        if (!typing.composing) refill();
    }
    input.addEventListener('input', changed);
    input.addEventListener('compositionstart', function() { typing.composing = true; });
    input.addEventListener('compositionend', function() { typing.composing = false; changed(); });
    input.addEventListener('keydown', function(e) {
        e.stopPropagation();
        if (e.isComposing || e.keyCode === 229) return;
        var key = e.key || "";
        if (key === 'Enter') {
            e.preventDefault();
            Module._starfold_typed_key(1);
        } else if (key === 'Escape') {
            e.preventDefault();
            Module._starfold_back_key();
        } else if (key === 'Tab' || key.indexOf('Arrow') === 0 || key === 'Home' || key === 'End' ||
                   key === 'PageUp' || key === 'PageDown') {
            // The game's field has no caret to move, and Tab would take the focus away.
            e.preventDefault();
        }
    });
    input.addEventListener('keyup', function(e) { e.stopPropagation(); });
    input.addEventListener('keypress', function(e) { e.stopPropagation(); });
    input.addEventListener('paste', function(e) {
        e.preventDefault();
        var text = e.clipboardData ? e.clipboardData.getData('text') : "";
        typing.known = text;
        typing.send(Module._starfold_pasted_text, text);
    });
    function refocus() {
        if (typing.listening && document.activeElement !== input) input.focus({preventScroll: true});
    }
    Module.canvas.addEventListener('touchend', refocus);
    Module.canvas.addEventListener('mouseup', refocus);
});

EM_JS(void, sfWebTypingSet, (int active), {
    var typing = Module.starfoldTyping;
    if (!typing) return;
    var input = typing.input;
    typing.listening = active !== 0;
    typing.composing = false;
    typing.refill();
    if (document.activeElement === input) input.blur();
    // Blurred and focused again: a phone shows a keyboard the player had put away.
    if (typing.listening) {
        input.focus({preventScroll: true});
        typing.refill();
    }
});

EM_JS(int, sfWebCopy, (const char* utf8), {
    var typing = Module.starfoldTyping;
    var text = UTF8ToString(utf8);
    if (typing) typing.known = text;
    function byCommand() {
        var area = document.createElement('textarea');
        area.value = text;
        area.setAttribute('readonly', "");
        area.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;font-size:16px';
        document.body.appendChild(area);
        area.select();
        var done = false;
        try { done = document.execCommand('copy'); } catch (e) { done = false; }
        document.body.removeChild(area);
        if (typing && typing.listening) typing.input.focus({preventScroll: true});
        return done;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(text).catch(function(err) {
            if (!byCommand()) console.warn('starfold: the clipboard refused the text (' + (err && err.name) + ')');
        });
        return 1;
    }
    return byCommand() ? 1 : 0;
});

// The known text's length in UTF-8 bytes, or -1 when the page knows none; a read starts.
EM_JS(int, sfWebPasteStart, (), {
    var typing = Module.starfoldTyping;
    if (!typing) return -1;
    var asked = typing.known;
    if (navigator.clipboard && navigator.clipboard.readText) {
        navigator.clipboard.readText().then(function(text) {
            if (text === asked) return;
            typing.known = text;
            typing.send(Module._starfold_pasted_text, text);
        }, function(err) {
            console.warn('starfold: the clipboard could not be read (' + (err && err.name) + ')');
        });
    }
    return asked === null ? -1 : lengthBytesUTF8(asked);
});

EM_JS(void, sfWebKnownText, (char* out, int size), { stringToUTF8(Module.starfoldTyping.known, out, size); });

namespace sf::web {
namespace {

std::string& textBuffer() {
    static std::string buffer;
    return buffer;
}

std::string bufferedText() { return std::string(textBuffer().c_str()); }

}  // namespace

void installTyping() { sfWebTypingInstall(); }

void setTyping(bool active) { sfWebTypingSet(active ? 1 : 0); }

bool copyText(const std::string& text) { return sfWebCopy(text.c_str()) != 0; }

std::optional<std::string> pasteText() {
    const int bytes = sfWebPasteStart();
    if (bytes < 0) return std::nullopt;
    std::string text(static_cast<std::size_t>(bytes) + 1, '\0');
    sfWebKnownText(text.data(), bytes + 1);
    text.resize(static_cast<std::size_t>(bytes));
    return text;
}

}  // namespace sf::web

// The typing field's side of the page.
extern "C" {

// Room for the next text from the page, `bytes` long with its terminating zero.
EMSCRIPTEN_KEEPALIVE char* starfold_text_buffer(int bytes) {
    std::string& buffer = sf::web::textBuffer();
    buffer.assign(static_cast<std::size_t>(bytes > 0 ? bytes : 1), '\0');
    return buffer.data();
}

// The buffer's text typed into the field; only a listening field gets it.
EMSCRIPTEN_KEEPALIVE void starfold_typed_text() {
    if (!sf::TextInput::isActive()) return;
    sf::Director::getInstance()->getInputQueue()->push(sf::InputEvent::textInput(sf::web::bufferedText()));
    sf::Director::markDirty();
}

// 0: Backspace, 1: Enter, as a listening field hears them.
EMSCRIPTEN_KEEPALIVE void starfold_typed_key(int which) {
    if (!sf::TextInput::isActive()) return;
    sf::Director::getInstance()->getInputQueue()->pushKey(which == 0 ? sf::KeyCode::Erase : sf::KeyCode::Enter);
    sf::Director::markDirty();
}

// The buffer's text, from the clipboard, for the field that pasted.
EMSCRIPTEN_KEEPALIVE void starfold_pasted_text() {
    sf::Director::getInstance()->getInputQueue()->push(sf::InputEvent::paste(sf::web::bufferedText()));
    sf::Director::markDirty();
}

}  // extern "C"

#endif  // __EMSCRIPTEN__
