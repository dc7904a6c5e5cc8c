/*
 * Works out the daily board's seed, counts at most one result per date and keeps the streak and
 * bests in a handful of save keys. recordGame ties it together: wouldCount decides whether the
 * game counts, the writes go out in one batch, and resultOf, bestOf and streakOn then read the
 * outcome back. Dates are plain YYYYMMDD integers, so comparing two of them compares their order
 * in time.
 */
#include "game/data/daily_record.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/clock.h"
#include "game/data/game_data.h"

namespace daily {
namespace {

constexpr const char* kDay = "dailyBoardDay";
constexpr const char* kScore = "dailyBoardScore";
constexpr const char* kLeft = "dailyBoardLeft";
constexpr const char* kStreak = "dailyBoardStreak";
constexpr const char* kBestDay = "dailyBoardBestDay";
constexpr const char* kBest = "dailyBoardBest";
constexpr const char* kLongest = "dailyBoardLongestStreak";

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month indexes the table, so it must be 1..12; isDate tests it before calling here.
int daysIn(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

// A stored date, or 0 when the save holds something else.
int storedDate(const char* key) {
    const int value = GAMEDATA::getInstance()->getIntFromXML(key, 0);
    if (value == 0 || isDate(value)) return value;
    std::fprintf(stderr, "starfold: save key %s holds %d, not a date; read as none\n", key, value);
    return 0;
}

}  // namespace

// The version is part of the hashed text, so a change of version changes the seeds. The 32-bit
// product is meant to wrap.
std::uint32_t seedOf(int date) {
    // FNV-1a over a text of version and date: the same everywhere, and unlike for nearby dates.
    const std::string text = std::string("starfold daily ") + STARFOLD_VERSION + " " + std::to_string(date);
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// 20230229 fails on its last test, as February 2023 has 28 days.
bool isDate(int date) {
    const int year = date / 10000;
    const int month = date / 100 % 100;
    const int day = date % 100;
    return year >= 1970 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysIn(year, month);
}

// Expects a real date. 20241231 gives day 32, which turns to day 1 of month 13, then month 1 of
// 2025: 20250101.
int nextDate(int date) {
    int year = date / 10000;
    int month = date / 100 % 100;
    int day = date % 100 + 1;
    if (day > daysIn(year, month)) {
        day = 1;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return year * 10000 + month * 100 + day;
}

// The month steps back before the day is set, because the day is the new month's last. 20240301
// gives day 0, then month 2 with 29 days: 20240229.
int previousDate(int date) {
    int year = date / 10000;
    int month = date / 100 % 100;
    int day = date % 100 - 1;
    if (day < 1) {
        if (--month < 1) {
            month = 12;
            --year;
        }
        day = daysIn(year, month);
    }
    return year * 10000 + month * 100 + day;
}

int today() {
    const std::tm local = sf::Clock::localNow();
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

// The save keeps a single counted day, so any other date, 0 included, gives an empty result.
DayResult resultOf(int date) {
    DayResult out;
    if (date == 0 || storedDate(kDay) != date) return out;
    GAMEDATA* data = GAMEDATA::getInstance();
    out.date = date;
    out.score = data->getIntFromXML(kScore, 0);
    out.left = data->getIntFromXML(kLeft, 0);
    return out;
}

int streakOn(int date) {
    const int last = storedDate(kDay);
    // Alive while the last counted day is the day before or later (a clock set back included).
    if (last == 0 || last < previousDate(date)) return 0;
    return std::max(0, GAMEDATA::getInstance()->getIntFromXML(kStreak, 0));
}

int longestStreak() {
    GAMEDATA* data = GAMEDATA::getInstance();
    return std::max({0, data->getIntFromXML(kLongest, 0), data->getIntFromXML(kStreak, 0)});
}

int bestOf(int date) {
    if (date == 0 || storedDate(kBestDay) != date) return 0;
    return GAMEDATA::getInstance()->getIntFromXML(kBest, 0);
}

// With no counted day stored, storedDate gives 0 and any real date passes. The strict comparison
// is what makes a second game on the same date practice.
bool wouldCount(int date, bool countable) { return countable && isDate(date) && date > storedDate(kDay); }

Outcome recordGame(int date, bool countable, int score, int left) {
    GAMEDATA* data = GAMEDATA::getInstance();
    Outcome out;
    out.score = score;
    out.left = left;
    const int last = storedDate(kDay);
    const int bestDay = storedDate(kBestDay);
    {
        auto batch = data->batch();
        out.counted = wouldCount(date, countable);
        if (out.counted) {
            // With 20240229 stored and a streak of 4, a game for 20240301 makes it 5; one for
            // 20240302 leaves a gap and starts again at 1.
            const int streak = last != 0 && nextDate(last) == date ? streakOn(last) + 1 : 1;
            data->setIntToXML(kDay, date);
            data->setIntToXML(kScore, score);
            data->setIntToXML(kLeft, left);
            data->setIntToXML(kStreak, streak);
            if (streak > data->getIntFromXML(kLongest, 0)) data->setIntToXML(kLongest, streak);
        }
        // The day's best follows the newest day; a day behind it (clock set back) keeps no best.
        if (isDate(date) && date >= bestDay) {
            const int best = date == bestDay ? std::max(score, data->getIntFromXML(kBest, 0)) : score;
            data->setIntToXML(kBestDay, date);
            data->setIntToXML(kBest, best);
        }
    }
    out.day = resultOf(date);
    // A date behind the stored best day has no best of its own, so this game's score stands in for
    // it.
    out.best = std::max(bestOf(date), score);
    out.streak = streakOn(date);
    return out;
}

std::string groupedNumber(int value) {
    // Widened before the sign change, since the smallest int has no positive counterpart in int.
    const std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes in wherever a multiple of three digits remains: 1234567 gets one with 6
        // left and one with 3 left, giving "1 234 567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string dateText(int date) {
    char text[16] = {};
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date / 10000, date / 100 % 100, date % 100);
    return text;
}

std::string shareLine(int date, int score, int left, const std::string& leftWord, const std::string& code) {
    std::string line = "Starfold";
    if (date != 0) line += " " + dateText(date);
    line += " \u00b7 " + groupedNumber(score) + " \u00b7 " + std::to_string(left) + " " + leftWord + " \u00b7 " + code;
    return line;
}

}  // namespace daily
