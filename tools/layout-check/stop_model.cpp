/*
 * Turns a scene tree into a flat item list with a draw position for each visible node, and answers
 * the geometry questions the rules ask. The constructor first flattens the whole tree, then picks
 * out the full-screen dims and touch blockers; covered later compares draw positions against that
 * list. Items hold pointers into the dump, from which describe reads its details on demand. Box y
 * runs upward while picture fractions run downward, and pictureBox converts between them.
 */
#include "stop_model.h"

#include <algorithm>
#include <cstdio>

namespace layout {

using nlohmann::json;

// Boxes that do not meet give a negative width or height: x 0..10 and 14..20 give 14..10, width
// -4.
Box intersect(const Box& a, const Box& b) {
    return Box{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// An empty box is not skipped: uniting with Box{} stretches the result to include the origin.
Box unite(const Box& a, const Box& b) {
    return Box{std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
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

std::string boxText(const Box& b) { return fmt(b.x0) + ".." + fmt(b.x1) + " x " + fmt(b.y0) + ".." + fmt(b.y1); }

bool fullScreen(const Box& b, const Limits& limits) {
    return b.x0 <= 1.0f && b.y0 <= 1.0f && b.x1 >= limits.screenWidth - 1.0f && b.y1 >= limits.screenHeight - 1.0f;
}

bool decoration(const Box& b, const Limits& limits) {
    return b.width() > limits.screenWidth + 4.0f || b.height() > limits.screenHeight + 4.0f;
}

// One long side is enough: at the default limits, 432 units wide or 720 high.
bool backdrop(const Box& hit, const Limits& limits) {
    return hit.width() >= 0.9f * limits.screenWidth || hit.height() >= 0.9f * limits.screenHeight;
}

StopModel::StopModel(const json& scene, const Limits& limits, const OpaqueBounds& opaque)
    : m_limits(limits), m_opaque(opaque) {
    int order = 0;
    flatten(scene, -1, "", order);
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        const json& n = *item(i).node;
        const std::string& cls = item(i).cls;
        const bool dim = cls == "LayerColor" && n.contains("color") && n["color"].size() == 4 &&
                         n["color"][3].get<int>() >= 60 && fullScreen(readBox(n["box"]), limits);
        const bool blocker = cls != "Menu" && n.value("touch", false) && fullScreen(readBox(n["hit"]), limits);
        if (dim || blocker) m_covers.push_back(i);
    }
}

void StopModel::flatten(const json& node, int parent, const std::string& path, int& order) {
    // A hidden node takes its whole subtree with it.
    if (!node.value("visible", true)) return;
    std::string type = node.value("type", std::string("?"));
    if (type.rfind("sf::", 0) == 0) type = type.substr(4);
    if (node.contains("name")) type += "#" + node["name"].get<std::string>();
    const std::string here = path.empty() ? type : path + "/" + type;
    // An index, not a reference: the recursive calls grow m_items and may move its elements.
    const int self = static_cast<int>(m_items.size());
    m_items.push_back(Item{&node, parent, 0, here, node.value("class", std::string())});
    static const json none = json::array();
    // A reference into the dump itself: the items keep pointers to the children.
    const json& children = node.contains("children") ? node["children"] : none;
    // Children below z 0 are drawn before their parent.
    for (const json& child : children) {
        if (child.value("z", 0) < 0) flatten(child, self, here, order);
    }
    // The parent takes its number between the two groups of children. With A at z -1 and B at z 0
    // under P, the list holds P, A, B, but the draw positions are A 0, P 1, B 2.
    m_items[static_cast<std::size_t>(self)].order = order++;
    for (const json& child : children) {
        if (child.value("z", 0) >= 0) flatten(child, self, here, order);
    }
}

bool StopModel::isAncestor(int ancestor, int node) const {
    for (int p = item(node).parent; p >= 0; p = item(p).parent) {
        if (p == ancestor) return true;
    }
    return false;
}

bool StopModel::covered(int i) const {
    return std::any_of(m_covers.begin(), m_covers.end(), [&](int c) {
        // A child below z 0 has a lower position than its parent, so without the ancestor test a
        // dim would cover such a child of its own.
        return c != i && item(c).order > item(i).order && !isAncestor(c, i);
    });
}

Box StopModel::pictureBox(const json& m) const {
    const Box b = readBox(m["box"]);
    if (!m_opaque || m.value("class", std::string()) != "Sprite" || !m.contains("texture") ||
        !m.contains("textureRect") || m.contains("rotation")) {
        return b;
    }
    const json& r = m["textureRect"];
    const auto f = m_opaque(m["texture"].get<std::string>(),
                            {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()});
    if (!f) return b;
    float left = (*f)[0], top = (*f)[1], right = (*f)[2], bottom = (*f)[3];
    if (m.value("flipX", false)) {
        // Mirroring swaps the sides: 0.1..0.6 becomes 0.4..0.9.
        const float l = 1.0f - right;
        right = 1.0f - left;
        left = l;
    }
    if (m.value("flipY", false)) {
        const float t = 1.0f - bottom;
        bottom = 1.0f - top;
        top = t;
    }
    // Fractions count from the top and box y from the bottom: with y 100..200, top 0.1 and bottom
    // 0.8 give 120..190.
    return Box{b.x0 + left * b.width(), b.y1 - bottom * b.height(), b.x0 + right * b.width(), b.y1 - top * b.height()};
}

std::string StopModel::describe(int i) const {
    const json& node = *item(i).node;
    std::string out = node.value("class", std::string("Node"));
    if (node.contains("text")) {
        std::string t = node["text"].get<std::string>();
        std::replace(t.begin(), t.end(), '\n', ' ');
        // Exceptions match against this shortened text, so a node part has to fit what is kept: 37
        // bytes and three dots.
        if (t.size() > 40) t = t.substr(0, 37) + "...";
        out += " \"" + t + "\"";
    }
    if (node.contains("texture")) {
        const std::string tex = node["texture"].get<std::string>();
        out += " " + tex.substr(tex.rfind('/') == std::string::npos ? 0 : tex.rfind('/') + 1);
    }
    return out + " (" + item(i).path + ")";
}

}  // namespace layout
