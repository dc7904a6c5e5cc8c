// The statistics screen, opened from the profile's button: the figures of a player's record,
// grouped, a dash for a mode not played yet, nothing written, touches kept from the profile
// beneath, and the close button.

#include <string>

#include "common/ui_fixture.h"
#include "engine/render/label.h"
#include "engine/render/menu_item.h"
#include "game/data/word_list.h"
#include "game/frontend/profile_layer.h"
#include "game/frontend/stats_layer.h"

namespace {

using sftest::UiTest;

// The profile needs an AvatarView to be created, but nothing here looks at the avatar, so a head
// change is ignored.
class NoHub final : public AvatarView {
public:
    void setNewHead(int) override {}
};

class StatsScreenTest : public UiTest {
protected:
    InfoLayer* openProfile() {
        InfoLayer* profile = InfoLayer::create(&hub);
        scene->addChild(profile);
        frames(1);
        return profile;
    }
    // Returns null if the button or the screen is not found, so callers must check the result. It
    // uses EXPECT because GoogleTest's ASSERT macros only work in functions returning void. The
    // search starts at the profile, so the statistics have to open somewhere beneath it.
    StatsLayer* openStats(InfoLayer* profile) {
        sf::MenuItemSprite* button = nullptr;
        for (sf::MenuItemSprite* item : sftest::findAll<sf::MenuItemSprite>(profile)) {
            if (item->getName() == "statsButton") button = item;
        }
        EXPECT_NE(button, nullptr);
        if (button == nullptr) return nullptr;
        tapNode(button);
        frames(1);
        const std::vector<StatsLayer*> shown = sftest::findAll<StatsLayer>(profile);
        EXPECT_EQ(shown.size(), 1u);
        return shown.empty() ? nullptr : shown.front();
    }
    // The marker for a missing label differs from an empty text, so a renamed label is not
    // mistaken for a blank one.
    static std::string textOf(sf::Node* root, const std::string& name) {
        for (sf::Label* label : sftest::findAll<sf::Label>(root)) {
            if (label->getName() == name) return label->getString();
        }
        return "<none>";
    }

    // A member, not a local of openProfile, so the address handed to the profile stays valid after
    // that function returns.
    NoHub hub;
};

TEST_F(StatsScreenTest, TheProfileButtonShowsThePlayersFigures) {
    data().setFirstExp(1);
    {
        // The batch lasts until the end of this block, so the record is complete before the
        // profile opens and the flush count is read.
        auto record = data().batch();
        data().setIntToXML("statsLevelGames", 3);
        data().setIntToXML("statsLevelBest", 61230);
        // Over 3 games this averages 33333.67, and the expected "33 334" shows that the average is
        // rounded, not cut off.
        data().setIntToXML("statsLevelTotalLo", 100001);
        data().setIntToXML("statsPkGames", 4);
        data().setIntToXML("statsPkWins", 1);
        data().setIntToXML("statsPkLosses", 2);
        data().setIntToXML("statsPkDraws", 1);
        data().setIntToXML("statsBiggestGroup", 31);
        data().setIntToXML("statsPiecesPopped", 48211);
        data().setIntToXML("statsTimePlayed", 58130);
        data().setIntToXML("dailyBoardLongestStreak", 9);
    }
    InfoLayer* profile = openProfile();
    // Read after the profile is open, so only writes made by the statistics screen can change it.
    const long flushes = data().store().flushCount();
    StatsLayer* stats = openStats(profile);
    ASSERT_NE(stats, nullptr);
    // The classic keys are left unset: the game count reads 0, while best and average show the
    // word for none, as there is no game to divide by. The play time of 58130 seconds is 16 hours
    // and 530 seconds, shown as 8 minutes with the other 50 seconds dropped.
    const struct {
        const char* label;
        std::string text;
    } shown[] = {
        {"levelGames", "3"},       {"levelBest", "61 230"},     {"levelAverage", "33 334"},
        {"classicGames", "0"},     {"classicBest", getWord("statsNone")}, {"classicAverage", getWord("statsNone")},
        {"pkGames", "4"},          {"pkWins", "1"},             {"pkLosses", "2"},
        {"pkDraws", "1"},           {"biggestGroup", "31"},      {"boardsCleared", "0"},
        {"longestStreak", "9"},     {"piecesPopped", "48 211"},  {"timePlayed", "16 h 8 min"},
    };
    for (const auto& s : shown) EXPECT_EQ(textOf(stats, s.label), s.text) << s.label;
    EXPECT_EQ(data().store().flushCount(), flushes) << "the screen only reads";

    // The profile beneath keeps its close button to itself while the statistics are open.
    const sf::Vec2 profileClose(430.0f, 200.0f);
    // If this tap got through to the profile, its close button would take it off the scene and the
    // parent check would fail.
    tap(profileClose.x, profileClose.y);
    frames(1);
    EXPECT_EQ(profile->getParent(), scene);
    sf::Node* close = nullptr;
    for (sf::MenuItemImage* item : sftest::findAll<sf::MenuItemImage>(stats)) {
        if (item->getName() == "statsClose") close = item;
    }
    ASSERT_NE(close, nullptr);
    tapNode(close);
    frames(1);
    // Closing removes only the statistics; the profile must still be on the scene.
    EXPECT_TRUE(sftest::findAll<StatsLayer>(profile).empty());
    EXPECT_EQ(profile->getParent(), scene);
}

// Inputs: seconds played. Expected: hours and minutes, minutes, or seconds.
TEST_F(StatsScreenTest, TimePlayedReadsInHoursMinutesOrSeconds) {
    // The cases sit on both sides of each change of unit. 3599 loses its last 59 seconds, 3600
    // keeps a zero minute part, 3600000 groups the thousands of hours, and a negative time reads
    // as zero.
    const std::pair<int, const char*> cases[] = {
        {0, "0 s"},          {59, "59 s"},          {60, "1 min"},          {3599, "59 min"},
        {3600, "1 h 0 min"}, {58130, "16 h 8 min"}, {3600000, "1 000 h 0 min"}, {-5, "0 s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(StatsLayer::timeText(seconds), text) << seconds;
}

}  // namespace
