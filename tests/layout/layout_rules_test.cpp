// The layout rules on small made-up stops: a dump with a plate and its labels, and the two
// frames painted to match (the letters are a solid block inside each text box).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "layout_rules.h"

namespace {

using nlohmann::json;
using layout::Frame;

// Feeds layout::checkStop small hand-built stops and compares the rule names it reports with an
// expected list. A stop is a JSON scene plus two 480 by 800 pictures, one with letters and one
// without, and the builder calls have to keep scene and pictures in step. A case adds its nodes in
// drawing order, then check() wraps the scene as a dump and runs the rules over it. Separate tests
// cover the contrast formula, the wording of a violation and the exceptions list.
constexpr std::uint32_t kBackground = 0x202040;  // dark night sky
constexpr std::uint32_t kPlate = 0xE8E0F8;       // pale lavender panel

// Member order matters here: textless starts as a copy of frame, so frame must be declared before
// it.
struct Stop {
    json scene = {{"class", "Scene"}, {"type", "sf::Scene"}, {"visible", true}, {"box", {0, 0, 480, 800}},
                  {"children", json::array()}};
    Frame frame{480, 800, std::vector<std::uint32_t>(480 * 800, kBackground)};
    Frame textless = frame;

    // Boxes count y upwards from the bottom while pixel row 0 is the top, so rows are flipped: y
    // 100 to 200 becomes rows 600 to 699. The clamps let a box stick out of the screen; y1 = 810
    // gives row -10, and painting starts at row 0 instead.
    static void paint(Frame& f, float x0, float y0, float x1, float y1, std::uint32_t colour) {
        for (int y = std::max(0, 800 - static_cast<int>(y1)); y < std::min(800, 800 - static_cast<int>(y0)); ++y) {
            for (int x = std::max(0, static_cast<int>(x0)); x < std::min(480, static_cast<int>(x1)); ++x) {
                f.pixels[static_cast<std::size_t>(y) * 480 + x] = colour;
            }
        }
    }
    // Paints both pictures, since a plate is background and not text. The returned reference
    // points into the scene's children array, which a further push_back there may move, so it must
    // be used before another node is added to the scene.
    json& plate(float x0, float y0, float x1, float y1) {
        paint(frame, x0, y0, x1, y1, kPlate);
        paint(textless, x0, y0, x1, y1, kPlate);
        scene["children"].push_back({{"class", "Sprite"}, {"type", "sf::Sprite"}, {"visible", true},
                                     {"texture", "MainUi/panel.png"}, {"box", {x0, y0, x1, y1}},
                                     {"children", json::array()}});
        return scene["children"].back();
    }
    // A label whose letters fill its text box, inset by 2 units.
    json label(const std::string& text, float x0, float y0, float x1, float y1, std::uint32_t colour,
               float size = 20.0f) {
        // Only frame gets the letters, so the two pictures differ just where text shows. The node
        // is returned unattached, and the caller chooses its parent.
        paint(frame, x0 + 2, y0 + 2, x1 - 2, y1 - 2, colour);
        return {{"class", "Label"},          {"type", "sf::Label"},
                {"visible", true},           {"text", text},
                {"box", {x0, y0, x1, y1}},   {"textBox", {x0, y0, x1, y1}},
                {"fontSize", size},          {"textColor", {colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF, 255}},
                {"children", json::array()}};
    }
    // Describes the button in the dump alone: nothing is painted and the caller attaches the node.
    // The hit area equals the box, so the size passed in is also the touch size.
    json button(float x0, float y0, float x1, float y1) {
        return {{"class", "MenuItem"}, {"type", "sf::MenuItemImage"}, {"visible", true}, {"enabled", true},
                {"box", {x0, y0, x1, y1}}, {"hit", {x0, y0, x1, y1}}, {"children", json::array()}};
    }
    std::vector<layout::Violation> check() const {
        json dump = json::object();
        dump["scene"] = scene;
        return layout::checkStop("stop", dump, frame, textless);
    }
};

// Keeps order and duplicates, so a case also fails on an extra, repeated or reordered violation.
std::vector<std::string> rules(const std::vector<layout::Violation>& found) {
    std::vector<std::string> out;
    for (const auto& v : found) out.push_back(v.rule);
    return out;
}

TEST(LayoutRules, ContrastRatioMatchesTheKnownPairs) {
    EXPECT_NEAR(layout::contrastRatio(0xFFFFFF, 0x000000), 21.0, 0.01);
    // Just short of 4.5, the limit that the contrast fault further down quotes for 20-unit text.
    EXPECT_NEAR(layout::contrastRatio(0x777777, 0xFFFFFF), 4.48, 0.01);
    EXPECT_NEAR(layout::contrastRatio(0x123456, 0x123456), 1.0, 1e-9);
}

TEST(LayoutRules, EachRuleFlagsItsFaultAndPassesTheSoundCase) {
    struct Case {
        const char* name;
        std::function<void(Stop&)> build;
        std::vector<std::string> expected;
    };
    // In the one-line cases plate() runs before its push_back argument label(), an order C++17
    // guarantees; the other way round the plate would be painted over the letters.
    const std::vector<Case> cases = {
        {"dark text inside its plate", [](Stop& s) { s.plate(100, 100, 380, 200)["children"].push_back(
                                                          s.label("Score", 150, 130, 330, 170, 0x302060)); },
         {}},
        {"text past the top edge", [](Stop& s) { s.scene["children"].push_back(
                                                     s.label("Best", 200, 770, 300, 812, 0xFFFFFF)); },
         {"off-screen"}},
        {"text over the plate's edge", [](Stop& s) { s.plate(100, 100, 380, 200)["children"].push_back(
                                                         s.label("BONUS", 300, 130, 420, 170, 0x302060)); },
         // Half of it lies on the dark sky, which also takes its contrast.
         {"off-picture", "contrast"}},
        {"white on the pale plate, small", [](Stop& s) { s.plate(100, 100, 380, 200)["children"].push_back(
                                                             s.label("MAX", 150, 130, 330, 170, 0xFFFFFF)); },
         {"contrast"}},
        // Outlined: the outline is the letters' edge, so the pale plate does not matter.
        {"white outlined in dark", [](Stop& s) {
             json& plate = s.plate(100, 100, 380, 200);
             json l = s.label("MAX", 150, 130, 330, 170, 0xFFFFFF);
             // The rim is given in the dump only, as paint() draws none. White on this plate is
             // about 1.3:1, so the case passes only if the outline is taken into account.
             l["outline"] = {{"width", 2}, {"color", {40, 20, 80, 255}}};
             plate["children"].push_back(l);
         },
         {}},
        // A pale rim on a pale plate helps nothing.
        {"white outlined in cream on the pale plate", [](Stop& s) {
             json& plate = s.plate(100, 100, 380, 200);
             json l = s.label("MAX", 150, 130, 330, 170, 0xFFFFFF);
             // Cream against the plate is about 1.1:1, even weaker than the white letters, so the
             // rim cannot rescue them.
             l["outline"] = {{"width", 2}, {"color", {255, 240, 200, 255}}};
             plate["children"].push_back(l);
         },
         {"contrast"}},
        // White on an orange rim, on the dark sky: the silhouette reads.
        {"white outlined in orange on the sky", [](Stop& s) {
             // White against this rim is only about 2.4:1, but the rim against the sky is about
             // 6.5:1, and that is enough to pass.
             json l = s.label("150", 150, 330, 330, 370, 0xFFFFFF);
             l["outline"] = {{"width", 2}, {"color", {237, 145, 33, 255}}};
             s.scene["children"].push_back(l);
         },
         {}},
        {"two labels crossing", [](Stop& s) {
             // The boxes share x 200 to 220 and y 420 to 440, a corner of 20 by 20 units.
             s.scene["children"].push_back(s.label("LEVEL", 100, 400, 220, 440, 0xFFFFFF));
             s.scene["children"].push_back(s.label("TARGET", 200, 420, 320, 460, 0xFFFFFF));
         },
         {"overlap"}},
        {"label hidden under a later panel", [](Stop& s) {
             // The label has to be painted first. The panel then covers it in both pictures, so
             // they end up equal there and no trace of the letters is left to measure.
             json l = s.label("Not enough coins", 100, 400, 300, 440, 0xFFFFFF);
             s.scene["children"].push_back(l);
             Stop::paint(s.frame, 90, 390, 310, 450, kPlate);
             Stop::paint(s.textless, 90, 390, 310, 450, kPlate);
             s.plate(90, 390, 310, 450);
         },
         {"contrast"}},
        // The number meant for the box sits just under it.
        {"number hugging its box from below", [](Stop& s) {
             s.plate(100, 700, 300, 740);
             // The label's top at 699 leaves a gap of 1 unit below the box at 700. The next case
             // leaves 30 units and passes, so the limit lies somewhere between.
             s.scene["children"].push_back(s.label("1030", 150, 676, 250, 699, 0xFFFFFF));
         },
         {"off-picture"}},
        {"number well clear of a box", [](Stop& s) {
             s.plate(100, 700, 300, 740);
             s.scene["children"].push_back(s.label("1030", 150, 640, 250, 670, 0xFFFFFF));
         },
         {}},
        {"text under a button drawn later", [](Stop& s) {
             s.scene["children"].push_back(s.label("X3 stars", 100, 400, 220, 430, 0xFFFFFF));
             // Covers the label from x = 200, which hides 18 of the 116 painted letter columns.
             // That counts as an overlap, while enough of the text stays visible to raise no
             // contrast fault.
             s.plate(200, 380, 280, 460);
         },
         {"overlap"}},
        {"40 x 40 swatch and a 44 x 44 button", [](Stop& s) {
             // Just one violation is expected, so 40 units is too small and 44 is accepted.
             s.scene["children"].push_back(s.button(10, 10, 50, 50));
             s.scene["children"].push_back(s.button(100, 10, 144, 54));
         },
         {"touch-size"}},
        // A strip that swallows touches behind a row of buttons is no button itself.
        {"buttons overlapping, and buttons on a strip", [](Stop& s) {
             // The two buttons share x 190 to 200. The strip covers both, so counting it as a
             // button would add further violations to the single one expected.
             s.scene["children"].push_back(s.button(100, 100, 200, 160));
             s.scene["children"].push_back(s.button(190, 100, 290, 160));
             json strip = s.button(0, 80, 480, 180);
             strip["class"] = "LayerColor";
             strip["touch"] = true;
             s.scene["children"].push_back(strip);
         },
         {"touch-overlap"}},
        // A dim over the whole screen: what lies below is seen only through the pop-up.
        {"faults under a later dim", [](Stop& s) {
             // Both nodes repeat faults that are reported in the cases above; what silences them
             // is the dim, which has to come after them in the children.
             s.scene["children"].push_back(s.button(10, 10, 50, 50));
             s.scene["children"].push_back(s.label("Best", 200, 770, 300, 812, 0xFFFFFF));
             s.scene["children"].push_back({{"class", "LayerColor"}, {"type", "sf::LayerColor"}, {"visible", true},
                                            {"color", {0, 0, 0, 150}}, {"box", {0, 0, 480, 800}},
                                            {"children", json::array()}});
         },
         {}},
        // Outline copies carry the label's text behind it; they are part of it, not a second label.
        {"outline copies of a label", [](Stop& s) {
             json l = s.label("GO", 100, 400, 160, 440, 0xFFFFFF, 30.0f);
             // Copied before it is attached, so the copy has the same text and boxes but no
             // children of its own.
             json copy = l;
             copy["textColor"] = {0, 0, 0, 255};
             copy["z"] = -1;
             l["children"].push_back(copy);
             s.scene["children"].push_back(l);
         },
         {}},
    };
    for (const Case& c : cases) {
        // A fresh stop for each case, so neither paint nor nodes carry over.
        Stop stop;
        c.build(stop);
        const auto found = stop.check();
        EXPECT_EQ(rules(found), c.expected) << c.name << (found.empty() ? "" : ": " + found[0].toString());
    }
}

TEST(LayoutRules, FaultNamesTheStopTheNodeAndTheNumbers) {
    Stop stop;
    json& plate = stop.plate(100, 100, 380, 200);
    plate["children"].push_back(stop.label("MAX", 150, 130, 330, 170, 0xFFFFFF));
    const auto found = stop.check();
    // Stops the test here if nothing was found, since the checks below index found[0].
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].stop, "stop");
    EXPECT_NE(found[0].node.find("Label \"MAX\""), std::string::npos) << found[0].node;
    // White has luminance 1 and the plate about 0.77, so the ratio is 1.05 / 0.82, or 1.3. The 20
    // is label()'s default size.
    EXPECT_NE(found[0].detail.find("contrast 1.3:1, needs 4.5:1 (text 20 units)"), std::string::npos) << found[0].detail;
}

TEST(LayoutRules, ExceptionsNeedAReasonAndMatchByStopRuleAndNode) {
    std::string error;
    const auto list = layout::parseExceptions(
        "# reviewed\n\nsettle-* overlap Label \"x\" # the burst overlaps on purpose\nhub touch-size Sprite\n", error);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_NE(error.find("line 4"), std::string::npos) << error;
    const layout::Violation hit{"settle-level", "overlap", "Label \"x\" (Scene/Label)", ""};
    EXPECT_TRUE(list[0].matches(hit));
    // Each refusal changes one field of the hit that matched: the stop, then the rule, then the
    // node.
    EXPECT_FALSE(list[0].matches({"play-level", "overlap", hit.node, ""}));
    EXPECT_FALSE(list[0].matches({"settle-level", "contrast", hit.node, ""}));
    EXPECT_FALSE(list[0].matches({"settle-level", "overlap", "Label \"y\"", ""}));
}

}  // namespace
