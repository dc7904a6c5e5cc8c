// Sound effects and music synthesised from a few oscillators, encoded as Ogg Vorbis.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

struct Pcm {
  int rate = 44100;
  int channels = 1;
  std::vector<float> samples;  // interleaved, -1..1
  double seconds() const {
    return static_cast<double>(samples.size()) / channels / rate;
  }
};

// Effect by recipe name ("pop", "button", ...); throws on an unknown recipe.
Pcm synthEffect(const std::string& recipe, double seconds);
// Looping music track 1 (menus) or 2 (games); the end flows into the start.
Pcm synthMusic(int track, double minSeconds);
// Scales so the loudest sample sits at the given peak.
void normalize(Pcm& pcm, double peak);
// Encodes with a fixed stream serial so the file is the same on every run.
void writeOgg(const Pcm& pcm, const std::string& file, int serial, float quality);

}  // namespace assetgen
