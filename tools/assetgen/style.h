// Art direction read from assets/art/style.ini: palette, tones, radii, shadows, fonts.
// Every drawing function takes its numbers from here, so the look is tuned in one place.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace assetgen {

struct Rgba {
  double r = 0.0, g = 0.0, b = 0.0, a = 1.0;
};

Rgba mix(const Rgba& a, const Rgba& b, double t);
Rgba lighten(const Rgba& c, double t);  // towards white
Rgba darken(const Rgba& c, double t);   // towards black
Rgba withAlpha(const Rgba& c, double a);

// A tone is the family of colours one surface is painted with.
struct Tone {
  Rgba light, base, dark, ink;
};

class Style {
 public:
  // Reads "[section]" and "key = value" lines; on error fills error and returns nothing.
  static std::optional<Style> parse(const std::string& text, const std::string& name,
                                    std::string& error);
  static std::optional<Style> read(const std::string& path, std::string& error);

  // "section.key"; a missing key is a programming error in the art file and aborts generation.
  const std::string& text(const std::string& key) const;
  double number(const std::string& key) const;
  Rgba color(const std::string& key) const;
  bool has(const std::string& key) const { return m_values.count(key) != 0; }
  // Tone "NAME" from section [tone.NAME]; a palette colour name also works (derived shades).
  Tone tone(const std::string& name) const;
  // Piece colour 0..4 by index.
  Rgba piece(int colour) const;

 private:
  std::map<std::string, std::string> m_values;
};

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Rgba> parseColor(const std::string& s);

}  // namespace assetgen
