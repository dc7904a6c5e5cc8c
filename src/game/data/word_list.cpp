#include "game/data/word_list.h"

#include "engine/io/plist.h"

std::string getWord(std::string_view key) {
    // Read each time: screens look words up only while they are built.
    std::optional<sf::Value> words = sf::readPlist("Config/word.plist");
    if (!words) {
        return std::string();
    }
    return (*words)[key].asString();
}
