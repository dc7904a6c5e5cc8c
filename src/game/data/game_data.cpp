/*
 * Builds the single player record on first use and gives typed access to the save file's keys. The
 * integer getters all end in getIntFromXML, which replaces a missing, mistyped or out-of-range
 * value with the caller's default, while the setters pass straight to the store. Progress in the
 * current game lives in plain fields that initData and setCurLevel set from the checkpoint table,
 * so that table has to be loaded first.
 */
#include "game/data/game_data.h"

#include <cstdio>
#include <string_view>
#include <variant>

#include "game/data/key_ranges.h"
#include "game/data/music_callbacks.h"

GAMEDATA* GAMEDATA::_instance = nullptr;

// _instance is set last, so code run by init or initData must not call getInstance: it would start
// building another record.
GAMEDATA* GAMEDATA::getInstance() {
    if (_instance == nullptr) {
        // The fields start at their declared values; the tables load before the first target
        // score is taken from them.
        auto* created = new GAMEDATA(&sf::KeyValueStore::shared());
        created->init();
        created->initData();
        _instance = created;
    }
    return _instance;
}

// The record goes before the store it points to is closed. Pointers taken from getInstance earlier
// are dead after this; the next call builds a new record.
void GAMEDATA::destroyInstance() {
    delete _instance;
    _instance = nullptr;
    sf::KeyValueStore::closeShared();
}

GAMEDATA::GAMEDATA(sf::KeyValueStore* store) : m_store(store) {}

void GAMEDATA::initData() {
    m_curLevel = 0;
    m_curLevelNum = 1;
    m_targetScore = getCheckScore(1);
    m_levelScore = 0;
    m_classicScore = 0;
    m_timeScore = 0;
}

// index counts from 0 but table rows count from 1: index 4 sets level number 5 and takes its
// target from row 5.
void GAMEDATA::setCurLevel(int index) {
    // Past the last checkpoint there is no target: the level stays where it is.
    if (index < 0 || index >= getCheckPointTotal()) {
        return;
    }
    m_curLevel = index;
    m_curLevelNum = index + 1;
    m_targetScore = getCheckScore(index + 1);
}

// Keep the result in a named variable: a discarded one ends at once, and the writes after it are
// no longer grouped.
sf::KeyValueStore::Batch GAMEDATA::batch() { return sf::KeyValueStore::Batch(*m_store); }

// The fallback is only returned, never written back, so a bad value stays in the save until a
// setter replaces it. Both range ends are allowed, and a key without a range accepts any int. The
// two kinds of complaint share one set, so a key is reported once whichever comes first.
int GAMEDATA::getIntFromXML(const char* key, int fallback) {
    const auto found = m_store->entries().find(std::string_view(key != nullptr ? key : ""));
    if (found == m_store->entries().end()) return fallback;
    const int* stored = std::get_if<int>(&found->second);
    if (stored == nullptr) {
        // Text where a number belongs: a damaged save.
        if (m_reportedKeys.insert(key).second) {
            std::fprintf(stderr, "save: key '%s' holds text, not a number; using %d\n", key, fallback);
        }
        return fallback;
    }
    const int value = *stored;
    const KeyRange* range = usableRangeOf(key);
    if (range == nullptr || (value >= range->lo && value <= range->hi)) return value;
    // Said once per key: getters run every frame.
    if (m_reportedKeys.insert(key).second) {
        std::fprintf(stderr, "save: key '%s' holds %d, outside %d..%d; using %d\n", key, value, range->lo, range->hi,
                     fallback);
    }
    return fallback;
}

// Nothing is checked on the way in: a value outside the key's range is stored, yet getIntFromXML
// then answers with the fallback.
void GAMEDATA::setIntToXML(const char* key, int value) { m_store->setInt(key, value); }

std::string GAMEDATA::getStringFromXML(const char* key) { return m_store->getString(key, ""); }

void GAMEDATA::setStringToXML(const char* key, const char* value) {
    m_store->setString(key, value != nullptr ? value : "");
}

// Each general key: a getter with its default and a setter, spelled as the save file has them.
#define SF_INT_KEY(Get, Set, key, fallback)                                  \
    int GAMEDATA::Get() { return getIntFromXML(key, fallback); }             \
    void GAMEDATA::Set(int v) { setIntToXML(key, v); }

// The quoted names are the save format: change one and the value stored under the old name is no
// longer found, so the default comes back. The five colour levels also appear in kStarLevelKeys,
// and both places must agree on name and default.
SF_INT_KEY(getCoin, setCoin, "coin", 100)
SF_INT_KEY(getDiamond, setDiamond, "diamond", 100)
SF_INT_KEY(getPhysical, setPhysical, "physical", 5)
SF_INT_KEY(getRoleTiLiCountDownHi, setRoleTiLiCountDownHi, "RoleTiLiCountDownHi", 0)
SF_INT_KEY(getRoleTiLiCountDownLo, setRoleTiLiCountDownLo, "RoleTiLiCountDownLo", 0)
SF_INT_KEY(getHead, setHead, "head", 1)
SF_INT_KEY(getPersonLv, setPersonLv, "personLevel", 1)
SF_INT_KEY(getExp, setExp, "exp", 0)
SF_INT_KEY(getFirstExp, setFirstExp, "firstExp", 0)
SF_INT_KEY(getHistoryLevel, setHistoryLevel, "levelHighest", 1)
SF_INT_KEY(getHistoryScore, setHistoryScore, "levelHighestScore", 0)
SF_INT_KEY(getClassicHighest, setClassicHighest, "classicHighest", 0)
SF_INT_KEY(getTimeHighest, setTimeHighest, "timeHighestScore", 0)
SF_INT_KEY(getPkHighest, setPkHighest, "pkHighest", 0)
SF_INT_KEY(getPkHighestStar, setPkHighestStar, "PkHighestStar", 0)
SF_INT_KEY(getPkMatchHead, setPkMatchHead, "PkMatchHead", 0)
SF_INT_KEY(getSaveLevel, setSaveLevel, "saveLevel", 0)
SF_INT_KEY(getSaveLevelScore, setSaveLevelScore, "saveLevelScore", 0)
SF_INT_KEY(getBlueLv, setBlueLv, "blueLv", 1)
SF_INT_KEY(getGreenLv, setGreenLv, "greenLv", 1)
SF_INT_KEY(getYellowLv, setYellowLv, "yellowLv", 1)
SF_INT_KEY(getRedLv, setRedLv, "redLv", 1)
SF_INT_KEY(getPurpleLv, setPurpleLv, "purpleLv", 1)
SF_INT_KEY(getBombNum, setBombNum, "bombNum", 0)
SF_INT_KEY(getMagicNum, setMagicNum, "magicNum", 0)
SF_INT_KEY(getBackTimeNum, setBackTimeNum, "backTimeNum", 0)
SF_INT_KEY(getBlackHoleNum, setBlackHoleNum, "blackHoleNum", 0)
SF_INT_KEY(getScoreAddNum, setScoreAddNum, "scoreAddNum", 0)
SF_INT_KEY(getClientStartTime, setClientStartTime, "clientStartTime", 0)
SF_INT_KEY(getPkOrRankLayer, setPkOrRankLayer, "pkorRank", 0)

std::string GAMEDATA::getPlayerName() { return getStringFromXML("playerName"); }
void GAMEDATA::setPlayerName(const char* name) { setStringToXML("playerName", name); }
std::string GAMEDATA::getPkMatchName() { return getStringFromXML("pkMatchName"); }
void GAMEDATA::setPkMatchName(const char* name) { setStringToXML("pkMatchName", name); }

bool GAMEDATA::getPropIsAllClear() { return getIntFromXML("isClear", 0) != 0; }
void GAMEDATA::setPropIsAllClear(bool v) { setIntToXML("isClear", v ? 1 : 0); }

// This getter can write: a pending value of 0 or more is saved first, so the read below already
// sees it. A negative one means nothing is pending.
int GAMEDATA::getAudioSwitch() {
    int pending = takePendingMusicSwitch();
    if (pending >= 0) {
        setAudioSwitch(pending);
    }
    return getIntFromXML("audioSwitch", 0);
}
void GAMEDATA::setAudioSwitch(int v) { setIntToXML("audioSwitch", v); }

namespace {

// The colour number is the index into both tables, so they must keep the same order: 0 blue, 1
// green, 2 yellow, 3 red, 4 purple.
constexpr const char* kStarLevelKeys[5] = {"blueLv", "greenLv", "yellowLv", "redLv", "purpleLv"};
constexpr const char* kStarDressKeys[5] = {"starBlueDressNum", "starGreenDressNum", "starYellowDressNum",
                                           "starRedDressNum", "starPurpleDressNum"};

// Guards each lookup in the two five-entry tables; an index outside them would read past the
// array.
bool isColour(int colour) { return colour >= 0 && colour <= 4; }

}  // namespace

int GAMEDATA::getStarLevel(int colour) {
    return isColour(colour) ? getIntFromXML(kStarLevelKeys[colour], 1) : 1;
}

// 5 is a request for all colours, written in one batch so the file never holds only some of them
// raised. As a colour to read it is out of range, and getStarLevel(5) gives 1.
void GAMEDATA::setStarLevel(int colour, int level) {
    if (colour == 5) {
        auto all = batch();
        for (const char* key : kStarLevelKeys) {
            setIntToXML(key, level);
        }
        return;
    }
    if (isColour(colour)) {
        setIntToXML(kStarLevelKeys[colour], level);
    }
}

int GAMEDATA::getStarDressNum(int colour) {
    return isColour(colour) ? getIntFromXML(kStarDressKeys[colour], 5) : 5;
}

// Here 5 has no special meaning as a colour and writes nothing, unlike in setStarLevel.
void GAMEDATA::setStarDressNum(int colour, int skin) {
    if (isColour(colour)) {
        setIntToXML(kStarDressKeys[colour], skin);
    }
}
