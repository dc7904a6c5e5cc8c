#pragma once
// The coin and diamond counts shown by screens that may lie under a store (the prop bars, the
// time-prop panel). Such a screen hands its label over when it builds it; a store that grants
// coins or diamonds rewrites every such label still on screen with the new total (at most
// 999999). A label that has left the screen is dropped, so a screen that goes away leaves
// nothing behind to write to.
// Main thread only.

#include <string>

#include "game/data/currency.h"

namespace sf {
class Label;
class LabelAtlas;
class Node;
}  // namespace sf

class StoreLabels {
public:
    using Kind = Currency;

    static void watch(Kind kind, sf::LabelAtlas* label);
    static void watch(Kind kind, sf::Label* label);
    static void unwatch(sf::Node* label);
    // Rewrites the labels of kind with the record's current total.
    static void refresh(Kind kind);
    // Labels of kind still held (after dropping those that left the screen).
    static int count(Kind kind);
    static void clear();
};
