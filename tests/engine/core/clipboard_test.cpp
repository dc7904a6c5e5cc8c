// Copy and paste: the platform's clipboard when it has one, a kept copy (shown in the state
// dump) either way.

#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "engine/core/clipboard.h"
#include "engine/core/platform.h"
#include "engine/core/state_dump.h"

namespace sf {
namespace {

class SystemClipboardPlatform : public NullPlatform {
public:
    bool setClipboardText(const std::string& text) override {
        system = text;
        return true;
    }
    std::optional<std::string> getClipboardText() override { return system; }
    std::string system;
};

class ClipboardTest : public testing::EngineTest {
protected:
    void TearDown() override {
        Clipboard::reset();
        director->setPlatform(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(ClipboardTest, WithoutASystemClipboardTheCopyIsKeptAndDumped) {
    NullPlatform none;
    director->setPlatform(&none);
    EXPECT_EQ(Clipboard::getText(), "");
    EXPECT_FALSE(Clipboard::setText("Starfold \u00b7 120"));
    EXPECT_EQ(Clipboard::getText(), "Starfold \u00b7 120");
    const nlohmann::json dump = StateDump::build();
    EXPECT_EQ(dump["state"]["clipboard"]["text"], "Starfold \u00b7 120");
    EXPECT_EQ(dump["state"]["clipboard"]["system"], false);
}

TEST_F(ClipboardTest, ASystemClipboardTakesTheTextAndIsReadBack) {
    SystemClipboardPlatform platform;
    director->setPlatform(&platform);
    EXPECT_TRUE(Clipboard::setText("K7QM-R2XFD"));
    EXPECT_EQ(platform.system, "K7QM-R2XFD");
    // Something else copied outside the game is what a paste reads.
    platform.system = "from elsewhere";
    EXPECT_EQ(Clipboard::getText(), "from elsewhere");
}

}  // namespace
}  // namespace sf
