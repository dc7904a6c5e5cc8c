/*
 * Reads and rewrites the best score per board code as one string in the save. load parses that
 * string afresh on every call and nothing is cached, so record is a read, a change and a full
 * write back, while bestOf and entries only read. Order in the list carries meaning: the front is
 * the oldest code and the first to go, the back the newest.
 */
#include "game/data/code_bests.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "game/data/game_data.h"

namespace codebests {
namespace {

constexpr const char* kKey = "codeBests";

using Entries = std::vector<std::pair<std::string, int>>;

bool isCodeText(const std::string& text) {
    if (static_cast<int>(text.size()) != boardcode::kCodeLength) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return boardcode::kAlphabet.find(c) != std::string_view::npos; });
}

Entries load() {
    Entries out;
    const std::string text = GAMEDATA::getInstance()->getStringFromXML(kKey);
    int dropped = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        start = end + 1;
        if (item.empty()) continue;
        const std::size_t eq = item.find('=');
        int score = 0;
        const char* first = item.data() + (eq == std::string::npos ? 0 : eq + 1);
        const char* last = item.data() + item.size();
        // The score must fill the rest of the item: "12x" stops short of last, and an empty score
        // or one too big for int sets ec. Without an equals sign the result is ignored and the
        // item is dropped below.
        const auto [ptr, ec] = std::from_chars(first, last, score);
        const std::string code = eq == std::string::npos ? "" : item.substr(0, eq);
        if (eq == std::string::npos || ec != std::errc() || ptr != last || score < 0 || !isCodeText(code)) {
            ++dropped;
            continue;
        }
        // A code listed twice keeps its later score and place: with letters for codes, A=5;B=7;A=3
        // loads as B=7, A=3.
        std::erase_if(out, [&](const auto& e) { return e.first == code; });
        out.emplace_back(code, score);
    }
    if (dropped > 0) std::fprintf(stderr, "starfold: %d unreadable entries in the board-code bests dropped\n", dropped);
    while (out.size() > kKeptCodes) out.erase(out.begin());
    return out;
}

void save(const Entries& entries) {
    std::string text;
    for (const auto& [code, score] : entries) {
        if (!text.empty()) text += ';';
        text += code + "=" + std::to_string(score);
    }
    GAMEDATA::getInstance()->setStringToXML(kKey, text.c_str());
}

}  // namespace

std::optional<int> bestOf(const std::string& code) {
    const std::string key = boardcode::normalise(code);
    for (const auto& [c, score] : load()) {
        if (c == key) return score;
    }
    return std::nullopt;
}

std::optional<int> record(const std::string& code, int score) {
    const std::string key = boardcode::normalise(code);
    if (!isCodeText(key)) return std::nullopt;
    Entries entries = load();
    std::optional<int> before;
    auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
    if (found != entries.end()) {
        before = found->second;
        entries.erase(found);
    }
    // Adding at the back makes the code the newest. With 900 stored, a game of 700 writes 900
    // again and returns 900; on a first game value_or gives the score itself.
    entries.emplace_back(key, std::max(score, before.value_or(score)));
    while (entries.size() > kKeptCodes) entries.erase(entries.begin());
    save(entries);
    return before;
}

Entries entries() { return load(); }

}  // namespace codebests
