/*
 * Looks up texts in the word list file, and checks that file against kWordKeys, stopping at the
 * first key that has no string.
 */
#include "game/data/word_list.h"

#include "engine/io/plist.h"

bool wordListUsable(std::string& error) {
    std::optional<sf::Value> words = sf::readPlist("Config/word.plist");
    if (!words || !words->isDict()) {
        // Tells a failed read from a file that was read but whose root is not a dictionary.
        error = words ? "not a dictionary of texts" : "missing or not a property list";
        return false;
    }
    for (std::string_view key : kWordKeys) {
        const sf::Value* text = words->find(key);
        if (text == nullptr || !text->isString()) {
            error = "no text for \"" + std::string(key) + "\"";
            return false;
        }
    }
    return true;
}

std::string getWord(std::string_view key) {
    // Read each time: screens look words up only while they are built.
    std::optional<sf::Value> words = sf::readPlist("Config/word.plist");
    if (!words) {
        return std::string();
    }
    return (*words)[key].asString();
}
