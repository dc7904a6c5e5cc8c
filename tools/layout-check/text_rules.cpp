// The rules for texts: on the screen, inside the picture they sit on, clear of other pictures'
// edges and of other texts, not under a later picture, and readable against what lies behind.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "stop_model.h"

namespace layout {
namespace {

using nlohmann::json;

std::uint32_t colourOf(const json& v) {
    if (!v.is_array() || v.size() < 3) return 0xFFFFFF;
    return (v[0].get<std::uint32_t>() << 16) | (v[1].get<std::uint32_t>() << 8) | v[2].get<std::uint32_t>();
}

std::uint32_t blend(std::uint32_t top, std::uint32_t below, double alpha) {
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double v = alpha * ((top >> shift) & 0xFF) + (1.0 - alpha) * ((below >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>(std::lround(v)) << shift;
    }
    return out;
}

int difference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {16, 8, 0}) {
        most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return most;
}

struct Text {
    int item = 0;
    std::string what;
    Box textBox;                 // with its outline copies
    Box letters;                 // the text box less the line's room above and below the letters
    Box ink;                     // where the frames differ inside the text box; empty when nothing shows
    std::vector<int> inkPixels;  // y * width + x
};

// Is this label an outline copy: a child of a label with the same text?
bool isOutlineCopy(const StopModel& model, int i) {
    const int p = model.item(i).parent;
    return p >= 0 && model.item(p).cls == "Label" &&
           model.item(p).node->value("text", std::string()) == model.item(i).node->value("text", std::string());
}

// What the player sees of a label: the pixels its text changes, within its text box.
void findInk(Text& text, const Frame& frame, const Frame& textless, float margin) {
    const int x0 = std::max(0, static_cast<int>(std::floor(text.textBox.x0 - margin)));
    const int x1 = std::min(frame.width, static_cast<int>(std::ceil(text.textBox.x1 + margin)));
    const int top = std::max(0, static_cast<int>(std::floor(static_cast<float>(frame.height) - text.textBox.y1 - margin)));
    const int bottom = std::min(frame.height, static_cast<int>(std::ceil(static_cast<float>(frame.height) - text.textBox.y0 + margin)));
    Box ink{1e9f, 1e9f, -1e9f, -1e9f};
    for (int y = top; y < bottom; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (difference(frame.at(x, y), textless.at(x, y)) < 24) continue;
            text.inkPixels.push_back(y * frame.width + x);
            const float dy = static_cast<float>(frame.height - y);
            ink = unite(ink, Box{static_cast<float>(x), dy - 1.0f, static_cast<float>(x + 1), dy});
        }
    }
    text.ink = text.inkPixels.empty() ? Box{} : ink;
}

std::vector<Text> collectTexts(const StopModel& model, const Frame& frame, const Frame& textless, bool framesUsable) {
    std::vector<Text> texts;
    for (int i = 0; i < static_cast<int>(model.items().size()); ++i) {
        const Item& item = model.item(i);
        const json& n = *item.node;
        if (item.cls != "Label" && item.cls != "LabelAtlas") continue;
        const std::string words = n.value("text", std::string());
        if (words.find_first_not_of(" \t\n") == std::string::npos || isOutlineCopy(model, i)) continue;
        if (item.cls == "Label" && n.contains("textColor") && n["textColor"][3].get<int>() < 25) continue;
        if (model.covered(i)) continue;
        Text t;
        t.item = i;
        t.what = model.describe(i);
        t.textBox = readBox(n["textBox"]);
        if (t.textBox.empty()) continue;
        // Outline copies are part of the text: where they run, the text runs.
        for (const json& child : n.contains("children") ? n["children"] : json::array()) {
            if (child.value("class", std::string()) != "Label" || child.value("text", std::string()) != words ||
                !child.value("visible", true)) {
                continue;
            }
            const Box copy = readBox(child["textBox"]);
            if (!copy.empty()) t.textBox = unite(t.textBox, copy);
        }
        // The line box has room above and below the letters.
        const float slack = n.value("fontSize", 0.0f) * 0.15f;
        t.letters = Box{t.textBox.x0, t.textBox.y0 + slack, t.textBox.x1, t.textBox.y1 - slack};
        const float outline = n.contains("outline") ? n["outline"].value("width", 0.0f) : 0.0f;
        if (framesUsable) findInk(t, frame, textless, outline + 1.0f);
        texts.push_back(std::move(t));
    }
    return texts;
}

// A picture that may carry or cross text: an opaque enough sprite (or dim) drawn before the text.
bool isPicture(const Item& m, bool dimsToo) {
    const json& n = *m.node;
    if (m.cls == "LayerColor") return dimsToo && n.contains("color") && n["color"][3].get<int>() >= 60;
    return m.cls == "Sprite" && n.value("opacity", 255) >= 60;
}

// The picture it sits on: the top-most picture drawn before it under the middle of its letters,
// leaving out icons smaller than the text itself.
int plateOf(const StopModel& model, const Text& t) {
    const float cx = (t.ink.x0 + t.ink.x1) * 0.5f;
    const float cy = (t.ink.y0 + t.ink.y1) * 0.5f;
    int plate = -1;
    for (int j = 0; j < static_cast<int>(model.items().size()); ++j) {
        if (!isPicture(model.item(j), true) || model.item(j).order >= model.item(t.item).order) continue;
        const Box b = model.pictureBox(*model.item(j).node);
        if (model.item(j).cls == "Sprite" && decoration(b, model.limits())) continue;
        if (!b.contains(cx, cy) || b.area() < t.ink.area()) continue;
        if (plate < 0 || model.item(j).order > model.item(plate).order) plate = j;
    }
    return plate;
}

void checkPlate(const StopModel& model, const Text& t, int plate, const Report& report) {
    const Limits& limits = model.limits();
    const Box b = model.pictureBox(*model.item(plate).node);
    const std::string picture = model.describe(plate);
    // A unit and a half of give: the letters' antialiased rim may touch the plate's edge.
    if (t.ink.x0 < b.x0 - 1.5f || t.ink.x1 > b.x1 + 1.5f || t.ink.y0 < b.y0 - 1.5f || t.ink.y1 > b.y1 + 1.5f) {
        report("off-picture", t.what, "letters " + boxText(t.ink) + " stick out of " + picture + " at " + boxText(b));
    } else if (b.x0 < -2.0f || b.y0 < -2.0f || b.x1 > limits.screenWidth + 2.0f || b.y1 > limits.screenHeight + 2.0f) {
        report("off-screen", t.what, "its picture " + picture + " at " + boxText(b) + " leaves the screen");
    }
}

// Pictures between the plate and the text, big enough to be a box of their own (icons under
// 50 x 50 units may touch text).
template <class Rule>
void forBoxesAbovePlate(const StopModel& model, const Text& t, int plate, Rule rule) {
    for (int j = 0; j < static_cast<int>(model.items().size()); ++j) {
        if (!isPicture(model.item(j), false) || model.item(j).order >= model.item(t.item).order) continue;
        if (plate >= 0 && model.item(j).order <= model.item(plate).order) continue;
        const Box b = model.pictureBox(*model.item(j).node);
        if (b.area() < 2500.0f || fullScreen(b, model.limits()) || decoration(b, model.limits())) continue;
        if (rule(j, b)) return;
    }
}

void checkEdges(const StopModel& model, const Text& t, int plate, const Report& report) {
    // An edge running through the letters: the text belongs in that box or clear of it.
    forBoxesAbovePlate(model, t, plate, [&](int j, const Box& b) {
        const Box both = intersect(b, t.ink);
        if (both.width() < 3.0f || both.height() < 3.0f) return false;
        report("off-picture", t.what,
               "letters " + boxText(t.ink) + " cross the edge of " + model.describe(j) + " at " + boxText(b));
        return true;
    });
    // Letters hugging a box from outside (within 5 units) along most of their width or height:
    // text that was meant to sit in the box and slipped out of it.
    forBoxesAbovePlate(model, t, plate, [&](int j, const Box& b) {
        const float alongX = intersect(b, t.ink).width();
        const float alongY = intersect(b, t.ink).height();
        const float gapY = std::max(b.y0 - t.ink.y1, t.ink.y0 - b.y1);
        const float gapX = std::max(b.x0 - t.ink.x1, t.ink.x0 - b.x1);
        const bool underOrOver = gapY >= 0.0f && gapY <= 5.0f && alongX >= 0.5f * t.ink.width();
        const bool beside = gapX >= 0.0f && gapX <= 5.0f && alongY >= 0.5f * t.ink.height();
        if (!underOrOver && !beside) return false;
        report("off-picture", t.what,
               "letters " + boxText(t.ink) + " hug the outside of " + model.describe(j) + " at " + boxText(b) +
                   " (gap " + fmt(underOrOver ? gapY : gapX) + ")");
        return true;
    });
}

// A picture drawn over the letters (not part of the label): the text is hidden under it.
void checkCovered(const StopModel& model, const Text& t, const Report& report) {
    // The ink and the text box together: what the picture hides left no ink to measure.
    const Box text = unite(t.letters, t.ink);
    for (int j = 0; j < static_cast<int>(model.items().size()); ++j) {
        if (model.item(j).cls != "Sprite" || !isPicture(model.item(j), false) || model.item(j).order <= model.item(t.item).order) continue;
        if (model.isAncestor(t.item, j)) continue;
        const Box b = model.pictureBox(*model.item(j).node);
        if (b.area() < 400.0f || fullScreen(b, model.limits()) || decoration(b, model.limits())) continue;
        const Box both = intersect(b, text);
        if (both.width() < 3.0f || both.height() < 3.0f) continue;
        report("overlap", t.what, "letters " + boxText(text) + " lie under " + model.describe(j) + " at " + boxText(b));
        return;
    }
}

// Contrast of the letters against what is behind them, per pixel behind the letters (the weakest
// fifth decides, so a sliver of dark background does not excuse pale text on a pale plate). An
// outline (or outline copies) is the letters' edge: outlined text reads when its fill stands out
// from the outline or its silhouette from the background.
void checkContrast(const StopModel& model, const Text& t, const Frame& textless, const Report& report) {
    const json& n = *model.item(t.item).node;
    if (model.item(t.item).cls != "Label") return;
    const Limits& limits = model.limits();
    const std::uint32_t fill = colourOf(n["textColor"]);
    const double alpha = n["textColor"][3].get<int>() / 255.0;
    const float size = n.value("fontSize", 0.0f);
    const double need = size >= limits.largeText ? limits.contrastLarge : limits.contrastSmall;
    const json* rim = n.contains("outline") ? &n["outline"]["color"] : nullptr;
    for (const json& child : n["children"]) {
        if (child.value("class", std::string()) == "Label" && child.value("text", std::string()) == n["text"] &&
            child.value("z", 0) < 0 && child.contains("textColor")) {
            rim = &child["textColor"];
        }
    }
    auto weakest = [&](std::uint32_t colour) {
        std::vector<double> ratios;
        ratios.reserve(t.inkPixels.size());
        for (const int p : t.inkPixels) {
            const std::uint32_t below = textless.pixels[static_cast<std::size_t>(p)];
            ratios.push_back(contrastRatio(blend(colour, below, alpha), below));
        }
        const std::size_t k = ratios.size() / 5;
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(k), ratios.end());
        return ratios[k];
    };
    double measured = weakest(fill);
    if (rim != nullptr) measured = std::max({measured, contrastRatio(fill, colourOf(*rim)), weakest(colourOf(*rim))});
    if (measured + 1e-6 < need) {
        char detail[160];
        std::snprintf(detail, sizeof detail, "contrast %.1f:1, needs %.1f:1 (text %.0f units)", measured, need, size);
        report("contrast", t.what, detail);
    }
}

}  // namespace

void checkTexts(const StopModel& model, const Frame& frame, const Frame& textless, const Report& report) {
    const Limits& limits = model.limits();
    const bool framesUsable = frame.width == textless.width && frame.height == textless.height && frame.width > 0;
    const std::vector<Text> texts = collectTexts(model, frame, textless, framesUsable);
    for (const Text& t : texts) {
        if (t.letters.x0 < -1.0f || t.letters.y0 < -1.0f || t.letters.x1 > limits.screenWidth + 1.0f ||
            t.letters.y1 > limits.screenHeight + 1.0f) {
            report("off-screen", t.what, "text box " + boxText(t.textBox) + " leaves the 480 x 800 screen");
            continue;
        }
        if (!framesUsable) continue;
        if (t.ink.empty()) {
            report("contrast", t.what, "no text shows in the frame at " + boxText(t.textBox) + " (hidden or invisible)");
            continue;
        }
        const int plate = plateOf(model, t);
        if (plate >= 0) checkPlate(model, t, plate, report);
        checkEdges(model, t, plate, report);
        checkCovered(model, t, report);
        checkContrast(model, t, textless, report);
    }
    // Two labels whose letters cross (outlines that merely touch, a unit or two, do not count).
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            const Box both = intersect(texts[a].ink, texts[b].ink);
            if (texts[a].ink.empty() || texts[b].ink.empty() || both.width() < 3.0f || both.height() < 3.0f) continue;
            report("overlap", texts[a].what,
                   "letters " + boxText(texts[a].ink) + " cross " + texts[b].what + " at " + boxText(both));
        }
    }
}

}  // namespace layout
