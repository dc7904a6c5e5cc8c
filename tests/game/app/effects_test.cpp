/*
 * Tests the short-lived pictures, messages and particle bursts laid over a scene, the colours they
 * use, and labels whose outline is made of four copies behind the text. A show function adds a
 * node to the scene it is given and returns it, or returns null when there is nothing to show. The
 * tests then let time pass with seconds() and expect the node to have removed itself. From then on
 * they ask the scene for its child count and leave the returned pointer alone.
 */
#include <cmath>
#include <functional>
#include <string>

#include "common/ui_fixture.h"
#include "common/data_temp_dir.h"
#include "engine/io/file_utils.h"
#include "engine/render/label.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "game/app/c_label.h"
#include "game/app/overlay.h"
#include "game/app/visual_effects.h"
#include "game/data/word_list.h"

namespace {

using sftest::UiTest;

class EffectsTest : public UiTest {};

// Compares addresses and never looks into the child, so it can be asked about a node that may
// already be gone.
bool hasChild(sf::Node* parent, sf::Node* child) {
    for (sf::Node* n : parent->getChildren()) {
        if (n == child) return true;
    }
    return false;
}

// Inputs: group size. Expected: the combo picture (or none), centred, z 1000, gone after 1 s.
TEST_F(EffectsTest, ComboPictureByGroupSize) {
    // The steps lie at 6, 10 and 13, unlike those of the combo sounds at 5, 7 and 10. A group of 5
    // is heard but not seen, and one of 7 plays combo_2.ogg under combo_1.png.
    const struct {
        int n;
        const char* picture;
    } cases[] = {{0, nullptr}, {5, nullptr}, {6, "combo_1.png"}, {9, "combo_1.png"}, {10, "combo_2.png"},
                 {12, "combo_2.png"}, {13, "combo_3.png"}, {81, "combo_3.png"}};
    for (const auto& c : cases) {
        sf::Node* shown = showComboEffect(c.n, scene);
        if (c.picture == nullptr) {
            EXPECT_EQ(shown, nullptr) << "n = " << c.n;
            EXPECT_EQ(scene->getChildrenCount(), 0u) << "n = " << c.n;
            continue;
        }
        auto* sprite = dynamic_cast<sf::Sprite*>(shown);
        ASSERT_NE(sprite, nullptr) << "n = " << c.n;
        ASSERT_NE(sprite->getTexture(), nullptr) << c.picture;
        EXPECT_EQ(sprite->getTexture()->getPath(), c.picture);
        EXPECT_EQ(sprite->getLocalZOrder(), 1000);
        // The middle of the 480 × 800 screen.
        EXPECT_EQ(sprite->getPosition(), sf::Vec2(240.0f, 400.0f));
        seconds(0.5);
        EXPECT_TRUE(hasChild(scene, sprite)) << "still blinking at 0.5 s";
        // 0.5 + 0.55 = 1.05 s, just past the second the picture lives. The empty scene is also
        // what the next row starts from.
        seconds(0.55);
        EXPECT_EQ(scene->getChildrenCount(), 0u) << "n = " << c.n << " removes itself after 1 s";
    }
}

// Inputs: text and kind. Expected: kinds 1..3 show the shortage words, others the text itself.
TEST_F(EffectsTest, FloatingMessageText) {
    // The text "x" in the first three rows must not appear, because the kind takes precedence over
    // it. A null text shows as an empty one.
    const struct {
        const char* text;
        int kind;
        std::string shown;
    } cases[] = {{"x", 1, getWord("coin")},   {"x", 2, getWord("diamond")}, {"x", 3, getWord("physical")},
                 {"hello", 0, "hello"},        {"hello", 4, "hello"},       {nullptr, 0, ""}};
    for (const auto& c : cases) {
        auto* label = dynamic_cast<sf::Label*>(showTextFloat(c.text, scene, c.kind));
        ASSERT_NE(label, nullptr);
        // A word missing from the list would make both sides empty and the comparison below would
        // pass without proving anything. Only the row with the null text may expect an empty
        // string.
        EXPECT_FALSE(c.shown.empty() && c.text != nullptr) << "word list lacks the kind " << c.kind << " word";
        EXPECT_EQ(label->getString(), c.shown) << "kind " << c.kind;
        // No time passes in this loop, so the label cannot remove itself and is taken out by hand.
        label->removeFromParent();
    }
}

TEST_F(EffectsTest, FloatingMessageRisesFadesAndRemovesItself) {
    auto* label = dynamic_cast<sf::Label*>(showTextFloat("hi", scene, 0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getLocalZOrder(), kTipZ);
    EXPECT_EQ(label->getTextColor(), sf::Color4B(255, 0, 0, 255));
    EXPECT_EQ(label->getSystemFontSize(), 16.0f);
    seconds(0.25);
    // Checked while the label is under way: it has neither stopped rising nor gone, and its
    // opacity has fallen clearly below the full 255.
    EXPECT_NEAR(label->getPositionY(), 425.0f, 1.5f);
    EXPECT_LT(label->getOpacity(), 200);
    // 0.25 + 0.3 = 0.55 s after the start the label must be gone.
    seconds(0.3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(EffectsTest, FloatingMessageWithoutWordListShowsEmptyText) {
    sftest::TempDir empty("no_words");
    sf::FileUtils::setResourceRoot(empty.path().string());
    auto* label = dynamic_cast<sf::Label*>(showTextFloat("x", scene, 2));
    ASSERT_NE(label, nullptr);
    // A shortage kind without its word does not fall back to the text passed in; "x" would tell
    // the player nothing about what is short.
    EXPECT_EQ(label->getString(), "");
    // Without a parent there is nowhere to show the message, and the call returns null before the
    // kind matters.
    EXPECT_EQ(showTextFloat("x", nullptr, 1), nullptr);
}

// Inputs: piece code. Expected: its colour; unknown codes are transparent white.
TEST_F(EffectsTest, ParticleColours) {
    // Codes 0 to 4 have colours. 5 is the first beyond them and -1 the one before; their alpha of
    // 0 makes a wrong code invisible.
    const struct {
        int colour;
        sf::Color4F value;
    } cases[] = {{0, {0.32941177f, 0.79607844f, 0.99607843f, 1.0f}}, {1, {0.5176471f, 0.8862745f, 0.43529412f, 1.0f}},
                 {2, {0.99215686f, 0.91764706f, 0.32941177f, 1.0f}}, {3, {0.99215686f, 0.3137255f, 0.49411765f, 1.0f}},
                 {4, {0.74f, 0.3f, 0.99f, 1.0f}},                    {5, {1.0f, 1.0f, 1.0f, 0.0f}},
                 {7, {1.0f, 1.0f, 1.0f, 0.0f}},                      {-1, {1.0f, 1.0f, 1.0f, 0.0f}}};
    for (const auto& c : cases) {
        const sf::Color4F got = getColor4F(c.colour);
        // The channels are rounded fractions such as 84 / 255 = 0.32941177, so they get a
        // tolerance. Alpha is exactly 0 or 1 and is compared as it is.
        EXPECT_NEAR(got.r, c.value.r, 1e-6) << c.colour;
        EXPECT_NEAR(got.g, c.value.g, 1e-6) << c.colour;
        EXPECT_NEAR(got.b, c.value.b, 1e-6) << c.colour;
        EXPECT_EQ(got.a, c.value.a) << c.colour;
    }
}

TEST_F(EffectsTest, ParticleBurstSettingsAndCleanup) {
    auto* burst = dynamic_cast<sf::ParticleSystem*>(showStarParticleEffect(3, sf::Vec2(100.0f, 200.0f), scene));
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getTotalParticles(), 5);
    EXPECT_EQ(burst->getLocalZOrder(), 1000);
    EXPECT_EQ(burst->getPosition(), sf::Vec2(100.0f, 200.0f));
    EXPECT_EQ(burst->getStartColor(), getColor4F(3));
    // Start and end are the same colour, so a star keeps its piece's colour for its whole life.
    EXPECT_EQ(burst->getEndColor(), getColor4F(3));
    EXPECT_EQ(burst->getStartSize(), 25.0f);
    EXPECT_EQ(burst->getGravity(), sf::Vec2(0.0f, -300.0f));
    EXPECT_EQ(burst->getLife(), 0.2f);
    EXPECT_EQ(burst->getSpeed(), 400.0f);
    EXPECT_EQ(burst->getSpeedVar(), 10.0f);
    ASSERT_NE(burst->getTexture(), nullptr);
    EXPECT_EQ(burst->getTexture()->getPath(), "particle/star.png");
    // Half of the 0.2 s life, when the burst must still have stars in the air.
    seconds(0.1);
    EXPECT_GT(burst->getParticleCount(), 0);
    // Life 0.2 s plus the explosion's default spread of 2 s.
    seconds(2.5);
    // 0.1 + 2.5 = 2.6 s have passed, more than the 2.2 s a particle can last at most.
    EXPECT_EQ(scene->getChildrenCount(), 0u) << "the burst removes itself";
}

TEST_F(EffectsTest, OutlinedLabelHasFourRimsBehind) {
    sf::Label* front = CLabel::textAddOutline("X500", "Microsoft Yahei", 20.0f, sf::Color3B(255, 255, 255),
                                              sf::Color3B(10, 20, 30), 2.0f);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->getString(), "X500");
    EXPECT_EQ(front->getHorizontalAlignment(), sf::TextHAlignment::CENTER);
    EXPECT_EQ(front->getTextColor(), sf::Color4B(255, 255, 255, 255));
    const sf::Size size = front->getContentSize();
    // A rim's position is measured from the corner of the front label's box, so the centre is
    // subtracted to get its offset.
    const sf::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    std::vector<sf::Vec2> offsets;
    ASSERT_EQ(front->getChildrenCount(), 4u);
    for (sf::Node* child : front->getChildren()) {
        auto* rim = dynamic_cast<sf::Label*>(child);
        ASSERT_NE(rim, nullptr);
        // The rims are children of the front label, and a z-order below 0 puts them behind its
        // text.
        EXPECT_EQ(rim->getLocalZOrder(), -1);
        EXPECT_EQ(rim->getString(), "X500");
        EXPECT_EQ(rim->getTextColor(), sf::Color4B(10, 20, 30, 255));
        offsets.push_back(sf::Vec2(rim->getPositionX() - centre.x, rim->getPositionY() - centre.y));
    }
    // Up, down, left and right by the outline width of 2. The order counts as well, since the
    // offsets are collected in child order.
    const std::vector<sf::Vec2> expected = {{0.0f, 2.0f}, {0.0f, -2.0f}, {-2.0f, 0.0f}, {2.0f, 0.0f}};
    EXPECT_EQ(offsets, expected);
}

// A caller that wraps or rewrites the front label after creation: the rims must wrap line for
// line with it and stay centred behind it, or the outline shows as a second, unwrapped text.
TEST_F(EffectsTest, OutlinedLabelRimsFollowLaterChangesOfTheFront) {
    sf::Label* front = CLabel::textAddOutline("every task of the day is done, come back tomorrow", "Microsoft Yahei",
                                              24.0f, sf::Color3B(255, 255, 255), sf::Color3B(10, 20, 30), 1.0f);
    ASSERT_NE(front, nullptr);
    // The height of the text on one line at size 24, kept for the last check.
    const float oneLine = front->getContentSize().height;
    struct Change {
        const char* what;
        std::function<void(sf::Label*)> apply;
    };
    // The changes add up: the width of 200 set first still holds for the new text, the smaller
    // font and the left alignment.
    const Change changes[] = {
        {"wrapped to 200", [](sf::Label* l) { l->setDimensions(200.0f, 0.0f); }},
        {"new text", [](sf::Label* l) { l->setString("a shorter text that still wraps"); }},
        {"smaller font", [](sf::Label* l) { l->setSystemFontSize(16.0f); }},
        {"left aligned", [](sf::Label* l) { l->setHorizontalAlignment(sf::TextHAlignment::LEFT); }},
    };
    for (const Change& change : changes) {
        change.apply(front);
        const sf::Size box = front->getContentSize();
        for (sf::Node* child : front->getChildren()) {
            auto* rim = dynamic_cast<sf::Label*>(child);
            ASSERT_NE(rim, nullptr);
            EXPECT_EQ(rim->getString(), front->getString()) << change.what;
            EXPECT_EQ(rim->getContentSize(), box) << change.what;
            EXPECT_EQ(rim->getHorizontalAlignment(), front->getHorizontalAlignment()) << change.what;
            // Each rim is moved along one axis by the width of 1, so the two distances add up to 1
            // whichever rim it is: 0 + 1 for the upper one, 1 + 0 for the left one.
            EXPECT_NEAR(std::abs(rim->getPositionX() - box.width / 2.0f) + std::abs(rim->getPositionY() - box.height / 2.0f),
                        1.0f, 1e-4f)
                << change.what;
        }
    }
    // Back to the size at which the single line was measured, so the heights can be compared. More
    // than 1.5 lines means at least two; without a wrap the checks above would say nothing about
    // wrapped rims.
    front->setSystemFontSize(24.0f);
    EXPECT_GT(front->getContentSize().height, oneLine * 1.5f) << "the text wraps at all";
}

}  // namespace
