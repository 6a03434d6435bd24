#include "Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

namespace veska::sounds {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// QSoundEffect drops what is still in the sound server's buffer when a clip ends, which would be
// the whole of a click. So a clip ends in this many seconds of silence.
constexpr double kSilentTail = 0.25;

struct Overtone {
  double ratio;
  double level;
};

struct Instrument {
  double length;  // seconds
  double attack = 0.002;
  double decay = 4;  // how many times the level falls by e over the length
  double glide = 1;  // the pitch at the end, as a multiple of the note's
  double noise = 0;  // the level of a hiss that is as bright as the note is high
  std::vector<Overtone> overtones;
};

const Instrument& instrumentNamed(const std::string& name) {
  static const std::map<std::string, Instrument> instruments = {
      {"bell", {.length = 0.4, .overtones = {{1, 1}, {2, 0.3}, {2.76, 0.2}, {5.4, 0.06}}}},
      {"coin", {.length = 0.16, .overtones = {{1, 0.8}, {2.4, 0.4}, {3.1, 0.2}}}},
      {"marimba", {.length = 0.2, .overtones = {{1, 1}, {4, 0.25}}}},
      {"zither", {.length = 1.3, .attack = 0.004, .overtones = {{1, 1}, {2, 0.5}, {3, 0.3}, {4, 0.12}, {5, 0.08}}}},
      {"pad", {.length = 3, .attack = 0.6, .decay = 1.2, .overtones = {{1, 0.35}, {1.5, 0.15}, {2.004, 0.18}}}},
      {"gong", {.length = 0.7, .glide = 0.98, .overtones = {{1, 1}, {1.52, 0.5}, {2.1, 0.5}, {3.3, 0.3}}}},
      {"horn", {.length = 0.26, .attack = 0.02, .decay = 0.8, .overtones = {{1, 0.7}, {2, 0.5}, {3, 0.4}, {4, 0.2}}}},
      {"blip", {.length = 0.08, .decay = 2, .overtones = {{1, 0.8}, {3, 0.15}}}},
      {"wood", {.length = 0.06, .attack = 0.0005, .decay = 6, .noise = 0.3, .overtones = {{1, 1}, {2.6, 0.4}}}},
      {"drum", {.length = 0.2, .glide = 0.5, .noise = 0.5, .overtones = {{1, 1.2}, {2.3, 0.3}}}},
      {"boom", {.length = 0.6, .glide = 0.3, .noise = 7, .overtones = {{0.5, 0.9}}}},
      {"card", {.length = 0.08, .attack = 0.012, .noise = 1}},
      {"swish", {.length = 0.3, .attack = 0.14, .decay = 1.5, .glide = 3, .noise = 1}},
  };
  const auto found = instruments.find(name);
  if (found == instruments.end()) throw std::runtime_error("unknown instrument " + name);
  return found->second;
}

// "A4" is 440 Hz; "F#5" is a sharp.
double frequencyOf(const std::string& note) {
  const auto letter = std::string("C D EF G A B").find(note.front());
  if (letter == std::string::npos || note.back() < '0' || note.back() > '9') {
    throw std::runtime_error("unknown note " + note);
  }
  const int semitones = 12 * (note.back() - '0') + static_cast<int>(letter) + (note[1] == '#');
  return 440 * std::exp2((semitones - 57) / 12.0);
}

std::size_t samplesIn(double seconds) { return std::lround(seconds * kSampleRate); }

// Rises over the attack, decays, and reaches zero at the end so that no note ends in a click.
double envelope(const Instrument& instrument, double time) {
  const double progress = time / instrument.length;
  return std::min(1.0, time / instrument.attack) * std::exp(-instrument.decay * progress) *
         std::min(1.0, 5 * (1 - progress));
}

void addNote(std::vector<double>& mix, std::size_t start, const Instrument& instrument, double frequency) {
  const std::size_t count = samplesIn(instrument.length);
  mix.resize(std::max(mix.size(), start + count));
  std::mt19937 random(start);
  double phase = 0;
  double hiss = 0;
  for (std::size_t index = 0; index < count; ++index) {
    const double time = static_cast<double>(index) / kSampleRate;
    const double progress = time / instrument.length;
    const double cycles = frequency * std::pow(instrument.glide, progress) / kSampleRate;
    phase += kTurn * cycles;
    hiss += (2.0 * random() / std::mt19937::max() - 1 - hiss) * (1 - std::exp(-kTurn * cycles));

    double sample = instrument.noise * hiss;
    for (const auto [ratio, level] : instrument.overtones) {
      // High overtones die first, and those beyond half the sample rate would sound as other notes.
      if (ratio * cycles < 0.5) sample += level * std::exp(-(ratio - 1) * progress) * std::sin(ratio * phase);
    }
    mix[start + index] += sample * envelope(instrument, time);
  }
}

// What rings on past a loop's end is heard at its start, so the seam is silent.
void wrapAround(std::vector<double>& mix, std::size_t length) {
  for (std::size_t index = length; index < mix.size(); ++index) mix[index % length] += mix[index];
  mix.resize(length);
}

}  // namespace

std::vector<std::int16_t> synthesise(const Score& score) {
  std::vector<double> mix;
  double length = 0;
  for (const Line& line : score.lines) {
    const Instrument& instrument = instrumentNamed(line.instrument);
    double time = 0;
    for (const std::string& note : line.notes) {
      if (note != ".") addNote(mix, samplesIn(time), instrument, frequencyOf(note));
      time += line.step;
    }
    length = std::max(length, time);
  }
  if (mix.empty() || length <= 0) throw std::runtime_error("nothing to play");
  if (score.loops) {
    wrapAround(mix, samplesIn(length));
  } else {
    mix.resize(mix.size() + samplesIn(kSilentTail));
  }

  const auto [lowest, highest] = std::ranges::minmax(mix);
  const double gain = score.loudness * std::numeric_limits<std::int16_t>::max() / std::max(-lowest, highest);
  std::vector<std::int16_t> samples;
  for (const double sample : mix) samples.push_back(static_cast<std::int16_t>(std::lround(sample * gain)));
  return samples;
}

}  // namespace veska::sounds
