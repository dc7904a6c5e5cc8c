#pragma once
// One tour stop's dump as the layout rules read it: every visible node in draw order with its
// parent and path, what later pop-ups cover, and where each picture is seen.

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "layout_rules.h"

namespace layout {

// A screen rectangle in design units: left, bottom, right, top.
struct Box {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    float area() const { return empty() ? 0.0f : width() * height(); }
};

Box intersect(const Box& a, const Box& b);
Box unite(const Box& a, const Box& b);
// A dump box [left, bottom, right, top]; empty when malformed.
Box readBox(const nlohmann::json& v);
std::string fmt(float v);
// "left..right x bottom..top"
std::string boxText(const Box& b);
bool fullScreen(const Box& b, const Limits& limits);
// Light rays and glows that spill past the screen on both sides: decoration, not a plate.
bool decoration(const Box& b, const Limits& limits);
// A strip or panel that swallows touches behind a row of buttons: not a button itself.
bool backdrop(const Box& hit, const Limits& limits);

// A visible node of the dump, in draw order.
struct Item {
    const nlohmann::json* node = nullptr;
    int parent = -1;
    int order = 0;  // draw position
    std::string path;
    std::string cls;  // the engine class ("Label", "Sprite", ...)
};

// Calls of the rules: a rule name, the node as a report names it, and the numbers.
using Report = std::function<void(const std::string& rule, const std::string& node, const std::string& detail)>;

class StopModel {
public:
    // The dump must outlive the model (items point into it).
    StopModel(const nlohmann::json& scene, const Limits& limits, const OpaqueBounds& opaque);

    const std::vector<Item>& items() const { return m_items; }
    // Items are named by their int index in the report and in parent links.
    const Item& item(int i) const { return m_items[static_cast<std::size_t>(i)]; }
    const Limits& limits() const { return m_limits; }
    bool isAncestor(int ancestor, int node) const;
    // Drawn before a later full-screen dim or touch blocker that is not its own ancestor: the
    // player sees it only through a pop-up.
    bool covered(int i) const;
    // A picture where it is seen: its opaque part mapped into its box (upright sprites), else its box.
    Box pictureBox(const nlohmann::json& node) const;
    // "Label \"text\" (Scene/Layer/Label)"
    std::string describe(int i) const;

private:
    void flatten(const nlohmann::json& node, int parent, const std::string& path, int& order);

    std::vector<Item> m_items;
    std::vector<int> m_covers;
    Limits m_limits;
    OpaqueBounds m_opaque;
};

void checkTexts(const StopModel& model, const Frame& frame, const Frame& textless, const Report& report);
void checkTouches(const StopModel& model, const Report& report);

}  // namespace layout
