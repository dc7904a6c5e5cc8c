#include "layout_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace layout {
namespace {

using nlohmann::json;

struct Box {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    float area() const { return empty() ? 0.0f : width() * height(); }
};

Box intersect(const Box& a, const Box& b) {
    return Box{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Box readBox(const json& v) {
    if (!v.is_array() || v.size() != 4) return {};
    return Box{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

std::string fmt(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", v);
    return text;
}

std::string boxText(const Box& b) {
    return fmt(b.x0) + ".." + fmt(b.x1) + " x " + fmt(b.y0) + ".." + fmt(b.y1);
}

// A node of the dump with what the rules need, in draw order.
struct Item {
    const json* node = nullptr;
    int parent = -1;
    int order = 0;  // draw position
    std::string path;
};

void flatten(const json& node, int parent, const std::string& path, std::vector<Item>& out, int& order) {
    if (!node.value("visible", true)) return;
    std::string type = node.value("type", std::string("?"));
    if (type.rfind("sf::", 0) == 0) type = type.substr(4);
    if (node.contains("name")) type += "#" + node["name"].get<std::string>();
    const std::string here = path.empty() ? type : path + "/" + type;
    const int self = static_cast<int>(out.size());
    out.push_back(Item{&node, parent, 0, here});
    static const json none = json::array();
    // A reference into the dump itself: the items keep pointers to the children.
    const json& children = node.contains("children") ? node["children"] : none;
    // Children below z 0 are drawn before their parent.
    for (const json& child : children) {
        if (child.value("z", 0) < 0) flatten(child, self, here, out, order);
    }
    out[self].order = order++;
    for (const json& child : children) {
        if (child.value("z", 0) >= 0) flatten(child, self, here, out, order);
    }
}

bool isAncestor(const std::vector<Item>& items, int ancestor, int node) {
    for (int p = items[node].parent; p >= 0; p = items[p].parent) {
        if (p == ancestor) return true;
    }
    return false;
}

double channel(std::uint32_t c, int shift) {
    const double v = ((c >> shift) & 0xFF) / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t c) {
    return 0.2126 * channel(c, 16) + 0.7152 * channel(c, 8) + 0.0722 * channel(c, 0);
}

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
    Box textBox;
    Box ink;                    // where the frames differ inside the text box; empty when nothing shows
    std::vector<int> inkPixels;  // y * width + x
};

// What the player sees of a label: the pixels its text changes, within its text box.
void findInk(Text& text, const Frame& frame, const Frame& textless, float margin) {
    const int x0 = std::max(0, static_cast<int>(std::floor(text.textBox.x0 - margin)));
    const int x1 = std::min(frame.width, static_cast<int>(std::ceil(text.textBox.x1 + margin)));
    const int top = std::max(0, static_cast<int>(std::floor(frame.height - text.textBox.y1 - margin)));
    const int bottom = std::min(frame.height, static_cast<int>(std::ceil(frame.height - text.textBox.y0 + margin)));
    Box ink{1e9f, 1e9f, -1e9f, -1e9f};
    for (int y = top; y < bottom; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (difference(frame.at(x, y), textless.at(x, y)) < 24) continue;
            text.inkPixels.push_back(y * frame.width + x);
            const float dy = static_cast<float>(frame.height - y);
            ink = Box{std::min(ink.x0, static_cast<float>(x)), std::min(ink.y0, dy - 1.0f),
                      std::max(ink.x1, static_cast<float>(x + 1)), std::max(ink.y1, dy)};
        }
    }
    text.ink = text.inkPixels.empty() ? Box{} : ink;
}

std::string describeNode(const json& node, const std::string& path) {
    std::string out = node.value("class", std::string("Node"));
    if (node.contains("text")) {
        std::string t = node["text"].get<std::string>();
        std::replace(t.begin(), t.end(), '\n', ' ');
        if (t.size() > 40) t = t.substr(0, 37) + "...";
        out += " \"" + t + "\"";
    }
    if (node.contains("texture")) {
        const std::string tex = node["texture"].get<std::string>();
        out += " " + tex.substr(tex.rfind('/') == std::string::npos ? 0 : tex.rfind('/') + 1);
    }
    return out + " (" + path + ")";
}

bool fullScreen(const Box& b, const Limits& limits) {
    return b.x0 <= 1.0f && b.y0 <= 1.0f && b.x1 >= limits.screenWidth - 1.0f && b.y1 >= limits.screenHeight - 1.0f;
}

// Light rays and glows that spill past the screen on both sides: decoration, not a plate.
bool decoration(const Box& b, const Limits& limits) {
    return b.width() > limits.screenWidth + 4.0f || b.height() > limits.screenHeight + 4.0f;
}

// A strip or panel that swallows touches behind a row of buttons: not a button itself.
bool backdrop(const Box& hit, const Limits& limits) {
    return hit.width() >= 0.9f * limits.screenWidth || hit.height() >= 0.9f * limits.screenHeight;
}

}  // namespace

double contrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool Exception::matches(const Violation& v) const {
    if (rule != "*" && rule != v.rule) return false;
    if (v.node.find(node) == std::string::npos && node != "*") return false;
    // '*' in the stop pattern matches any run of characters.
    std::size_t at = 0;
    std::size_t star = std::string::npos, mark = 0;
    std::size_t p = 0;
    while (at < v.stop.size()) {
        if (p < stop.size() && (stop[p] == v.stop[at])) {
            ++p;
            ++at;
        } else if (p < stop.size() && stop[p] == '*') {
            star = p++;
            mark = at;
        } else if (star != std::string::npos) {
            p = star + 1;
            at = ++mark;
        } else {
            return false;
        }
    }
    while (p < stop.size() && stop[p] == '*') ++p;
    return p == stop.size();
}

std::vector<Exception> parseExceptions(const std::string& text, std::string& error) {
    std::vector<Exception> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const auto hash = line.find('#');
        const std::string reason = hash == std::string::npos ? "" : line.substr(hash + 1);
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Exception e;
        if (!(words >> e.stop)) continue;
        std::string rest;
        if (!(words >> e.rule) || !std::getline(words >> std::ws, rest) || rest.empty()) {
            error += "line " + std::to_string(number) + ": expected 'STOP RULE NODE-PART # reason'\n";
            continue;
        }
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
        if (reason.find_first_not_of(" \t") == std::string::npos) {
            error += "line " + std::to_string(number) + ": an exception needs its reason after '#'\n";
            continue;
        }
        e.node = rest;
        out.push_back(e);
    }
    return out;
}

std::vector<Violation> checkStop(const std::string& stop, const json& dump, const Frame& frame,
                                 const Frame& textless, const Limits& limits, const OpaqueBounds& opaque) {
    std::vector<Violation> out;
    auto report = [&](const std::string& rule, const std::string& node, const std::string& detail) {
        out.push_back(Violation{stop, rule, node, detail});
    };
    if (!dump.contains("scene") || dump["scene"].is_null()) {
        report("dump", "scene", "the dump has no scene");
        return out;
    }
    std::vector<Item> items;
    int order = 0;
    flatten(dump["scene"], -1, "", items, order);

    // Where a picture is seen: its opaque part, mapped into its box (upright pictures only).
    auto pictureBox = [&](const json& m) {
        const Box b = readBox(m["box"]);
        if (!opaque || m.value("class", std::string()) != "Sprite" || !m.contains("texture") ||
            !m.contains("textureRect") || m.contains("rotation")) {
            return b;
        }
        const json& r = m["textureRect"];
        const auto f = opaque(m["texture"].get<std::string>(),
                              {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()});
        if (!f) return b;
        float left = (*f)[0], top = (*f)[1], right = (*f)[2], bottom = (*f)[3];
        if (m.value("flipX", false)) {
            const float l = 1.0f - right;
            right = 1.0f - left;
            left = l;
        }
        if (m.value("flipY", false)) {
            const float t = 1.0f - bottom;
            bottom = 1.0f - top;
            top = t;
        }
        return Box{b.x0 + left * b.width(), b.y1 - bottom * b.height(), b.x0 + right * b.width(), b.y1 - top * b.height()};
    };

    // What a pop-up covers: a dim or a blocker over the whole screen drawn later.
    std::vector<int> covers;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const json& n = *items[i].node;
        const std::string cls = n.value("class", std::string());
        const bool dim = cls == "LayerColor" && n.contains("color") && n["color"].size() == 4 &&
                         n["color"][3].get<int>() >= 60 && fullScreen(readBox(n["box"]), limits);
        const bool blocker = cls != "Menu" && n.value("touch", false) && fullScreen(readBox(n["hit"]), limits);
        if (dim || blocker) covers.push_back(i);
    }
    auto covered = [&](int i) {
        return std::any_of(covers.begin(), covers.end(), [&](int c) {
            return items[c].order > items[i].order && !isAncestor(items, c, i) && c != i;
        });
    };
    const bool framesUsable = frame.width == textless.width && frame.height == textless.height && frame.width > 0;

    // ---- texts ---------------------------------------------------------------------------------
    std::vector<Text> texts;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const json& n = *items[i].node;
        const std::string cls = n.value("class", std::string());
        if (cls != "Label" && cls != "LabelAtlas") continue;
        const std::string words = n.value("text", std::string());
        if (words.find_first_not_of(" \t\n") == std::string::npos) continue;
        // Outline copies: a label's own children with its text, drawn behind it.
        const int p = items[i].parent;
        if (p >= 0 && items[p].node->value("class", std::string()) == "Label" &&
            items[p].node->value("text", std::string()) == words) {
            continue;
        }
        if (cls == "Label" && n.contains("textColor") && n["textColor"][3].get<int>() < 25) continue;
        if (covered(i)) continue;
        Text t;
        t.item = i;
        t.what = describeNode(n, items[i].path);
        t.textBox = readBox(n["textBox"]);
        if (t.textBox.empty()) continue;
        // Outline copies are part of the text: where they run, the text runs.
        for (const json& child : n.contains("children") ? n["children"] : json::array()) {
            if (child.value("class", std::string()) != "Label" || child.value("text", std::string()) != words ||
                !child.value("visible", true)) {
                continue;
            }
            const Box copy = readBox(child["textBox"]);
            if (copy.empty()) continue;
            t.textBox = Box{std::min(t.textBox.x0, copy.x0), std::min(t.textBox.y0, copy.y0),
                            std::max(t.textBox.x1, copy.x1), std::max(t.textBox.y1, copy.y1)};
        }
        const float outline = n.contains("outline") ? n["outline"].value("width", 0.0f) : 0.0f;
        if (framesUsable) findInk(t, frame, textless, outline + 1.0f);
        texts.push_back(std::move(t));
    }

    for (const Text& t : texts) {
        const json& n = *items[t.item].node;
        // The line box has room above and below the letters; the letters must be on screen.
        const float slack = n.value("fontSize", 0.0f) * 0.15f;
        const Box letters{t.textBox.x0, t.textBox.y0 + slack, t.textBox.x1, t.textBox.y1 - slack};
        if (letters.x0 < -1.0f || letters.y0 < -1.0f || letters.x1 > limits.screenWidth + 1.0f ||
            letters.y1 > limits.screenHeight + 1.0f) {
            report("off-screen", t.what, "text box " + boxText(t.textBox) + " leaves the 480 x 800 screen");
            continue;
        }
        if (!framesUsable) continue;
        if (t.ink.empty()) {
            report("contrast", t.what, "no text shows in the frame at " + boxText(t.textBox) + " (hidden or invisible)");
            continue;
        }
        // The picture it sits on: the top-most picture drawn before it under the middle of its
        // letters, leaving out icons smaller than the text itself.
        const float cx = (t.ink.x0 + t.ink.x1) * 0.5f;
        const float cy = (t.ink.y0 + t.ink.y1) * 0.5f;
        int plate = -1;
        for (int j = 0; j < static_cast<int>(items.size()); ++j) {
            const json& m = *items[j].node;
            const std::string cls = m.value("class", std::string());
            if ((cls != "Sprite" && cls != "LayerColor") || items[j].order >= items[t.item].order) continue;
            if (cls == "LayerColor" && (!m.contains("color") || m["color"][3].get<int>() < 60)) continue;
            if (m.value("opacity", 255) < 60) continue;
            const Box b = pictureBox(m);
            if (cls == "Sprite" && decoration(b, limits)) continue;
            if (!b.contains(cx, cy) || b.area() < t.ink.area()) continue;
            if (plate < 0 || items[j].order > items[plate].order) plate = j;
        }
        if (plate >= 0) {
            const Box b = pictureBox(*items[plate].node);
            const std::string picture = describeNode(*items[plate].node, items[plate].path);
            // A unit and a half of give: the letters' antialiased rim may touch the plate's edge.
            if (t.ink.x0 < b.x0 - 1.5f || t.ink.x1 > b.x1 + 1.5f || t.ink.y0 < b.y0 - 1.5f || t.ink.y1 > b.y1 + 1.5f) {
                report("off-picture", t.what, "letters " + boxText(t.ink) + " stick out of " + picture + " at " + boxText(b));
            } else if (b.x0 < -2.0f || b.y0 < -2.0f || b.x1 > limits.screenWidth + 2.0f ||
                       b.y1 > limits.screenHeight + 2.0f) {
                report("off-screen", t.what, "its picture " + picture + " at " + boxText(b) + " leaves the screen");
            }
        }
        // A picture between the plate and the text whose edge runs through the letters: the
        // text belongs in it or clear of it. Icons under 50 x 50 units and soft edges (a few
        // units of shadow) may touch text.
        for (int j = 0; j < static_cast<int>(items.size()); ++j) {
            const json& m = *items[j].node;
            if (m.value("class", std::string()) != "Sprite" || m.value("opacity", 255) < 60) continue;
            if (items[j].order >= items[t.item].order || (plate >= 0 && items[j].order <= items[plate].order)) continue;
            const Box b = pictureBox(m);
            if (b.area() < 2500.0f || fullScreen(b, limits) || decoration(b, limits)) continue;
            const Box both = intersect(b, t.ink);
            if (both.width() < 3.0f || both.height() < 3.0f) continue;
            report("off-picture", t.what, "letters " + boxText(t.ink) + " cross the edge of " +
                                              describeNode(m, items[j].path) + " at " + boxText(b));
            break;
        }
        // A picture drawn over the letters (not part of the label): the text is hidden under it.
        for (int j = 0; j < static_cast<int>(items.size()); ++j) {
            const json& m = *items[j].node;
            const std::string cls = m.value("class", std::string());
            if (cls != "Sprite" || m.value("opacity", 255) < 60 || items[j].order <= items[t.item].order) continue;
            if (isAncestor(items, t.item, j)) continue;
            const Box b = pictureBox(m);
            if (b.area() < 400.0f || fullScreen(b, limits) || decoration(b, limits)) continue;
            // The ink and the text box together: what the picture hides left no ink to measure.
            const Box text{std::min(letters.x0, t.ink.x0), std::min(letters.y0, t.ink.y0), std::max(letters.x1, t.ink.x1),
                           std::max(letters.y1, t.ink.y1)};
            const Box both = intersect(b, text);
            if (both.width() < 3.0f || both.height() < 3.0f) continue;
            report("overlap", t.what, "letters " + boxText(text) + " lie under " + describeNode(m, items[j].path) +
                                          " at " + boxText(b));
            break;
        }
        // Letters hugging a picture's edge from outside (within 5 units), along most of their width or height:
        // text that was meant to sit in the box and slipped out of it.
        for (int j = 0; j < static_cast<int>(items.size()); ++j) {
            const json& m = *items[j].node;
            if (m.value("class", std::string()) != "Sprite" || m.value("opacity", 255) < 60) continue;
            if (items[j].order >= items[t.item].order || (plate >= 0 && items[j].order <= items[plate].order)) continue;
            const Box b = pictureBox(m);
            if (b.area() < 2500.0f || fullScreen(b, limits) || decoration(b, limits)) continue;
            const float alongX = intersect(b, t.ink).width();
            const float alongY = intersect(b, t.ink).height();
            const float gapY = std::max(b.y0 - t.ink.y1, t.ink.y0 - b.y1);
            const float gapX = std::max(b.x0 - t.ink.x1, t.ink.x0 - b.x1);
            const bool underOrOver = gapY >= 0.0f && gapY <= 5.0f && alongX >= 0.5f * t.ink.width();
            const bool beside = gapX >= 0.0f && gapX <= 5.0f && alongY >= 0.5f * t.ink.height();
            if (!underOrOver && !beside) continue;
            report("off-picture", t.what, "letters " + boxText(t.ink) + " hug the outside of " +
                                              describeNode(m, items[j].path) + " at " + boxText(b) + " (gap " +
                                              fmt(underOrOver ? gapY : gapX) + ")");
            break;
        }
        // Contrast of the letters against what is behind them, per pixel behind the letters (the
        // weakest fifth decides, so a sliver of dark background does not excuse pale text on a
        // pale plate). An outline (or outline copies) is the letters' edge: outlined text reads
        // when its fill stands out from the outline or its silhouette from the background.
        if (n.value("class", std::string()) != "Label") continue;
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
        if (rim != nullptr) {
            measured = std::max({measured, contrastRatio(fill, colourOf(*rim)), weakest(colourOf(*rim))});
        }
        if (measured + 1e-6 < need) {
            char detail[160];
            std::snprintf(detail, sizeof detail, "contrast %.1f:1, needs %.1f:1 (text %.0f units)", measured, need, size);
            report("contrast", t.what, detail);
        }
    }

    // Two labels whose letters cross (outlines that merely touch, a unit or two, do not count).
    for (std::size_t a = 0; a < texts.size(); ++a) {
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            const Box both = intersect(texts[a].ink, texts[b].ink);
            if (texts[a].ink.empty() || texts[b].ink.empty() || both.width() < 3.0f || both.height() < 3.0f) continue;
            report("overlap", texts[a].what, "letters " + boxText(texts[a].ink) + " cross " + texts[b].what + " at " +
                                                 boxText(both));
        }
    }

    // ---- touch targets --------------------------------------------------------------------------
    std::vector<int> targets;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const json& n = *items[i].node;
        const std::string cls = n.value("class", std::string());
        const bool item = cls == "MenuItem" && n.value("enabled", true);
        if (!(item || (cls != "Menu" && n.value("touch", false))) || !n.contains("hit")) continue;
        if (n.value("opacity", 255) == 0 || covered(i)) continue;
        const Box hit = readBox(n["hit"]);
        // Off the screen entirely: nothing to tap (a panel slid away).
        if (hit.x1 <= 0.0f || hit.y1 <= 0.0f || hit.x0 >= limits.screenWidth || hit.y0 >= limits.screenHeight) continue;
        if (hit.width() + 0.5f < limits.minTouch || hit.height() + 0.5f < limits.minTouch) {
            report("touch-size", describeNode(n, items[i].path),
                   "touch area " + fmt(hit.width()) + " x " + fmt(hit.height()) + " at " + boxText(hit) + ", needs " +
                       fmt(limits.minTouch) + " x " + fmt(limits.minTouch));
        }
        if (!backdrop(hit, limits)) targets.push_back(i);
    }
    // Two buttons on the same screen whose touch areas overlap: the front one takes the other's taps.
    for (std::size_t a = 0; a < targets.size(); ++a) {
        for (std::size_t b = a + 1; b < targets.size(); ++b) {
            const int i = targets[a], j = targets[b];
            if (isAncestor(items, i, j) || isAncestor(items, j, i)) continue;
            const Box both = intersect(readBox((*items[i].node)["hit"]), readBox((*items[j].node)["hit"]));
            if (both.width() < 3.0f || both.height() < 3.0f) continue;
            report("touch-overlap", describeNode(*items[j].node, items[j].path),
                   "touch area covers " + fmt(both.width()) + " x " + fmt(both.height()) + " of " +
                       describeNode(*items[i].node, items[i].path) + " at " + boxText(both));
        }
    }
    return out;
}

}  // namespace layout
