/*
 * Checks the input scripts from text to effect, and the command-line options that go with them. A
 * script is parsed in full before anything runs: loops are unfolded, values filled in and points
 * checked against the screen, so a bad line is reported with its file and number and nothing is
 * played. The runner then carries out the flat list of commands through a host, whose callbacks
 * step frames and take screenshots. The fixture supplies callbacks that step the test's director
 * and note the screenshot paths. Time is counted in frames, 60 to a second, which lets the tests
 * compare exact numbers.
 */
#include "engine/input/script.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/engine_fixture.h"
#include "engine/core/clock.h"
#include "engine/core/state_dump.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/run_options.h"
#include "engine/input/script_runner.h"
#include "engine/render/label.h"

namespace sf {
namespace {

// The screen every script here is written for.
constexpr Size kScreen(480.0f, 800.0f);

// A program with three developer starts, and one with none.
const RunOptions::Program kCompass{"compass", "1.2", {"north", "south", "east"}, "begin facing one way"};
// With no starts the --start option does not exist for this program.
const RunOptions::Program kPlain{"plain", "0.1", {}, ""};

// Inputs: a script text. Expected: the "file:line: message" of its first bad line.
TEST(ScriptParse, BadLinesNameFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Limits are tried just past their edge. 3155760001 s is one more than 100 years of 365.25
    // days. 1000 * 1001 unfolds to 1001000 commands, over the limit of 1000000. In the loop from
    // 9, the first round gives 50 * 9 = 450, which is on the screen, and the second 500, which is
    // not, so the check is made for each round and not for the line once.
    const Case cases[] = {
        {"wait 1\njump 3", "s.txt:2: unknown command 'jump'"},
        {"tap 10", "s.txt:1: expected 'tap X Y'"},
        {"tap 10 20 30", "s.txt:1: expected 'tap X Y'"},
        {"down ten 20", "s.txt:1: 'down' needs two numbers, got 'ten 20'"},
        {"tap 481 10", "s.txt:1: point (481, 10) is off the 480 x 800 screen"},
        {"move -1 10", "s.txt:1: point (-1, 10) is off the 480 x 800 screen"},
        {"key home", "s.txt:1: unknown key 'home' (back, erase, enter, p, space or m)"},
        {"focus away", "s.txt:1: 'focus' needs out or in, got 'away'"},
        {"close now", "s.txt:1: expected 'close'"},
        {"wait", "s.txt:1: expected 'wait SECONDS'"},
        {"wait -2", "s.txt:1: 'wait' cannot go back in time (-2)"},
        {"wait nan", "s.txt:1: 'wait' needs a number of seconds, got 'nan'"},
        {"wait 1s", "s.txt:1: 'wait' needs a number of seconds, got '1s'"},
        {"frames 2.5", "s.txt:1: 'frames' needs a whole number >= 0, got '2.5'"},
        {"frames -1", "s.txt:1: 'frames' needs a whole number >= 0, got '-1'"},
        {"clock soon", "s.txt:1: 'clock' needs signed seconds like +3600 or -60, got 'soon'"},
        {"clock +1e300", "s.txt:1: 'clock +1e300' moves the clock more than 100 years"},
        {"wait 1\nclock -3155760001", "s.txt:2: 'clock -3155760001' moves the clock more than 100 years"},
        {"dump", "s.txt:1: expected 'dump FILE'"},
        {"# fine\n\n   \nshot a.png b.png", "s.txt:4: expected 'shot FILE [notext]'"},
        {"quit now", "s.txt:1: expected 'quit'"},
        {"tap-node pause", "s.txt:1: expected 'tap-node name=NAME' or 'tap-node text=\"TEXT\"'"},
        {"tap-node name=", "s.txt:1: expected 'tap-node name=NAME' or 'tap-node text=\"TEXT\"'"},
        {"tap-node name=a b", "s.txt:1: expected 'tap-node name=NAME' or 'tap-node text=\"TEXT\"'"},
        {"tap-node text=\"OK", "s.txt:1: expected 'tap-node name=NAME' or 'tap-node text=\"TEXT\"'"},
        {"repeat 2 as n\nwait 1\n", "s.txt:1: 'repeat' without 'end'"},
        {"wait 1\nend\n", "s.txt:2: 'end' without 'repeat'"},
        {"repeat two\nend", "s.txt:1: 'repeat' needs a whole number >= 0, got 'two'"},
        {"repeat 2 as N\nend", "s.txt:1: a loop variable is a lower-case name, got 'N'"},
        {"repeat 2 as n\nrepeat 2 as n\nend\nend", "s.txt:2: loop variable 'n' is already in use"},
        {"repeat 2 as n\nwait 1\ndump {m}.json\nend", "s.txt:3: {m}: no loop variable 'm'"},
        {"repeat 2 as n\ndump {n/0}.json\nend", "s.txt:2: {n/0}: division by zero"},
        {"repeat 2 as n\ndump {n.json\nend", "s.txt:2: '{' without '}'"},
        {"repeat 2 as n\ndump {n:2}.json\nend", "s.txt:2: a width is written ':0' and one digit, like {n:02}"},
        // A value comes out of the loop before the command reads it: the point is still checked.
        {"repeat 2 as n from 9\ntap {50*n} 10\nend", "s.txt:2: point (500, 10) is off the 480 x 800 screen"},
        {"repeat 1000 as a\nrepeat 1001 as b\nframes 1\nend\nend",
         "s.txt:3: the repeats unfold to more than 1000000 commands"},
    };
    for (const Case& c : cases) {
        // A fresh error for each case, so a message left by the one before cannot pass for this
        // one's.
        ScriptError error;
        EXPECT_FALSE(Script::parse(c.text, "s.txt", kScreen, error)) << c.text;
        EXPECT_EQ(error.toString(), c.expected) << c.text;
    }
}

// The screen is the program's: a smaller design refuses what 480 x 800 takes, and names its size.
TEST(ScriptParse, PointsAreCheckedAgainstTheGivenScreen) {
    ScriptError error;
    // The far corner itself is on the screen: the bounds are inclusive, and 321 is the first whole
    // number refused.
    EXPECT_TRUE(Script::parse("tap 320 480\n", "s", Size(320.0f, 480.0f), error)) << error.toString();
    EXPECT_FALSE(Script::parse("tap 321 10\n", "s", Size(320.0f, 480.0f), error));
    EXPECT_EQ(error.toString(), "s:1: point (321, 10) is off the 320 x 480 screen");
    // Sizes need not be whole: 600.5 is off a height of 600.25, and the message prints both
    // without padding zeros.
    EXPECT_FALSE(Script::parse("down 10 600.5\n", "s", Size(320.5f, 600.25f), error));
    EXPECT_EQ(error.toString(), "s:1: point (10, 600.5) is off the 320.5 x 600.25 screen");
}

TEST(ScriptParse, EveryCommandWithCommentsAndSigns) {
    ScriptError error;
    const auto script = Script::parse(
        "# a journey\n"
        "tap 240 400   # the middle\n"
        "down 0 0\nmove 480 800\nup 1.5 2.5\n"
        "key back\nwait 0.5\nframes 3\nclock +3600\nclock -60\nclock 5\n"
        "dump out.json\nshot a.png\nkey p\nkey space\nkey m\nfocus out\nfocus in\nclose\npoint 10 20\nquit\n",
        "s", kScreen, error);
    ASSERT_TRUE(script) << error.toString();
    using K = ScriptCommand::Kind;
    const std::vector<K> kinds{K::Tap,   K::Down,  K::Move,  K::Up,    K::Key,   K::Wait, K::Frames,
                               K::Clock, K::Clock, K::Clock, K::Dump,  K::Shot,  K::Key,  K::Key,
                               K::Key,   K::Focus, K::Focus, K::Close, K::Point, K::Quit};
    ASSERT_EQ(script->commands.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(script->commands[i].kind, kinds[i]) << i;
    EXPECT_EQ(script->commands[0].point, Vec2(240, 400));
    EXPECT_EQ(script->commands[0].line, 2);
    // wait is turned into frames when parsed: 0.5 s at 60 frames a second is 30.
    EXPECT_EQ(script->commands[5].frames, 30);
    EXPECT_EQ(script->commands[6].frames, 3);
    EXPECT_EQ(script->commands[7].seconds, 3600.0);
    EXPECT_EQ(script->commands[8].seconds, -60.0);
    EXPECT_EQ(script->commands[10].path, "out.json");
    const std::vector<KeyCode> keys{KeyCode::Back, KeyCode::P, KeyCode::Space, KeyCode::M};
    EXPECT_EQ(script->commands[4].key, keys[0]);
    // The back key is command 4, apart from the others; p, space and m follow the shot as commands
    // 12 to 14, hence 11 + i.
    for (std::size_t i = 1; i < keys.size(); ++i) EXPECT_EQ(script->commands[11 + i].key, keys[i]) << i;
    EXPECT_FALSE(script->commands[15].focusIn);
    EXPECT_TRUE(script->commands[16].focusIn);
    EXPECT_EQ(script->commands[18].point, Vec2(10, 20));
}

// row takes 3 and 4, and col counts from 0 to 2. For row 3, y is 590 - 50 * 3 = 440; for row 4 the
// remainder is 0 and y stays 590. x is 39, 89 and 139.
TEST(ScriptParse, RepeatsUnfoldInOrderWithTheirValues) {
    ScriptError error;
    const auto script = Script::parse(
        "wait 1\n"
        "repeat 2 as row from 3   # two rows\n"
        "  repeat 3 as col\n"
        "    tap {39 + 50 * col} {590 - 50 * (row % 4)}\n"
        "  end\n"
        "  dump row_{row - 3:02}.json\n"
        "end\n"
        "repeat 0 as never\nquit\nend\n"
        "repeat 2\nframes 5\nend\n"
        "text \"{A}\"\n",
        "s", kScreen, error);
    ASSERT_TRUE(script) << error.toString();
    using K = ScriptCommand::Kind;
    // The block repeated 0 times leaves nothing, so there is no Quit in the list, and the last
    // block gives two Frames.
    const std::vector<K> kinds{K::Wait, K::Tap, K::Tap,  K::Tap,    K::Dump,   K::Tap,
                               K::Tap,  K::Tap, K::Dump, K::Frames, K::Frames, K::Text};
    ASSERT_EQ(script->commands.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(script->commands[i].kind, kinds[i]) << i;
    const std::vector<Vec2> taps{Vec2(39, 440), Vec2(89, 440), Vec2(139, 440),
                                 Vec2(39, 590), Vec2(89, 590), Vec2(139, 590)};
    // Index 4 is missing because the first row's dump stands between the two rows of taps.
    const std::size_t tapAt[] = {1, 2, 3, 5, 6, 7};
    for (std::size_t i = 0; i < taps.size(); ++i) EXPECT_EQ(script->commands[tapAt[i]].point, taps[i]) << i;
    // row - 3 is 0 and then 1, and the :02 pads it to two digits.
    EXPECT_EQ(script->commands[4].path, "row_00.json");
    EXPECT_EQ(script->commands[8].path, "row_01.json");
    // Commands from a block keep the line they are written on.
    EXPECT_EQ(script->commands[5].line, 4);
    EXPECT_EQ(script->commands[8].line, 6);
    EXPECT_EQ(script->commands[9].line, 12);
    // Outside a block braces are plain text.
    EXPECT_EQ(script->commands[11].text, "{A}");
}

TEST(ScriptParse, TapNodeByNameOrText) {
    ScriptError error;
    // Spaces around the argument are dropped, while the one inside the quotes belongs to the text.
    // The quotes themselves are not kept.
    const auto script = Script::parse("tap-node name=pause\ntap-node   text=\"Play again\"  \n", "s", kScreen, error);
    ASSERT_TRUE(script) << error.toString();
    ASSERT_EQ(script->commands.size(), 2u);
    EXPECT_EQ(script->commands[0].kind, ScriptCommand::Kind::TapNode);
    EXPECT_FALSE(script->commands[0].byText);
    EXPECT_EQ(script->commands[0].text, "pause");
    EXPECT_TRUE(script->commands[1].byText);
    EXPECT_EQ(script->commands[1].text, "Play again");
}

TEST(ScriptParse, MissingFileIsAnError) {
    ScriptError error;
    EXPECT_FALSE(Script::load("/nonexistent/x.script", kScreen, error));
    // No line is named, since the fault lies with the file as a whole.
    EXPECT_EQ(error.toString(), "/nonexistent/x.script: cannot open the script");
}

TEST(ScriptParse, AFolderIsNoScript) {
    // A folder opens like an empty file and would run nothing at all.
    ScriptError error;
    EXPECT_FALSE(Script::load("/tmp", kScreen, error));
    EXPECT_EQ(error.toString(), "/tmp: is a folder, not a script");
}

// Runs scripts against the fixture's scene without a window or real pictures. run() may be called
// several times in a test; the frame count and the list of shots add up over the calls.
class ScriptRunTest : public testing::EngineTest {
protected:
    // The clock and the dump providers are shared by the whole process, so what a test set must be
    // undone here or the next test would see it. The folder may not exist, as many tests write
    // nothing; remove_all accepts that.
    void TearDown() override {
        Clock::reset();
        StateDump::clearProviders();
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }
    // Parses the text under the name j.script, which is the name error messages then carry, and
    // plays it to its end, to a quit or to the first failure. The runner is gone when this
    // returns, so its error text is copied out first.
    ScriptRunner::Outcome run(const std::string& text, std::string* errorOut = nullptr) {
        ScriptError error;
        auto script = Script::parse(text, "j.script", kScreen, error);
        EXPECT_TRUE(script) << error.toString();
        ScriptHost host;
        host.stepFrame = [this] {
            // Counted here, so the total shows how many frames the script itself asked for.
            ++stepped;
            director->stepFrame(testing::kFrame);
        };
        // Notes the path and reports success without writing a file, so the tests can check which
        // path the runner made from the one in the script.
        host.screenshot = [this](const std::string& path, std::string&) {
            shots.push_back(path);
            return true;
        };
        host.screenshotWithoutText = [this](const std::string& path, std::string&) {
            // The added word tells this callback's entries from those of the plain screenshot in
            // the shared list.
            shots.push_back(path + " notext");
            return true;
        };
        host.shotsDir = dir.string();
        ScriptRunner runner(std::move(*script), std::move(host));
        const auto outcome = runner.run();
        if (errorOut) *errorOut = runner.getError();
        return outcome;
    }

    // The name of the running test is part of the path, so tests running side by side do not
    // delete each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("starfold-script-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    int stepped = 0;
    std::vector<std::string> shots;
};

TEST_F(ScriptRunTest, TapsGoThroughTheInputQueueOneFrameEach) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<Vec2> began;
    int ended = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        began.push_back(t->getLocation());
        return true;
    };
    l->onTouchEnded = [&](Touch*, Event*) { ++ended; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    EXPECT_EQ(run("tap 240 400\ndown 10 20\nmove 30 40\nup 30 40\nwait 1\nframes 2\n"),
              ScriptRunner::Outcome::Finished);
    EXPECT_EQ(began, (std::vector<Vec2>{Vec2(240, 400), Vec2(10, 20)}));
    EXPECT_EQ(ended, 2);
    // The tap, the down, the move and the up take one frame each, wait 1 takes 60 and frames 2
    // takes two: 66.
    EXPECT_EQ(stepped, 4 + 60 + 2);
}

TEST_F(ScriptRunTest, TapNodeTapsTheCentreOfTheOneVisibleMatch) {
    std::vector<Vec2> began;
    auto* l = EventListenerTouchOneByOne::create();
    // Claims a touch at any point without looking at the panel's place, so it records exactly
    // where the runner tapped.
    l->onTouchBegan = [&](Touch* t, Event*) {
        began.push_back(t->getLocation());
        return true;
    };
    Node* panel = Node::create();
    panel->setPosition(100, 200);
    scene->addChild(panel);
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, panel);
    Node* button = Node::create();
    button->setName("ok");
    button->setContentSize(Size(60, 20));
    button->setPosition(10, 30);
    panel->addChild(button);
    Label* caption = Label::createWithSystemFont("Play", "Arial", 20);
    caption->setPosition(200, 300);
    scene->addChild(caption);
    // The same name and text under a hidden pop-up are not on the screen.
    Node* hidden = Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden);
    Node* other = Node::create();
    other->setName("ok");
    hidden->addChild(other);
    hidden->addChild(Label::createWithSystemFont("Play", "Arial", 20));

    ASSERT_EQ(run("tap-node name=ok\ntap-node text=\"Play\"\n"), ScriptRunner::Outcome::Finished);
    ASSERT_EQ(began.size(), 2u);
    // The panel's place plus the button's plus half the button's size: (140, 240).
    EXPECT_EQ(began[0], Vec2(100 + 10 + 30, 200 + 30 + 10));
    const Rect box = caption->getScreenBox();
    EXPECT_EQ(began[1], Vec2(box.getMidX(), box.getMidY()));
    // A tap on a node costs one frame, like a tap on a point.
    EXPECT_EQ(stepped, 2);

    struct Case {
        std::string script;
        std::string error;
    };
    // Two nodes of one name under different parents: the search covers the whole tree and does not
    // settle for the first match.
    Node* twin = Node::create();
    twin->setName("twin");
    scene->addChild(twin);
    twin = Node::create();
    twin->setName("twin");
    panel->addChild(twin);
    Node* away = Node::create();
    away->setName("away");
    // x = 600 lies beyond the 480 of the screen, so this node is visible by its flag but cannot be
    // tapped.
    away->setPosition(600, 100);
    scene->addChild(away);
    // Text has to match in full: "Pla" does not find "Play". The first case fails on its second
    // line, which shows that the error names the line of the failing command.
    const Case cases[] = {
        {"wait 0.1\ntap-node name=cancel\n", "j.script:2: no visible node with name=cancel"},
        {"tap-node text=\"Pla\"\n", "j.script:1: no visible node with text=\"Pla\""},
        {"tap-node name=twin\n", "j.script:1: 2 visible nodes with name=twin"},
        {"tap-node name=away\n", "j.script:1: the node with name=away is off the screen"},
    };
    for (const Case& c : cases) {
        std::string error;
        began.clear();
        EXPECT_EQ(run(c.script, &error), ScriptRunner::Outcome::Failed) << c.script;
        EXPECT_EQ(error, c.error);
        // A command that fails must not have sent a touch before it gave up.
        EXPECT_TRUE(began.empty()) << c.script;
    }
}

TEST_F(ScriptRunTest, DumpWritesTheTreeAndRegisteredState) {
    Node* star = Node::create();
    star->setTag(42);
    star->setPosition(39, 590);
    scene->addChild(star);
    // The name given here becomes the key under "state" in the dump, and the function is called
    // when the dump is made.
    StateDump::registerProvider("player", [] { return nlohmann::json{{"coins", 120}}; });
    // Neither this folder nor its parent exists yet; the dump command has to create them.
    const auto file = dir / "sub" / "state.json";
    ASSERT_EQ(run("wait 0.5\ndump " + file.string() + "\n"), ScriptRunner::Outcome::Finished);
    std::ifstream in(file);
    ASSERT_TRUE(in);
    const nlohmann::json dump = nlohmann::json::parse(in);
    // Half a second waited before the dump: 30 frames.
    EXPECT_EQ(dump["frame"], 30);
    EXPECT_EQ(dump["scene"]["class"], "Scene");
    const auto& child = dump["scene"]["children"][0];
    EXPECT_EQ(child["tag"], 42);
    EXPECT_EQ(child["position"], nlohmann::json({39.0, 590.0}));
    // Equal to the position because the node hangs directly under the scene, with no parent to
    // shift or scale it.
    EXPECT_EQ(child["world"], nlohmann::json({39.0, 590.0}));
    EXPECT_EQ(child["type"], "sf::Node");
    EXPECT_EQ(child["visible"], true);
    EXPECT_EQ(dump["state"]["player"]["coins"], 120);
}

TEST_F(ScriptRunTest, ClockMovesTheWallClockBothWays) {
    // A standing clock takes real time out of the sum, so the result can be compared to the
    // microsecond.
    Clock::freezeAt(1000000);
    ASSERT_EQ(run("clock +3600\nclock -60.5\n"), ScriptRunner::Outcome::Finished);
    // 1000000 + 3600 - 60.5 is 1003539.5. The seconds are rounded down and the half is carried as
    // a positive number of microseconds, hence 61 and 500000.
    EXPECT_EQ(Clock::now().seconds, 1000000 + 3600 - 61);
    EXPECT_EQ(Clock::now().microseconds, 500000);
}

TEST_F(ScriptRunTest, QuitStopsBeforeTheRestAndShotPathsLandInTheShotsFolder) {
    ASSERT_EQ(run("shot a.png\nshot /tmp/abs.png\nquit\nwait 10\n"), ScriptRunner::Outcome::Quit);
    // Screenshots step no frame, and the wait after the quit is not reached.
    EXPECT_EQ(stepped, 0);
    // A relative path is joined to the shots folder, while an absolute one is used as it stands.
    EXPECT_EQ(shots, (std::vector<std::string>{(dir / "a.png").string(), "/tmp/abs.png"}));
}

TEST_F(ScriptRunTest, NotextShotGoesToTheHostsTextlessScreenshot) {
    ASSERT_EQ(run("shot a.png notext\nshot b.png\n"), ScriptRunner::Outcome::Finished);
    EXPECT_EQ(shots, (std::vector<std::string>{(dir / "a.png").string() + " notext", (dir / "b.png").string()}));
    ScriptError error;
    // Any other word in the place of notext is refused when the script is parsed, before a picture
    // is taken.
    EXPECT_FALSE(Script::parse("shot a.png text\n", "j.script", kScreen, error));
    EXPECT_EQ(error.toString(), "j.script:1: expected 'shot FILE [notext]'");
}

TEST_F(ScriptRunTest, FailedCommandStopsTheRunWithItsLine) {
    std::string error;
    // The folder of this run is not made by the fixture, so the test makes it before it puts the
    // obstacle inside.
    std::filesystem::create_directories(dir);
    // A folder where the dump file should be cannot be written.
    std::filesystem::create_directories(dir / "taken");
    ASSERT_EQ(run("wait 0.1\ndump " + (dir / "taken").string() + "\nwait 5\n", &error), ScriptRunner::Outcome::Failed);
    EXPECT_EQ(error, "j.script:2: cannot write " + (dir / "taken").string());
    // 0.1 s is six frames; the wait of 5 s after the failed dump would have added 300.
    EXPECT_EQ(stepped, 6);
}

TEST(RunOptionsParse, FlagsAndErrors) {
    std::string error;
    const auto ok =
        RunOptions::parse({"--headless", "--seed", "7", "--script", "s", "--frames", "10", "--shots-dir", "out",
                           "--data-dir", "d", "--res-dir", "r", "--screenshot", "x.png", "--start", "south",
                           "--renderer", "software"},
                          kCompass, error);
    ASSERT_TRUE(ok) << error;
    EXPECT_TRUE(ok->headless);
    EXPECT_EQ(ok->seed, 7);
    EXPECT_EQ(ok->frames, 10);
    EXPECT_EQ(ok->scriptPath, "s");
    EXPECT_EQ(ok->shotsDir, "out");
    EXPECT_EQ(ok->dataDir, "d");
    EXPECT_EQ(ok->resDir, "r");
    EXPECT_EQ(ok->screenshotPath, "x.png");
    EXPECT_EQ(ok->startMode, "south");
    EXPECT_EQ(ok->renderer, RendererMode::Software);
    // With no --renderer the option stays empty, so a caller can tell "not asked for" from a
    // choice.
    EXPECT_FALSE(RunOptions::parse({}, kCompass, error)->renderer);

    // Arguments and the message they must give. 5184000 frames is a day at 60 a second: 86400 *
    // 60.
    const std::pair<std::vector<std::string>, std::string> bad[] = {
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "x1"}, "--seed needs an integer, got 'x1'"},
        {{"--frames", "-3"}, "--frames needs a whole number >= 0, got '-3'"},
        // As long as a script's frames may be, not for ever.
        {{"--frames", "1000000000000"}, "--frames 1000000000000 is longer than a day (at most 5184000)"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--start"}, "--start needs a value"},
        {{"--start", "west"}, "--start needs north, south or east, got 'west'"},
        {{"--renderer"}, "--renderer needs a value"},
        {{"--renderer", "gpu"}, "--renderer needs auto, software or accelerated, got 'gpu'"},
        // The first bad argument is the one named.
        {{"--start", "up", "--fast"}, "--start needs north, south or east, got 'up'"},
    };
    // The one error string serves all the cases, so each refusal has to replace the text of the
    // last.
    for (const auto& [args, expected] : bad) {
        EXPECT_FALSE(RunOptions::parse(args, kCompass, error));
        EXPECT_EQ(error, expected);
    }
    // A program without starts has no --start at all.
    EXPECT_FALSE(RunOptions::parse({"--start", "north"}, kPlain, error));
    EXPECT_EQ(error, "unknown option '--start'");
    // The limit itself is still accepted, and the same constant bounds the frames of scripts.
    const auto longest =
        RunOptions::parse({"--frames", std::to_string(Script::kMaxFrames), "--version"}, kCompass, error);
    ASSERT_TRUE(longest) << error;
    EXPECT_TRUE(longest->version);
}

TEST(RunOptionsParse, UsageNamesEveryOption) {
    const std::string usage = RunOptions::usage("compass", kCompass);
    for (const char* option : {"--headless", "--data-dir", "--res-dir", "--seed", "--script", "--frames",
                               "--screenshot", "--shots-dir", "--start", "--renderer", "--version", "--help"}) {
        // The two spaces in front find the option's own line in the list; in the summary at the
        // top an option follows a bracket, so a mere mention there does not count.
        EXPECT_NE(usage.find(std::string("  ") + option), std::string::npos) << option;
    }
    // The choices come from the program's starts in their given order, joined by bars.
    EXPECT_NE(usage.find("[--shots-dir DIR] [--start north|south|east]\n"), std::string::npos) << usage;
    EXPECT_NE(usage.find("\n  --start MODE       begin facing one way\n"), std::string::npos) << usage;
    const std::string plain = RunOptions::usage("plain", kPlain);
    // Without starts the option must be missing from both the summary and the list.
    EXPECT_EQ(plain.find("--start"), std::string::npos) << plain;
    EXPECT_NE(plain.find("[--shots-dir DIR]\n"), std::string::npos) << plain;
    EXPECT_EQ(RunOptions::versionLine(kCompass), "compass 1.2");
}

}  // namespace
}  // namespace sf
