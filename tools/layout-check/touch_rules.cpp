// The rules for touch targets: each takes a finger (44 x 44 units), and no two on a screen
// overlap, so the front one never takes the other's taps.

#include "stop_model.h"

namespace layout {

using nlohmann::json;

void checkTouches(const StopModel& model, const Report& report) {
    const Limits& limits = model.limits();
    std::vector<int> targets;
    for (int i = 0; i < static_cast<int>(model.items().size()); ++i) {
        const json& n = *model.item(i).node;
        const bool item = model.item(i).cls == "MenuItem" && n.value("enabled", true);
        if (!(item || (model.item(i).cls != "Menu" && n.value("touch", false))) || !n.contains("hit")) continue;
        if (n.value("opacity", 255) == 0 || model.covered(i)) continue;
        const Box hit = readBox(n["hit"]);
        // Off the screen entirely: nothing to tap (a panel slid away).
        if (hit.x1 <= 0.0f || hit.y1 <= 0.0f || hit.x0 >= limits.screenWidth || hit.y0 >= limits.screenHeight) continue;
        if (hit.width() + 0.5f < limits.minTouch || hit.height() + 0.5f < limits.minTouch) {
            report("touch-size", model.describe(i),
                   "touch area " + fmt(hit.width()) + " x " + fmt(hit.height()) + " at " + boxText(hit) + ", needs " +
                       fmt(limits.minTouch) + " x " + fmt(limits.minTouch));
        }
        if (!backdrop(hit, limits)) targets.push_back(i);
    }
    for (std::size_t a = 0; a < targets.size(); ++a) {
        for (std::size_t b = a + 1; b < targets.size(); ++b) {
            const int i = targets[a], j = targets[b];
            if (model.isAncestor(i, j) || model.isAncestor(j, i)) continue;
            const Box both = intersect(readBox((*model.item(i).node)["hit"]), readBox((*model.item(j).node)["hit"]));
            if (both.width() < 3.0f || both.height() < 3.0f) continue;
            report("touch-overlap", model.describe(j),
                   "touch area covers " + fmt(both.width()) + " x " + fmt(both.height()) + " of " + model.describe(i) +
                       " at " + boxText(both));
        }
    }
}

}  // namespace layout
