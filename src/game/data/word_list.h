#pragma once
// The word list: every text the player reads, looked up by key in "Config/word.plist".

#include <array>
#include <string>
#include <string_view>

// The text under key, read from the word list file at each call; "" when the key or the file is
// missing (a missing file says so once on stderr through the plist reader).
std::string getWord(std::string_view key);

// Whether the word list file reads and holds a text for every key in kWordKeys. When not,
// error says what is wrong with it (the reader's own line is on stderr too).
bool wordListUsable(std::string& error);

// Every key the screens look up. The table writer refuses a word list that lacks one.
inline constexpr std::array<std::string_view, 67> kWordKeys = {
    "coin",      "diamond",   "physical",   "heighestScore", "time",      "classic",
    "timeProp1", "timeProp2", "timeProp3",  "timeProp4",     "heighest",  "weekHeighest",
    "head1",     "playerLevel", "every",    "progress",      "task1",     "dailyLand1",
    "dailyLand2", "streng1",  "streng2",    "streng3",       "streng4",   "streng5",
    "streng6",   "streng7",   "streng8",    "streng9",       "streng10",  "dressUp1",
    "dressUp2",  "dressUp3",  "dressUp4",   "pk1",           "pk2",       "pk3",
    "pk4",       "pk5",
    // Board codes and the daily board.
    "codeButton", "dailyButton", "codeTitle", "codeHint", "codePlaceholder", "codePaste", "codePlay",
    "codeEmpty", "codeTooLong", "codeTooShort", "codeBadChar", "codeTypo", "codeNewer", "boardCode",
    "codeBest", "retryBoard", "daily", "dailyTitle", "dailyCounted", "dailyPractice", "dailyPiecesLeft",
    "dailyBest", "dailyStreak", "dailyCopy", "dailyCopied", "dailyLeftWord",
    // Par and the hint.
    "par", "parYou", "hintFree",
};
