/*
 * Runs the rules on one stop and tells which findings an exception excuses. checkStop builds one
 * StopModel from the dump's scene and passes it to the text checks, then the touch checks; both
 * hand findings back through a callback that stamps the stop name on them. Exceptions take a
 * separate path: text is parsed into entries, and a caller tests each one against a Violation with
 * matches.
 */
#include "layout_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "stop_model.h"

namespace layout {
namespace {

double channel(std::uint32_t c, int shift) {
    // Undoes the sRGB curve: a byte of 0x80 is 0.502, which becomes about 0.216 of linear light.
    const double v = ((c >> shift) & 0xFF) / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t c) {
    return 0.2126 * channel(c, 16) + 0.7152 * channel(c, 8) + 0.0722 * channel(c, 0);
}

}  // namespace

double contrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The larger luminance goes on top, so argument order does not matter; white on black gives
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool Exception::matches(const Violation& v) const {
    if (rule != "*" && rule != v.rule) return false;
    if (v.node.find(node) == std::string::npos && node != "*") return false;
    // '*' in the stop pattern matches any run of characters.
    std::size_t at = 0;
    std::size_t star = std::string::npos, mark = 0;
    std::size_t p = 0;
    while (at < v.stop.size()) {
        if (p < stop.size() && (stop[p] == v.stop[at])) {
            ++p;
            ++at;
        } else if (p < stop.size() && stop[p] == '*') {
            star = p++;
            mark = at;
        } else if (star != std::string::npos) {
            // On a mismatch the latest star swallows one more character and matching resumes after
            // it: "shop*2" on "shop12" first tries the star as empty, fails on '1', then lets it
            // take '1' and matches '2'.
            p = star + 1;
            at = ++mark;
        } else {
            return false;
        }
    }
    while (p < stop.size() && stop[p] == '*') ++p;
    return p == stop.size();
}

std::vector<Exception> parseExceptions(const std::string& text, std::string& error) {
    std::vector<Exception> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const auto hash = line.find('#');
        const std::string reason = hash == std::string::npos ? "" : line.substr(hash + 1);
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        Exception e;
        if (!(words >> e.stop)) continue;
        std::string rest;
        if (!(words >> e.rule) || !std::getline(words >> std::ws, rest) || rest.empty()) {
            error += "line " + std::to_string(number) + ": expected 'STOP RULE NODE-PART # reason'\n";
            continue;
        }
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
        if (reason.find_first_not_of(" \t") == std::string::npos) {
            error += "line " + std::to_string(number) + ": an exception needs its reason after '#'\n";
            continue;
        }
        // Trailing blanks are gone by now; the one before '#' would otherwise spoil the substring
        // test in matches.
        e.node = rest;
        out.push_back(e);
    }
    return out;
}

std::vector<Violation> checkStop(const std::string& stop, const nlohmann::json& dump, const Frame& frame,
                                 const Frame& textless, const Limits& limits, const OpaqueBounds& opaque) {
    std::vector<Violation> out;
    const Report report = [&](const std::string& rule, const std::string& node, const std::string& detail) {
        out.push_back(Violation{stop, rule, node, detail});
    };
    // A missing scene becomes a finding under the rule name "dump", so it is counted and can be
    // excepted like the others.
    if (!dump.contains("scene") || dump["scene"].is_null()) {
        report("dump", "scene", "the dump has no scene");
        return out;
    }
    const StopModel model(dump["scene"], limits, opaque);
    checkTexts(model, frame, textless, report);
    checkTouches(model, report);
    return out;
}

}  // namespace layout
