#pragma once
// The daily board: one classic-rules board a day, the same for every player of this version,
// dealt from a seed made of the local date. The first finished game on a day counts as that
// day's result; later games are practice. A day counts only after the last counted day, so a
// clock set back never gives a second counted game for a date (nor a lost streak back). The
// streak is the run of calendar days, one after the other, with a counted game.
//
// Saved keys: "dailyBoardDay" (last counted date, YYYYMMDD, 0 none), "dailyBoardScore",
// "dailyBoardLeft" (its result), "dailyBoardStreak", "dailyBoardBestDay" and "dailyBoardBest"
// (the best score of any game on the board of that day), "dailyBoardLongestStreak" (the longest
// streak so far). A date key that is no calendar date reads as none.
// Thread safety: main thread only.

#include <cstdint>
#include <string>

namespace daily {

// The seed of the board of a date (YYYYMMDD).
std::uint32_t seedOf(int date);
// The calendar day after date (YYYYMMDD), across months and years.
int nextDate(int date);
// The calendar day before date.
int previousDate(int date);
bool isDate(int date);
// Today's local date as YYYYMMDD.
int today();

struct DayResult {
    int date = 0;  // 0: no counted game yet
    int score = 0;
    int left = 0;
};

struct Outcome {
    bool counted = false;  // this game is the day's result
    int score = 0;         // this game
    int left = 0;
    DayResult day;         // the counted result of the board's date, if any
    int best = 0;          // the best score on this day's board so far
    int streak = 0;        // days in a row with a counted game, up to the board's date
};

// The counted result of date, if that day has one.
DayResult resultOf(int date);
// The current streak as seen on date: the stored run while its last day is the day before date
// or later, else 0.
int streakOn(int date);
// The best score on date's board so far (0 when none).
int bestOf(int date);
// The longest streak ever (a streak run before it was kept counts too).
int longestStreak();

// Whether a game on the board of date, finished now, would be that day's result; any other game
// on it is practice. countable as for recordGame.
bool wouldCount(int date, bool countable);

// A finished game on the board of date. countable: the board was opened on its own date (the
// title menu's button, or its code typed that day). Writes everything in one flush.
Outcome recordGame(int date, bool countable, int score, int left);

// "Starfold 2026-12-30 · 4 550 · 1 left · CODE" (no date part when date is 0); leftWord is the
// word list's "left".
std::string shareLine(int date, int score, int left, const std::string& leftWord, const std::string& code);
// 4550 -> "4 550"
std::string groupedNumber(int value);
// 20261230 -> "2026-12-30"
std::string dateText(int date);

}  // namespace daily
