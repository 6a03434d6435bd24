// Turns notes for a few simple instruments into samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veska::sounds {

// Low, to keep the program small; nothing here has much to say above 8 kHz.
constexpr int kSampleRate = 16000;

// What one instrument plays: a note, or "." for a rest, on every step.
struct Line {
  std::string instrument;
  double step = 0;  // seconds
  std::vector<std::string> notes;
};

struct Score {
  bool loops = false;
  double loudness = 0;  // of the loudest sample, from 0 to 1
  std::vector<Line> lines;
};

// Throws when an instrument or a note is unknown.
std::vector<std::int16_t> synthesise(const Score& score);

}  // namespace veska::sounds
