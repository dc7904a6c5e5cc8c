/*
 * Turns manifest text into checked entries and answers questions about them. readManifest loads
 * the whole file and passes it to parseManifest, which separates the role from each line, splits
 * the rest into tokens and stops at the first bad line. Manifest::files then expands patterns into
 * AssetFile values that point back into the entries, so the Manifest must outlive them and its
 * entries must not move. Parameter lookups go through that pointer and use the file's index to
 * pick from lists.
 */
#include "manifest.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace assetgen {
namespace {

std::string trim(const std::string& s) {
  // "\r" counts as blank because the file is read in binary mode, where CRLF line ends leave it on
  // the line.
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) {
    return "";
  }
  const auto end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

// Splits on blanks; a double-quoted run is one token with the quotes removed.
bool tokenize(const std::string& text, std::vector<std::string>& out) {
  std::string current;
  bool inQuotes = false;
  // Kept apart from current so that a quoted empty string still yields a token, while a run of
  // blanks yields none. Quotes may also open inside a token: key="two words" becomes key=two
  // words.
  bool hasToken = false;
  for (char c : text) {
    if (c == '"') {
      inQuotes = !inQuotes;
      hasToken = true;
    } else if ((c == ' ' || c == '\t') && !inQuotes) {
      if (hasToken) {
        out.push_back(current);
      }
      current.clear();
      hasToken = false;
    } else {
      current += c;
      hasToken = true;
    }
  }
  if (hasToken) {
    out.push_back(current);
  }
  return !inQuotes;
}

bool parseInt(const std::string& s, int& out) {
  if (s.empty()) {
    return false;
  }
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  // The whole string must be a number: "12x" stops at the x and is refused. Empty input is
  // rejected earlier because strtol would leave end on the terminator and pass as 0. On failure
  // out is unchanged.
  if (*end != '\0') {
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

// "480x800" for pictures, "0.3s" for sounds, "-" when the size is the source's.
bool parseSize(const std::string& s, ManifestEntry& e) {
  // Width, height and seconds keep their zero defaults.
  if (s == "-") {
    return true;
  }
  if (!s.empty() && s.back() == 's') {
    char* end = nullptr;
    e.seconds = std::strtod(s.c_str(), &end);
    // Parsing must stop exactly at the final "s": "0.3s" passes and "0.3xs" fails. A bare "s"
    // meets the position test but is refused for its zero length.
    return end == s.c_str() + s.size() - 1 && e.seconds > 0.0;
  }
  const auto x = s.find('x');
  if (x == std::string::npos) {
    return false;
  }
  return parseInt(s.substr(0, x), e.width) && parseInt(s.substr(x + 1), e.height) &&
         e.width > 0 && e.height > 0;
}

}  // namespace

std::string AssetFile::param(const std::string& key, const std::string& fallback) const {
  const auto it = entry->params.find(key);
  if (it == entry->params.end()) {
    return fallback;
  }
  const std::string& value = it->second;
  // Lists are split for pattern entries alone; in a plain entry a "|" remains part of the value.
  if (!entry->isPattern || value.find('|') == std::string::npos) {
    return value;
  }
  std::vector<std::string> items;
  std::stringstream in(value);
  std::string item;
  while (std::getline(in, item, '|')) {
    items.push_back(item);
  }
  // The position counts from the start of the range: with range=3..5 and "a|b|c", index 4 gives
  // position 1, so "b". A list that is too short repeats its last element, so "a|b" gives "b" for
  // index 5 too.
  const int at = index - entry->first;
  if (at < 0 || at >= static_cast<int>(items.size())) {
    return items.empty() ? fallback : items.back();
  }
  return items[static_cast<size_t>(at)];
}

double AssetFile::number(const std::string& key, double fallback) const {
  const std::string v = param(key);
  if (v.empty()) {
    return fallback;
  }
  char* end = nullptr;
  const double d = std::strtod(v.c_str(), &end);
  // Text after a leading number is ignored, so "12px" gives 12, while "abc" gives the fallback.
  return end == v.c_str() ? fallback : d;
}

// Stores the address of each entry in entries, not of a copy, which is why the loop variable is a
// reference. Both ends of a range are included: 1..3 gives three files.
std::vector<AssetFile> Manifest::files() const {
  std::vector<AssetFile> out;
  for (const auto& e : entries) {
    if (!e.isPattern) {
      out.push_back({e.path, &e, 0});
      continue;
    }
    for (int i = e.first; i <= e.last; ++i) {
      out.push_back({expandPattern(e.path, i), &e, i});
    }
  }
  return out;
}

const ManifestEntry* Manifest::pattern(const std::string& path) const {
  for (const auto& e : entries) {
    // Compares the path as written in the manifest, with its "%d", so an expanded name finds
    // nothing.
    if (e.isPattern && e.path == path) {
      return &e;
    }
  }
  return nullptr;
}

std::vector<const ManifestEntry*> Manifest::sheets() const {
  std::vector<const ManifestEntry*> out;
  for (const auto& e : entries) {
    if (e.kind == "sheet") {
      out.push_back(&e);
    }
  }
  return out;
}

std::optional<Manifest> parseManifest(const std::string& text, const std::string& name,
                                      std::string& error) {
  Manifest m;
  std::stringstream in(text);
  std::string raw;
  int lineNo = 0;
  // Captures lineNo by reference, so the message names the line being read when it is called. The
  // returned nullopt converts to the function's optional result.
  auto fail = [&](const std::string& why) {
    error = name + ":" + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    const std::string line = trim(raw);
    // Skipped lines have already been counted, which keeps reported line numbers true to the file.
    if (line.empty() || line[0] == '#') {
      continue;
    }
    ManifestEntry e;
    e.line = lineNo;
    std::string body = line;
    // The blanks around the bar set the role apart from list values such as "a|b|c", which stay in
    // the body.
    const auto bar = line.find(" | ");
    if (bar != std::string::npos) {
      body = line.substr(0, bar);
      e.role = trim(line.substr(bar + 3));
    }
    std::vector<std::string> tokens;
    if (!tokenize(body, tokens)) {
      return fail("unclosed quote");
    }
    if (tokens.size() < 3) {
      return fail("expected: path size kind [key=value ...] | role");
    }
    e.path = tokens[0];
    if (!parseSize(tokens[1], e)) {
      return fail("bad size '" + tokens[1] + "'");
    }
    e.kind = tokens[2];
    for (size_t i = 3; i < tokens.size(); ++i) {
      const auto eq = tokens[i].find('=');
      if (eq == std::string::npos || eq == 0) {
        return fail("bad parameter '" + tokens[i] + "'");
      }
      // Splits at the first "=", so the value may contain more of them. A repeated key keeps its
      // last value.
      e.params[tokens[i].substr(0, eq)] = tokens[i].substr(eq + 1);
    }
    if (e.role.empty()) {
      return fail("missing role");
    }
    e.isPattern = e.path.find("%d") != std::string::npos;
    if (e.isPattern) {
      const auto it = e.params.find("range");
      const auto dots = it == e.params.end() ? std::string::npos : it->second.find("..");
      // For "1..5" the dots are at 1, giving first 1 and last 5; equal ends are allowed. A missing
      // range sets dots to npos, and the short circuit then keeps the end iterator from being
      // dereferenced.
      if (dots == std::string::npos || !parseInt(it->second.substr(0, dots), e.first) ||
          !parseInt(it->second.substr(dots + 2), e.last) || e.first > e.last) {
        return fail("pattern needs range=FIRST..LAST");
      }
    }
    if (e.kind == "sheet") {
      int frames = 0;
      // operator[] inserts an empty value when frames is absent, and parseInt refuses it, so
      // absence and bad text end in the same error.
      if (!e.params.count("anim") || !parseInt(e.params["frames"], frames) || frames < 1) {
        return fail("sheet needs anim=NAME and frames=N");
      }
    }
    // Paths are compared before expansion. Two entries with one path would have workers writing
    // the same target.
    for (const auto& other : m.entries) {
      if (other.path == e.path) {
        return fail("duplicate path " + e.path);
      }
    }
    m.entries.push_back(std::move(e));
  }
  return m;
}

std::optional<Manifest> readManifest(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open";
    return std::nullopt;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return parseManifest(buffer.str(), path, error);
}

std::string frameListPath(const std::string& sheetPath) {
  const auto dot = sheetPath.rfind('.');
  // Cuts at the last dot, so "a.b.png" becomes "a.b.plist"; a name without a dot just gains the
  // suffix.
  return (dot == std::string::npos ? sheetPath : sheetPath.substr(0, dot)) + ".plist";
}

std::string expandPattern(const std::string& pattern, int index) {
  const auto at = pattern.find("%d");
  if (at == std::string::npos) {
    return pattern;
  }
  // The number is not padded: "star%d.png" with 7 gives "star7.png".
  return pattern.substr(0, at) + std::to_string(index) + pattern.substr(at + 2);
}

std::vector<std::string> frameNames(const std::string& base, int count) {
  std::vector<std::string> out;
  // Numbering starts at 1, so "run" with 2 gives "run1.png" and "run2.png"; a count of zero gives
  // an empty list.
  for (int i = 1; i <= count; ++i) {
    out.push_back(base + std::to_string(i) + ".png");
  }
  return out;
}

}  // namespace assetgen
