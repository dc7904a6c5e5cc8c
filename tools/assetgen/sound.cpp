/*
 * Builds sound as floating-point samples by summing decaying sines, pitch glides and seeded noise,
 * then encodes the result as Ogg Vorbis. For an effect, synthEffect picks a recipe, the recipe
 * adds voices to a Mono buffer and toPcm fades the tail. For music, synthMusic fills a Song and
 * renderSong mixes its voices into a stereo ring whose end runs into its start. Voices add up
 * without a limiter, so a mix may pass 1 until normalize rescales it, and that has to happen
 * before writeOgg. Noise seeds are fixed by the code, so equal arguments give equal samples.
 */
#include "sound.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace assetgen {
namespace {

constexpr double kTau = 6.283185307179586;

// Deterministic white noise.
class Noise {
 public:
  explicit Noise(uint32_t seed) : m_state(seed) {}
  double next() {
    // Unsigned overflow wraps modulo 2^32 by definition, and the generator relies on that to keep
    // its sequence repeatable.
    m_state = m_state * 1664525u + 1013904223u;
    // Dropping the low 8 bits discards the least random part of the state. The remaining 24 bits
    // give 0..16777215, which maps to -1 up to just below 1.
    return static_cast<double>(m_state >> 8) / 8388608.0 - 1.0;
  }

 private:
  uint32_t m_state;
};

// Equal temperament with note 69 at 440 Hz. Twelve notes double the pitch, so 81 gives 880.
double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// Attack-decay envelope: rises linearly for attack s, then decays exponentially.
double env(double t, double attack, double decay) {
  if (t < 0.0) return 0.0;
  // This division is reached only when 0 <= t < attack, so an attack of zero can't divide by zero.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Mono buffer helper: adds a voice built by fn(t) from start for length seconds.
struct Mono {
  int rate = 44100;
  std::vector<double> data;
  // The length is cut down to whole samples, and 44100 here has to agree with rate.
  explicit Mono(double seconds) : data(static_cast<size_t>(seconds * 44100.0)) {}
  // Calls fn once per sample in rising time order. Recipes that keep state between calls, such as
  // noise or a running filter, depend on this.
  void add(double start, double length, const std::function<double(double)>& fn) {
    const auto from = static_cast<size_t>(std::max(0.0, start) * rate);
    // A voice reaching past the buffer is cut off here, so recipes may pass a length that is too
    // long.
    const auto to = std::min(data.size(), static_cast<size_t>((start + length) * rate));
    for (size_t i = from; i < to; ++i) {
      // fn gets time counted from the voice's own start. As from is rounded down, the first value
      // can be slightly negative: start 0.035 gives sample 1543, not 1543.5, and t is about
      // -0.00001. env returns 0 there.
      data[i] += fn(static_cast<double>(i) / rate - start);
    }
  }
};

// Bell-like tone: a sine with a softer octave and fifth above, fading out.
double bell(double t, double hz, double decay) {
  // The shared envelope shapes the whole tone, while the two overtones carry extra decays, so the
  // sound is bright when struck and ends close to a pure sine.
  const double e = env(t, 0.004, decay);
  return e * (std::sin(kTau * hz * t) + 0.35 * std::sin(kTau * hz * 2 * t) * std::exp(-t * 6) +
              0.12 * std::sin(kTau * hz * 3.01 * t) * std::exp(-t * 10));
}

// Sine whose pitch glides from a to b over the length.
double glide(double t, double length, double a, double b) {
  // Chosen so that a * e^(k * length) equals b, which needs a and b above zero. With equal pitches
  // k is 0, and the phase falls back to a * t to avoid dividing zero by zero.
  const double k = std::log(b / a) / length;
  // Phase of an exponential glide: integral of a * e^(k t).
  const double phase = std::abs(k) < 1e-9 ? a * t : a * (std::exp(k * t) - 1.0) / k;
  // The sine takes the accumulated phase. Multiplying the current pitch by t instead would bend
  // the glide away from b.
  return std::sin(kTau * phase);
}

Pcm toPcm(const Mono& m, double tail) {
  Pcm p;
  p.rate = m.rate;
  p.channels = 1;
  p.samples.resize(m.data.size());
  // Tail length in samples: 0.01 s at 44100 Hz is 441.
  const size_t fade = static_cast<size_t>(tail * m.rate);
  for (size_t i = 0; i < m.data.size(); ++i) {
    double v = m.data[i];
    // A short fade at the end so no effect stops with a click.
    const size_t left = m.data.size() - i;
    // left counts down to 1 at the last sample, which is scaled by 1 / fade. With a zero tail the
    // test fails for all samples, so nothing is divided by zero.
    if (left < fade) v *= static_cast<double>(left) / static_cast<double>(fade);
    p.samples[i] = static_cast<float>(v);
  }
  return p;
}

Pcm effectPop(double len) {
  Mono m(len);
  Noise n(7);
  m.add(0, len, [&](double t) { return 0.9 * env(t, 0.002, 0.035) * glide(t, len, 900, 260); });
  // A 20 ms noise tick on top of the falling glide gives the sound its sharp onset.
  m.add(0, 0.02, [&](double t) { return 0.25 * env(t, 0.0005, 0.004) * n.next(); });
  return toPcm(m, 0.01);
}

Pcm effectButton(double len) {
  Mono m(len);
  m.add(0, len, [](double t) { return 0.8 * env(t, 0.001, 0.018) * std::sin(kTau * 1250 * t); });
  m.add(0, len, [](double t) { return 0.3 * env(t, 0.001, 0.01) * std::sin(kTau * 2500 * t); });
  return toPcm(m, 0.005);
}

Pcm effectAddScore(double len) {
  Mono m(len);
  m.add(0, len, [](double t) { return 0.6 * env(t, 0.001, 0.012) * std::sin(kTau * 1760 * t); });
  return toPcm(m, 0.004);
}

Pcm effectNotCrush(double len) {
  Mono m(len);
  // tanh flattens the peaks of the sine, which adds odd harmonics and makes the low tone rougher.
  // The second, lower hit follows 0.07 s later.
  m.add(0, len, [&](double t) {
    const double e = env(t, 0.003, 0.06);
    const double s = glide(t, len, 210, 140);
    return 0.7 * e * std::tanh(2.5 * s);
  });
  m.add(0.07, len - 0.07, [&](double t) {
    return 0.45 * env(t, 0.003, 0.05) * std::tanh(2.5 * glide(t, len - 0.07, 160, 110));
  });
  return toPcm(m, 0.02);
}

// Rising chime run: notes of a major chord, faster and higher for bigger combos.
Pcm effectCombo(double len, int level) {
  Mono m(len);
  // Level 1 starts at note 72 with three notes, level 3 at 76 with five: 76, 80, 83, 88 and 92.
  const double base = 72 + (level - 1) * 2;
  const int notes = 2 + level;
  // Six entries cover 2 + level notes up to level 4. A higher level needs more steps here.
  const double steps[] = {0, 4, 7, 12, 16, 19};
  for (int i = 0; i < notes; ++i) {
    const double at = i * 0.07;
    const double hz = noteHz(base + steps[i]);
    m.add(at, len - at, [=](double t) { return 0.45 * bell(t, hz, 0.18 + 0.05 * level); });
  }
  if (level >= 2) {
    Noise n(11 + static_cast<uint32_t>(level));
    // The shimmer begins one step after the last chime starts, at 0.28 s for level 2. The noise
    // factor stays between 0.2 and 1, so it roughens the tone without flipping its sign.
    m.add(notes * 0.07, len - notes * 0.07, [&](double t) {
      return 0.08 * level * env(t, 0.01, 0.12) * std::sin(kTau * 3520 * t) * (0.6 + 0.4 * n.next());
    });
  }
  return toPcm(m, 0.05);
}

Pcm effectSiggleModel(double len) {
  Mono m(len);
  Noise n(3);
  // State of a one-pole low-pass filter. It lives outside the lambda because each sample moves it
  // part of the way towards new noise.
  double low = 0.0;
  m.add(0, 0.25, [&](double t) {
    // The filter share grows from 0.05 to 0.2 over the 0.25 s, letting through more high
    // frequencies as the swish goes on.
    low += (n.next() - low) * (0.05 + t * 0.6);
    return 0.5 * std::sin(M_PI * t / 0.25) * low;
  });
  m.add(0.12, len - 0.12, [](double t) { return 0.4 * bell(t, noteHz(84), 0.15); });
  m.add(0.2, len - 0.2, [](double t) { return 0.3 * bell(t, noteHz(91), 0.15); });
  return toPcm(m, 0.03);
}

Pcm effectAchieveTarget(double len) {
  Mono m(len);
  const double run[] = {67, 72, 76, 79};
  for (int i = 0; i < 4; ++i) {
    // The four notes start 0.1 s apart, and add trims the part of len that runs past the buffer.
    m.add(i * 0.1, len, [=](double t) { return 0.35 * bell(t, noteHz(run[i]), 0.25); });
  }
  const double chord[] = {72, 76, 79, 84};
  for (double c : chord) {
    // The chord enters at 0.42 s, after the last run note has started at 0.3 s, and its slower
    // decay lets it carry the ending.
    m.add(0.42, len - 0.42, [=](double t) {
      const double hz = noteHz(c);
      return 0.18 * env(t, 0.01, 0.45) *
             (std::sin(kTau * hz * t) + 0.3 * std::sin(kTau * hz * 2 * t) +
              0.15 * std::sin(kTau * hz * 3 * t));
    });
  }
  return toPcm(m, 0.08);
}

Pcm effectBuyProp(double len) {
  Mono m(len);
  m.add(0, len, [](double t) { return 0.45 * bell(t, noteHz(83), 0.07); });
  m.add(0.07, len - 0.07, [](double t) { return 0.5 * bell(t, noteHz(88), 0.16); });
  return toPcm(m, 0.03);
}

Pcm effectChange(double len) {
  Mono m(len);
  // One voice climbs an octave while the other falls an octave, and they cross halfway at about
  // 622 Hz.
  m.add(0, len, [&](double t) { return 0.4 * env(t, 0.01, 0.1) * glide(t, len, 440, 880); });
  m.add(0, len, [&](double t) { return 0.4 * env(t, 0.01, 0.1) * glide(t, len, 880, 440); });
  return toPcm(m, 0.03);
}

Pcm effectChangeColor(double len) {
  Mono m(len);
  for (int i = 0; i < 8; ++i) {
    const double at = i * 0.035;
    const double hz = noteHz(79 + i * 2);
    m.add(at, len - at, [=](double t) { return 0.22 * bell(t, hz, 0.09); });
  }
  m.add(0, len, [&](double t) {
    // The 13 Hz sine multiplies the high tone and makes it flutter.
    return 0.12 * env(t, 0.05, 0.15) * std::sin(kTau * 2637 * t) * std::sin(kTau * 13 * t);
  });
  return toPcm(m, 0.05);
}

Pcm effectRestructure(double len) {
  Mono m(len);
  Noise n(5);
  double low = 0.0;
  m.add(0, len, [&](double t) {
    // The filter share swells from 0.02 to 0.32 at the middle and returns, so the noise opens and
    // closes along with its loudness.
    const double sweep = 0.02 + 0.3 * std::sin(M_PI * t / len);
    low += (n.next() - low) * sweep;
    return 0.6 * std::sin(M_PI * t / len) * low * (0.7 + 0.3 * std::sin(kTau * 18 * t));
  });
  for (int i = 0; i < 4; ++i) {
    const double at = 0.1 + i * 0.1;
    // Gives the notes 76, 82, 78 and 84, a zigzag that climbs overall.
    const double hz = noteHz(76 + (i % 2 ? 5 : 0) + i);
    m.add(at, len - at, [=](double t) { return 0.18 * bell(t, hz, 0.06); });
  }
  return toPcm(m, 0.05);
}

Pcm effectStreng(double len) {
  Mono m(len);
  m.add(0, len * 0.7, [&](double t) {
    const double l = len * 0.7;
    // Rises over 20 ms, then sinks in a straight line to 0.6 at the end of the glide. The bell
    // starts at 62 percent of len and overlaps the glide's last part.
    const double e = std::min(1.0, t / 0.02) * (1.0 - t / l * 0.4);
    const double s = glide(t, l, 220, 880);
    return 0.35 * e * (s + 0.4 * std::tanh(3 * s));
  });
  m.add(len * 0.62, len * 0.38, [](double t) { return 0.45 * bell(t, noteHz(88), 0.12); });
  return toPcm(m, 0.05);
}

Pcm effectTimeOver(double len) {
  Mono m(len);
  for (int i = 0; i < 3; ++i) {
    const double at = i * 0.28;
    const double hz = noteHz(76 - i * 4);
    m.add(at, 0.26, [=](double t) {
      // The second factor fades the last 30 ms to zero. Notes last 0.26 s but start every 0.28 s,
      // which leaves a short gap between them.
      const double e = std::min(1.0, t / 0.01) * std::min(1.0, (0.26 - t) / 0.03);
      const double s = std::sin(kTau * hz * t);
      return 0.35 * e * (s + 0.3 * std::tanh(4 * s));
    });
  }
  m.add(0.84, len - 0.84, [&](double t) {
    return 0.4 * env(t, 0.01, 0.25) * glide(t, len - 0.84, noteHz(64), noteHz(52));
  });
  return toPcm(m, 0.05);
}

Pcm effectReadyGo(double len) {
  Mono m(len);
  // Returns a lambda that owns copies of hz and l, so it stays valid after beep returns. Two equal
  // beeps lead to a longer one an octave higher at 0.8 s.
  auto beep = [](double hz, double l) {
    return [=](double t) {
      const double e = std::min(1.0, t / 0.01) * std::min(1.0, std::max(0.0, (l - t) / 0.04));
      return 0.4 * e * (std::sin(kTau * hz * t) + 0.25 * std::sin(kTau * hz * 2 * t));
    };
  };
  m.add(0.0, 0.18, beep(noteHz(72), 0.18));
  m.add(0.4, 0.18, beep(noteHz(72), 0.18));
  m.add(0.8, 0.4, beep(noteHz(84), 0.4));
  m.add(0.8, len - 0.8, [](double t) { return 0.25 * bell(t, noteHz(91), 0.2); });
  return toPcm(m, 0.05);
}

// One looping arrangement: chords per bar, arpeggio, bass, melody and light drums.
struct Song {
  double bpm;
  int bars;
  std::vector<std::vector<int>> chords;  // midi notes per bar, cycled
  std::vector<int> melody;               // one scale step per eighth note; -1 rests
  bool drums;
  // Scales the loudness of the arpeggio; the other voices don't use it.
  double brightness;
};

Pcm renderSong(const Song& song, double minSeconds) {
  const double beat = 60.0 / song.bpm;
  int bars = song.bars;
  // Grows by whole chord cycles so the harmony at the loop point stays the same. At 132 bpm a bar
  // lasts about 1.82 s, so 12 bars with four chords and a minimum of 30 s become 16, then 20 bars.
  while (bars * 4 * beat < minSeconds) {
    bars += static_cast<int>(song.chords.size());
  }
  const int rate = 44100;
  const auto frames = static_cast<size_t>(std::llround(bars * 4 * beat * rate));
  std::vector<double> left(frames), right(frames);
  // Notes ringing past the end wrap to the start, so the loop has no seam.
  auto voice = [&](double start, double length, double pan, const std::function<double(double)>& fn) {
    const auto from = static_cast<size_t>(std::llround(start * rate));
    const auto count = static_cast<size_t>(length * rate);
    // Constant-power panning: 0 is left, 1 is right, and 0.5 gives both sides about 0.707, so the
    // squares of the gains add up to 1.
    const double gl = std::cos(pan * M_PI / 2), gr = std::sin(pan * M_PI / 2);
    for (size_t i = 0; i < count; ++i) {
      const double v = fn(static_cast<double>(i) / rate);
      const size_t at = (from + i) % frames;
      left[at] += v * gl;
      right[at] += v * gr;
    }
  };
  // One generator serves all drum hits, so adding or moving a noise voice changes the samples of
  // those after it.
  Noise noise(1234);
  for (int bar = 0; bar < bars; ++bar) {
    const auto& chord = song.chords[static_cast<size_t>(bar) % song.chords.size()];
    const double t0 = bar * 4 * beat;
    // Pad: the chord held for the bar, soft harmonics.
    for (size_t k = 0; k < chord.size(); ++k) {
      const double hz = noteHz(chord[k]);
      // The chord lasts 0.3 s into the next bar, where its fade-out overlaps the next chord's
      // fade-in. A triad is spread over pans 0.3, 0.43 and 0.57. The 2.003 factor detunes the
      // octave slightly for slow movement.
      voice(t0, 4 * beat + 0.3, 0.3 + 0.4 * static_cast<double>(k) / static_cast<double>(chord.size()), [=](double t) {
        const double e = std::min(1.0, t / 0.35) * std::min(1.0, std::max(0.0, (4 * beat + 0.3 - t) / 0.4));
        return 0.05 * e * (std::sin(kTau * hz * t) + 0.25 * std::sin(kTau * hz * 2.003 * t) +
                           0.1 * std::sin(kTau * hz * 3 * t));
      });
    }
    // Bass on beats 1 and 3.
    for (int b = 0; b < 4; b += 2) {
      const double hz = noteHz(chord[0] - 12);
      voice(t0 + b * beat, 2 * beat, 0.5, [=](double t) {
        const double e = env(t, 0.01, beat * 0.9);
        return 0.22 * e * (std::sin(kTau * hz * t) + 0.2 * std::sin(kTau * hz * 2 * t));
      });
    }
    // Arpeggio in eighths.
    for (int e8 = 0; e8 < 8; ++e8) {
      // The second half of the bar moves up an octave. For 60, 64, 67 the notes are 60, 64, 67,
      // 60, 76, 79, 72, 76.
      const int note = chord[static_cast<size_t>(e8) % chord.size()] + ((e8 / 4) % 2 ? 12 : 0);
      const double hz = noteHz(note);
      voice(t0 + e8 * beat / 2, beat * 1.5, e8 % 2 ? 0.75 : 0.25,
            [=](double t) { return 0.06 * song.brightness * bell(t, hz, beat * 0.35); });
    }
    // Melody: scale degrees of C major pentatonic above the chord root.
    static const int penta[] = {0, 2, 4, 7, 9, 12, 14, 16};
    for (int e8 = 0; e8 < 8; ++e8) {
      // The index runs on across bars, so a 32-step melody repeats after four bars.
      const int step = song.melody[static_cast<size_t>(bar * 8 + e8) % song.melody.size()];
      if (step < 0) continue;
      // The base is 72 whatever chord is sounding. Step 4 gives 72 + 9 = 81, or 880 Hz.
      const double hz = noteHz(72 + penta[step % 8]);
      voice(t0 + e8 * beat / 2, beat * 2, 0.5, [=](double t) {
        const double e = env(t, 0.01, beat * 0.6);
        return 0.12 * e * (std::sin(kTau * hz * t) + 0.15 * std::sin(kTau * hz * 2 * t)) *
               (1.0 + 0.02 * std::sin(kTau * 5 * t));
      });
    }
    if (song.drums) {
      for (int b = 0; b < 4; ++b) {
        const double at = t0 + b * beat;
        if (b % 2 == 0) {
          voice(at, 0.3, 0.5, [](double t) { return 0.35 * env(t, 0.001, 0.08) * glide(t, 0.3, 120, 45); });
        } else {
          // noise is captured by reference so its state moves on from hit to hit.
          voice(at, 0.2, 0.5, [&noise](double t) { return 0.12 * env(t, 0.001, 0.05) * noise.next(); });
        }
        voice(at + beat / 2, 0.05, 0.65, [&noise](double t) {
          return 0.05 * env(t, 0.0005, 0.012) * noise.next();
        });
      }
    }
  }
  // A soft ping-pong echo gives the loop some room. It runs round the loop a few times, so the
  // echo of the last bar lands in the first and the seam stays invisible.
  const auto delay = static_cast<size_t>(std::llround(beat * 0.75 * rate));
  const double feedback = 0.32, wet = 0.28;
  std::vector<double> echoL(frames, 0.0), echoR(frames, 0.0);
  // The first pass reads silence where the end of the ring has not been computed yet. Later passes
  // read the previous pass there, and feedback below 1 makes the values settle.
  for (int pass = 0; pass < 4; ++pass) {
    for (size_t i = 0; i < frames; ++i) {
      // Adding frames first keeps the unsigned subtraction from wrapping below zero. The delay is
      // shorter than one bar, so it fits the ring.
      const size_t from = (i + frames - delay) % frames;
      // Each side is fed from the other, which makes the repeats alternate between left and right.
      echoL[i] = right[from] * 0.6 + echoR[from] * feedback;
      echoR[i] = left[from] * 0.6 + echoL[from] * feedback;
    }
  }
  // Mixed in after all passes because they read left and right as the dry signal. Adding earlier
  // would echo the echo again.
  for (size_t i = 0; i < frames; ++i) {
    left[i] += wet * echoL[i];
    right[i] += wet * echoR[i];
  }
  Pcm p;
  p.rate = rate;
  p.channels = 2;
  p.samples.resize(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    p.samples[i * 2] = static_cast<float>(left[i]);
    p.samples[i * 2 + 1] = static_cast<float>(right[i]);
  }
  return p;
}

}  // namespace

// Matches names exactly and returns the raw level. Recipes with later voices at fixed offsets lose
// those that start after s: timeOver needs more than 0.84 s for its final slide.
Pcm synthEffect(const std::string& recipe, double s) {
  if (recipe == "pop") return effectPop(s);
  if (recipe == "button") return effectButton(s);
  if (recipe == "addScore") return effectAddScore(s);
  if (recipe == "notCrush") return effectNotCrush(s);
  if (recipe == "combo1") return effectCombo(s, 1);
  if (recipe == "combo2") return effectCombo(s, 2);
  if (recipe == "combo3") return effectCombo(s, 3);
  if (recipe == "siggleModel") return effectSiggleModel(s);
  if (recipe == "achieveTarget") return effectAchieveTarget(s);
  if (recipe == "buyProp") return effectBuyProp(s);
  if (recipe == "change") return effectChange(s);
  if (recipe == "changeColor") return effectChangeColor(s);
  if (recipe == "restructure") return effectRestructure(s);
  if (recipe == "streng") return effectStreng(s);
  if (recipe == "timeOver") return effectTimeOver(s);
  if (recipe == "readygo") return effectReadyGo(s);
  throw std::runtime_error("unknown sound recipe " + recipe);
}

// Any track other than 1 gets the faster loop with drums.
Pcm synthMusic(int track, double minSeconds) {
  if (track == 1) {
    // Calm menu loop: C - Am - F - G, gentle arpeggios.
    Song song{100, 10, {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {60, 64, 67},
                        {57, 60, 64}, {53, 57, 60, 64}, {55, 59, 62, 65}},
              {4, -1, 3, 2, -1, 1, 2, -1, 0, -1, 2, 3, 4, -1, -1, -1, 5, -1, 4, 3, -1, 2, 3, -1,
               1, -1, 0, -1, -1, -1, -1, -1},
              false, 1.0};
    return renderSong(song, minSeconds);
  }
  // Brighter game loop with a beat: F - G - Em - Am.
  Song song{132, 12, {{53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64}},
            {2, 3, 4, -1, 4, 5, 4, 3, 2, -1, 1, 2, 3, -1, -1, -1, 4, 4, 5, 6, 5, 4, 3, -1, 2, 1,
             0, 1, 2, -1, -1, -1},
            true, 1.2};
  return renderSong(song, minSeconds);
}

void normalize(Pcm& pcm, double peak) {
  float top = 0.0f;
  for (float v : pcm.samples) top = std::max(top, std::abs(v));
  // Silent or empty input is left as it is, which also avoids dividing by zero. Quiet input is
  // raised: a top of 0.5 and a peak of 0.9 give a factor of 1.8.
  if (top <= 0.0f) return;
  const float k = static_cast<float>(peak) / top;
  for (float& v : pcm.samples) v *= k;
}

// Setup runs from settings to analysis state to block, since each is built on the one before.
// After that come the headers, the audio and the cleanup.
void writeOgg(const Pcm& pcm, const std::string& file, int serial, float quality) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, pcm.channels, pcm.rate, quality) != 0) {
    vorbis_info_clear(&vi);
    throw std::runtime_error("vorbis encoder refused the settings for " + file);
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "starfold-assetgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    throw std::runtime_error("cannot write " + file);
  }
  auto writePage = [&](const ogg_page& page) {
    std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
    std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
  };
  ogg_packet header, comments, codebooks;
  // A Vorbis stream opens with these three packets in this order, and a decoder can't start
  // without them.
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  // Flushing writes out pages that are not yet full, so the audio starts on a fresh page as Vorbis
  // in Ogg requires.
  ogg_page page;
  while (ogg_stream_flush(&os, &page) != 0) writePage(page);

  const long frames = static_cast<long>(pcm.samples.size() / static_cast<size_t>(pcm.channels));
  long done = 0;
  bool eos = false;
  // Feeds up to 4096 frames per round: 10000 frames go in as 4096, 4096 and 1808. The next round
  // submits 0, which tells the encoder the input is over, and the loop runs until the page marked
  // as end of stream is written. Empty input goes straight to that step.
  while (!eos) {
    const long chunk = std::min<long>(4096, frames - done);
    if (chunk > 0) {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(chunk));
      for (long i = 0; i < chunk; ++i) {
        for (int c = 0; c < pcm.channels; ++c) {
          // The encoder wants one array per channel, so the interleaved samples are split here.
          buffer[c][i] = pcm.samples[static_cast<size_t>((done + i) * pcm.channels + c)];
        }
      }
      vorbis_analysis_wrote(&vd, static_cast<int>(chunk));
      done += chunk;
    } else {
      vorbis_analysis_wrote(&vd, 0);
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
        ogg_stream_packetin(&os, &packet);
        // Unlike the flush above, this waits until a page is full or the stream ends, which keeps
        // page overhead low.
        while (!eos && ogg_stream_pageout(&os, &page) != 0) {
          writePage(page);
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
  }
  std::fclose(out);
  ogg_stream_clear(&os);
  // The block and the analysis state refer to vi, so vi is cleared last.
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
}

}  // namespace assetgen
