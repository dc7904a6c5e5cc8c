#include "game/progress/store_labels.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/label.h"
#include "engine/render/label_atlas.h"
#include "game/data/game_data.h"

namespace {

struct Watched {
    StoreLabels::Kind kind;
    sf::RefPtr<sf::Node> label;
    std::function<void(const std::string&)> write;
    bool seenRunning = false;
};

std::vector<Watched>& watched() {
    static std::vector<Watched> labels;
    return labels;
}

// A label is gone once nobody but this list holds it, or once it has left the screen it was on
// (one still being built, not yet on screen, stays).
void dropGone() {
    for (Watched& w : watched()) w.seenRunning = w.seenRunning || w.label->isRunning();
    std::erase_if(watched(), [](const Watched& w) {
        return w.label->getReferenceCount() <= 1 || (w.seenRunning && !w.label->isRunning());
    });
}

void add(StoreLabels::Kind kind, sf::Node* label, std::function<void(const std::string&)> write) {
    if (label == nullptr) return;
    StoreLabels::unwatch(label);
    watched().push_back(Watched{kind, label, std::move(write), label->isRunning()});
}

}  // namespace

void StoreLabels::watch(Kind kind, sf::LabelAtlas* label) {
    add(kind, label, [label](const std::string& text) { label->setString(text); });
}

void StoreLabels::watch(Kind kind, sf::Label* label) {
    add(kind, label, [label](const std::string& text) { label->setString(text); });
}

void StoreLabels::unwatch(sf::Node* label) {
    std::erase_if(watched(), [label](const Watched& w) { return w.label.get() == label; });
}

void StoreLabels::refresh(Kind kind) {
    dropGone();
    GAMEDATA* data = GAMEDATA::getInstance();
    const int total = data->balance(kind);
    const std::string text = std::to_string(std::min(total, 999999));
    // A copy: writing a label never changes the list, but stay safe if it ever did.
    const std::vector<Watched> labels = watched();
    for (const Watched& w : labels) {
        if (w.kind == kind) w.write(text);
    }
}

int StoreLabels::count(Kind kind) {
    dropGone();
    return static_cast<int>(std::count_if(watched().begin(), watched().end(),
                                          [kind](const Watched& w) { return w.kind == kind; }));
}

void StoreLabels::clear() { watched().clear(); }
