/*
 * Parses ini-style text into a flat map from "section.key" to strings, and converts a value each
 * time it is looked up. Syntax errors come back through the error string with an empty result,
 * while a missing key or malformed value throws at lookup. Colours are doubles from 0 to 1, and
 * tones fill in shades that are not given by blending the base colour towards white or black.
 */
#include "style.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assetgen {
namespace {

std::string trim(const std::string& s) {
  // Including the carriage return lets files with Windows line endings parse the same way.
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) {
    return "";
  }
  return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

}  // namespace

// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
Rgba mix(const Rgba& a, const Rgba& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
// The target takes c's own alpha, so blending leaves the transparency unchanged.
Rgba lighten(const Rgba& c, double t) { return mix(c, {1, 1, 1, c.a}, t); }
Rgba darken(const Rgba& c, double t) { return mix(c, {0, 0, 0, c.a}, t); }
Rgba withAlpha(const Rgba& c, double a) { return {c.r, c.g, c.b, a}; }

std::optional<Rgba> parseColor(const std::string& s) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
    return std::nullopt;
  }
  // Alpha starts at 255, so the short form without alpha digits is opaque.
  unsigned v[4] = {0, 0, 0, 255};
  // Steps through the digit pairs after '#': i = 0, 2, 4 fill red, green and blue, and i = 6 fills
  // alpha in the long form.
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    char part[3] = {s[i + 1], s[i + 2], 0};
    char* end = nullptr;
    v[i / 2] = static_cast<unsigned>(std::strtoul(part, &end, 16));
    if (*end != '\0') {
      return std::nullopt;
    }
  }
  return Rgba{v[0] / 255.0, v[1] / 255.0, v[2] / 255.0, v[3] / 255.0};
}

std::optional<Style> Style::parse(const std::string& text, const std::string& name,
                                  std::string& error) {
  Style style;
  std::stringstream in(text);
  std::string raw;
  std::string section;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // A semicolon starts a comment anywhere on the line, so values can't contain one.
    const std::string line = trim(raw.substr(0, raw.find(';')));
    if (line.empty()) {
      continue;
    }
    if (line.front() == '[' && line.back() == ']') {
      section = trim(line.substr(1, line.size() - 2));
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string::npos || section.empty()) {
      error = name + ":" + std::to_string(lineNo) + ": expected key = value inside a [section]";
      return std::nullopt;
    }
    // Splits at the first '=', so a value may contain more of them. A repeated key replaces the
    // earlier value.
    style.m_values[section + "." + trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
  }
  return style;
}

std::optional<Style> Style::read(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open";
    return std::nullopt;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return parse(buffer.str(), path, error);
}

const std::string& Style::text(const std::string& key) const {
  const auto it = m_values.find(key);
  if (it == m_values.end()) {
    throw std::runtime_error("style: missing key " + key);
  }
  return it->second;
}

double Style::number(const std::string& key) const {
  const std::string& v = text(key);
  char* end = nullptr;
  const double d = std::strtod(v.c_str(), &end);
  // Fails only when no number could be read at the start; text after the number is ignored, so
  // "12px" gives 12.
  if (end == v.c_str()) {
    throw std::runtime_error("style: " + key + " is not a number");
  }
  return d;
}

Rgba Style::color(const std::string& key) const {
  std::string v = text(key);
  // A value may name another palette entry.
  for (int hops = 0; hops < 4 && !v.empty() && v[0] != '#'; ++hops) {
    v = text("palette." + v);
  }
  const auto c = parseColor(v);
  if (!c) {
    throw std::runtime_error("style: " + key + " is not a colour");
  }
  return *c;
}

Tone Style::tone(const std::string& name) const {
  const std::string section = "tone." + name;
  // Without a base key the section's other keys are ignored and the name is looked up in the
  // palette.
  if (has(section + ".base")) {
    Tone t;
    t.base = color(section + ".base");
    t.light = has(section + ".light") ? color(section + ".light") : lighten(t.base, 0.45);
    t.dark = has(section + ".dark") ? color(section + ".dark") : darken(t.base, 0.35);
    t.ink = has(section + ".ink") ? color(section + ".ink") : darken(t.base, 0.6);
    return t;
  }
  const Rgba base = color("palette." + name);
  return {lighten(base, 0.45), base, darken(base, 0.35), darken(base, 0.6)};
}

Rgba Style::piece(int colour) const {
  static const char* names[] = {"blue", "green", "yellow", "red", "purple"};
  // Out-of-range indices use the nearest end: -1 gives blue and 9 gives purple.
  return color(std::string("palette.") + names[std::clamp(colour, 0, 4)]);
}

}  // namespace assetgen
