// The profile and the avatar chooser driven through taps: the figures of each mode, the
// experience bar, the first visit's experience reset, the locked avatars, and what save and
// close store and show.

#include <string>
#include <vector>

#include "common/ui_fixture.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "engine/render/menu_item.h"
#include "engine/render/progress_timer.h"
#include "engine/render/sprite.h"
#include "game/app/md_animation.h"
#include "game/data/word_list.h"
#include "game/frontend/avatar_layer.h"
#include "game/frontend/profile_layer.h"

namespace {

using sftest::pictureOf;
using sftest::UiTest;

// Stands in for the hub: remembers the avatars it was told to show.
class FakeHub final : public AvatarView {
public:
    // Appends instead of overwriting, so a test can tell one call from several and see that none
    // was made.
    void setNewHead(int n) override { shown.push_back(n); }
    void setChooserShown(bool open) override { chooserOpen = open; }
    std::vector<int> shown;
    bool chooserOpen = false;
};

// Opens the profile on a bare scene with the fake hub behind it, and finds buttons by the picture
// they show instead of by position.
class ProfileTest : public UiTest {
protected:
    InfoLayer* open() {
        InfoLayer* profile = InfoLayer::create(&hub);
        scene->addChild(profile);
        frames(1);
        return profile;
    }
    HeadLayer* openChooser(InfoLayer* profile) {
        tapNode(itemShowing(profile, "MainUi/HeadUi/personal_modify_btn_normal.png"));
        std::vector<HeadLayer*> choosers = sftest::findAll<HeadLayer>(profile);
        EXPECT_EQ(choosers.size(), 1u);
        // Taking front() of an empty vector is undefined, so a missing chooser is reported by the
        // check above and returned as null.
        return choosers.empty() ? nullptr : choosers.front();
    }
    // Returns null when no item shows the picture. The profile and the chooser use the same close
    // picture, so the root decides which button is found: pass the chooser to close the chooser.
    static sf::MenuItemSprite* itemShowing(sf::Node* root, const std::string& picture) {
        sf::MenuItemSprite* found = nullptr;
        for (sf::MenuItemSprite* item : sftest::findAll<sf::MenuItemSprite>(root)) {
            if (pictureOf(item->getNormalImage()) == picture) found = item;  // the front-most one
        }
        return found;
    }
    static int countPicture(sf::Node* root, const std::string& picture) {
        int n = 0;
        for (sf::Sprite* s : sftest::findAll<sf::Sprite>(root)) n += pictureOf(s) == picture;
        return n;
    }
    // Avatars are children of the chooser's normal background, tagged with their own numbers from
    // 1 to 20.
    static sf::Node* avatar(HeadLayer* chooser, int n) { return chooser->getNormalBg()->getChildByTag(n); }

    // The profile gets a plain pointer to this member, so the fixture and not the profile owns it.
    FakeHub hub;
};

// Inputs: the game mode in the record. Expected: the best and weekly best of that mode (level
// mode for anything but classic and time) and its icon.
TEST_F(ProfileTest, FiguresOfTheCurrentMode) {
    // All six figures differ, so a number read from the wrong mode does not match the one looked
    // for.
    data().setClassicHighest(111);
    data().setClassicWeekHighest(11);
    data().setHistoryScore(222);
    data().setLevelWeekHighest(22);
    data().setTimeHighest(333);
    data().setTimeWeekHighest(33);
    const struct {
        int mode, best, weekly;
        const char* icon;
    } cases[] = {{1, 111, 11, "MainUi/HeadUi/menu_btn_classicmode_normal.png"},
                 {2, 222, 22, "MainUi/HeadUi/menu_btn_levelmode_normal.png"},
                 {3, 333, 33, "MainUi/HeadUi/menu_btn_timemode_normal.png"},
                 {4, 222, 22, "MainUi/HeadUi/menu_btn_levelmode_normal.png"},
                 {0, 222, 22, "MainUi/HeadUi/menu_btn_levelmode_normal.png"}};
    for (const auto& c : cases) {
        data().m_gameMode = static_cast<GameMode>(c.mode);
        InfoLayer* profile = open();
        EXPECT_TRUE(sftest::showsText(profile, getWord("heighest"))) << "mode " << c.mode;
        EXPECT_TRUE(sftest::showsText(profile, std::to_string(c.best))) << "mode " << c.mode;
        EXPECT_TRUE(sftest::showsText(profile, std::to_string(c.weekly))) << "mode " << c.mode;
        EXPECT_EQ(countPicture(profile, c.icon), 1) << "mode " << c.mode;
        // Each case removes its profile before the next one opens, otherwise the searches could
        // meet two of them.
        profile->removeFromParent();
        frames(1);
    }
}

// Inputs: player level and experience. Expected: the bar's share and its text. The level table
// starts level 2 at 300, 3 at 800 and 4 at 1500 points.
TEST_F(ProfileTest, ExperienceBar) {
    // The percentages below are worked out from these three thresholds, so a changed level table
    // fails here first and not as a puzzling share.
    ASSERT_EQ(data().getExpByLv(2), 300);
    ASSERT_EQ(data().getExpByLv(3), 800);
    ASSERT_EQ(data().getExpByLv(4), 1500);
    // The share is the progress between two thresholds: level 3 with 1150 points gives (1150 -
    // 800) / (1500 - 800) = 50%. Level 1 starts at zero, so 100 of 300 is 33.3%, shown as 33%.
    // Points below the level's start give 0, points beyond the next give 100, level 0 counts as
    // level 1, and from level 30 the text is MAX.
    const struct {
        int level, exp;
        float percent;
        const char* text;
    } cases[] = {{1, 150, 50.0f, "50%"},   {1, 100, 100.0f / 3.0f, "33%"}, {3, 1150, 50.0f, "50%"},
                 {2, 100, 0.0f, "0%"},     {3, 99999, 100.0f, "100%"},      {0, 150, 50.0f, "50%"},
                 {30, 0, 100.0f, "MAX"},   {31, 5, 100.0f, "MAX"}};
    for (const auto& c : cases) {
        data().setPersonLv(c.level);
        // Marks the first visit as done; otherwise opening the profile would wipe the experience
        // set on the next line.
        data().setFirstExp(1);
        data().setExp(c.exp);
        const InfoLayer::ExpShare share = InfoLayer::expShare(c.level, c.exp);
        EXPECT_NEAR(share.percent, c.percent, 0.01f) << "level " << c.level << " exp " << c.exp;
        InfoLayer* profile = open();
        EXPECT_TRUE(sftest::showsText(profile, c.text)) << "level " << c.level << " exp " << c.exp;
        // The text is checked right after opening, but the bar is read only after a quarter of a
        // second has run.
        seconds(0.25);
        EXPECT_NEAR(profile->getExpBar()->getPercentage(), c.percent, 0.01f) << "level " << c.level << " exp " << c.exp;
        profile->removeFromParent();
        frames(1);
    }
}

TEST_F(ProfileTest, FirstVisitStartsExperienceFromZeroInOneWrite) {
    data().setExp(700);
    ASSERT_EQ(data().getFirstExp(), 0);
    // A rise of exactly one flush means the zeroed experience and the visited flag are saved
    // together. Two writes would allow a state where one is stored without the other.
    const long flushes = data().store().flushCount();
    InfoLayer* profile = open();
    EXPECT_EQ(data().getExp(), 0);
    EXPECT_EQ(data().getFirstExp(), 1);
    EXPECT_EQ(data().store().flushCount(), flushes + 1);
    EXPECT_TRUE(sftest::showsText(profile, "0%"));
    EXPECT_TRUE(sftest::showsText(profile, "LV.1"));
}

// Inputs: stored avatar number. Expected: the picture shown (avatar 1 for numbers outside 1..20).
TEST_F(ProfileTest, AvatarPictureOfTheRecord) {
    const struct {
        int head;
        const char* picture;
    } cases[] = {{1, "MainUi/Head/head_1.png"}, {20, "MainUi/Head/head_20.png"}, {0, "MainUi/Head/head_1.png"},
                 {21, "MainUi/Head/head_1.png"}, {-4, "MainUi/Head/head_1.png"}};
    for (const auto& c : cases) {
        data().setHead(c.head);
        InfoLayer* profile = open();
        EXPECT_EQ(pictureOf(profile->getHead()), c.picture) << "head " << c.head;
        profile->removeFromParent();
        frames(1);
    }
}

TEST_F(ProfileTest, BelowLevelTwentyTheLastRowIsLocked) {
    data().setPersonLv(19);
    HeadLayer* chooser = openChooser(open());
    EXPECT_EQ(countPicture(chooser, "MainUi/DressUp/lock.png"), 5);
    // Five locks in total and one on each avatar from 16 to 20 together show that no open avatar
    // carries a lock.
    for (int n = 16; n <= 20; ++n) EXPECT_EQ(countPicture(avatar(chooser, n), "MainUi/DressUp/lock.png"), 1) << n;
    EXPECT_TRUE(sftest::showsText(chooser, getWord("head1")));
    tapNode(avatar(chooser, 4));
    // Avatar 4 is chosen first, so the locked tap has a selection and a highlight it could wrongly
    // move.
    tapNode(avatar(chooser, 17));
    EXPECT_EQ(chooser->getSelectedHead(), 4) << "a locked avatar changes nothing";
    ASSERT_NE(chooser->getSelectAnimation(), nullptr);
    EXPECT_EQ(chooser->getSelectAnimation()->getParent(), avatar(chooser, 4));
}

TEST_F(ProfileTest, FromLevelTwentyEveryAvatarIsOpen) {
    // The lowest level that opens the last row; the test above covers 19, the highest that does
    // not.
    data().setPersonLv(20);
    HeadLayer* chooser = openChooser(open());
    EXPECT_EQ(countPicture(chooser, "MainUi/DressUp/lock.png"), 0);
    EXPECT_FALSE(sftest::showsText(chooser, getWord("head1")));
    tapNode(avatar(chooser, 18));
    EXPECT_EQ(chooser->getSelectedHead(), 18);
}

// Inputs: player level and the avatar worn. Expected: locked avatars greyed, the worn one alone
// ticked, and the hub told while the chooser is open.
TEST_F(ProfileTest, ChooserMarksTheWornAvatarAndGreysTheLockedOnes) {
    const struct {
        int level, head;
        bool lastRowLocked;
    } cases[] = {{5, 7, true}, {19, 15, true}, {20, 18, false}};
    // Level 19 with avatar 15 is the edge case: the last level with a locked row and the last
    // avatar outside it.
    for (const auto& c : cases) {
        data().setPersonLv(c.level);
        data().setHead(c.head);
        InfoLayer* profile = open();
        HeadLayer* chooser = openChooser(profile);
        ASSERT_NE(chooser, nullptr);
        EXPECT_TRUE(hub.chooserOpen) << "level " << c.level;
        for (int n = 1; n <= HeadLayer::kAvatarCount; ++n) {
            const bool locked = c.lastRowLocked && n > HeadLayer::kOpenAvatars;
            // Any tint other than plain white counts as greyed, so the exact shade may change
            // without breaking the test.
            const bool grey = avatar(chooser, n)->getColor() != sf::Color3B(255, 255, 255);
            EXPECT_EQ(grey, locked) << "level " << c.level << " avatar " << n;
            // Looks for the tick on every avatar, so a missing tick on the worn one and a stray
            // tick elsewhere both fail.
            EXPECT_EQ(avatar(chooser, n)->getChildByTag(HeadLayer::kCurrentMarkTag) != nullptr, n == c.head)
                << "level " << c.level << " avatar " << n;
        }
        chooser->close();
        frames(1);
        EXPECT_FALSE(hub.chooserOpen) << "level " << c.level;
        profile->removeFromParent();
        frames(1);
    }
}

TEST_F(ProfileTest, ChoosingSevenThenThreeAndSavingShowsThreeEverywhere) {
    InfoLayer* profile = open();
    HeadLayer* chooser = openChooser(profile);
    tapNode(avatar(chooser, 7));
    tapNode(avatar(chooser, 3));
    // Counted before a frame has run and again after one: the old highlight must go at the moment
    // of the second tap and must not return later.
    EXPECT_EQ(sftest::findAll<MDAnimation>(chooser).size(), 1u) << "one highlight at a time";
    frames(1);
    EXPECT_EQ(sftest::findAll<MDAnimation>(chooser).size(), 1u);
    tapNode(itemShowing(chooser, "MainUi/HeadUi/save_btn_normal.png"));
    EXPECT_EQ(data().getHead(), 3);
    // The list holds 3 alone, so the hub heard nothing of the passing choice of 7 and was told
    // only once.
    EXPECT_EQ(hub.shown, std::vector<int>{3});
    EXPECT_EQ(pictureOf(profile->getHead()), "MainUi/Head/head_3.png");
    EXPECT_TRUE(sftest::findAll<HeadLayer>(profile).empty()) << "the chooser closed";
    EXPECT_EQ(profile->getParent(), scene) << "the profile stays";
    // Reads the avatar after a relaunch, which shows that it was stored and not merely held in
    // memory.
    EXPECT_EQ(relaunch().getHead(), 3);
}

// Inputs: how the chooser ends. Expected: the stored avatar stays 5 and nobody is told of a
// change; the chooser closes in every case.
TEST_F(ProfileTest, EndingsThatStoreNothing) {
    const struct {
        const char* name;
        int tapped;  // 0: none
        const char* button;
    } cases[] = {{"save the current avatar", 5, "MainUi/HeadUi/save_btn_normal.png"},
                 {"close after choosing", 9, "MainUi/common_btn_close_normal.png"},
                 {"save before choosing", 0, "MainUi/HeadUi/save_btn_normal.png"}};
    for (const auto& c : cases) {
        data().setHead(5);
        // The fake hub is shared by all cases, so calls recorded in an earlier one must not count
        // here.
        hub.shown.clear();
        InfoLayer* profile = open();
        HeadLayer* chooser = openChooser(profile);
        if (c.tapped != 0) tapNode(avatar(chooser, c.tapped));
        // Taken after the avatar tap, so only a write made by the closing button can raise it.
        // Saving avatar 5 when 5 is already stored must not write either.
        const long flushes = data().store().flushCount();
        tapNode(itemShowing(chooser, c.button));
        EXPECT_EQ(data().getHead(), 5) << c.name;
        EXPECT_EQ(data().store().flushCount(), flushes) << c.name;
        EXPECT_TRUE(hub.shown.empty()) << c.name;
        EXPECT_EQ(pictureOf(profile->getHead()), "MainUi/Head/head_5.png") << c.name;
        EXPECT_TRUE(sftest::findAll<HeadLayer>(profile).empty()) << c.name;
        profile->removeFromParent();
        frames(1);
    }
}

TEST_F(ProfileTest, NothingBelowTheProfileReactsAndCloseRemovesIt) {
    int pressed = 0;
    // The button sits directly on the scene and is added before the profile, so it lies
    // underneath.
    sftest::addCountingButton(scene, sf::Vec2(240.0f, 60.0f), &pressed);
    InfoLayer* profile = open();
    tap(240.0f, 60.0f);
    EXPECT_EQ(pressed, 0);
    HeadLayer* chooser = openChooser(profile);
    tap(240.0f, 60.0f);
    EXPECT_EQ(pressed, 0);
    // The chooser lies over the profile and is closed first, each through its own close button.
    tapNode(itemShowing(chooser, "MainUi/common_btn_close_normal.png"));
    tapNode(itemShowing(profile, "MainUi/common_btn_close_normal.png"));
    EXPECT_TRUE(sftest::findAll<InfoLayer>(scene).empty());
    // The same tap now counts, which proves that the earlier zeros came from the covering layers
    // and not from a button that never worked.
    tap(240.0f, 60.0f);
    EXPECT_EQ(pressed, 1);
}

}  // namespace
