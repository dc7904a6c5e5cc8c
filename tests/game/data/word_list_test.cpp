/*
 * Checks the text table from both ends: every key in kWordKeys must lead to a non-empty string in
 * the plist, and getWord must return exact texts for known keys and an empty string for an unknown
 * one.
 */
#include "game/data/word_list.h"

#include <gtest/gtest.h>

#include "engine/io/plist.h"

namespace {

TEST(WordList, EveryKeyTheScreensUseHasAText) {
    auto words = sf::readPlist("Config/word.plist");
    ASSERT_TRUE(words);
    ASSERT_TRUE(words->isDict());
    for (std::string_view key : kWordKeys) {
        const sf::Value* text = words->find(key);
        ASSERT_NE(text, nullptr) << key;
        EXPECT_TRUE(text->isString()) << key;
        EXPECT_FALSE(text->asString().empty()) << key;
    }
}

TEST(WordList, LookupByKey) {
    EXPECT_EQ(getWord("coin"), "Not enough coins");
    EXPECT_EQ(getWord("task1"), "All of today's tasks are done. Come back tomorrow!");
    EXPECT_EQ(getWord("no such key"), "");
}

}  // namespace
