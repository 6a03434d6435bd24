// make-sounds TABLE FOLDER: writes a WAV file below the folder for every clip of the table.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Synthesiser.h"

namespace {

using namespace veska::sounds;

Score readScore(std::istream& row) {
  Score score;
  std::string repeat;
  row >> repeat >> score.loudness;
  score.loops = repeat == "loop";
  for (Line line; row >> line.instrument >> line.step; line = {}) {
    for (std::string note; row >> note && note != "|";) line.notes.push_back(note);
    score.lines.push_back(line);
  }
  if (!row.eof()) throw std::runtime_error("a number is missing");
  return score;
}

// 16-bit mono PCM.
void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file.exceptions(std::ios::failbit | std::ios::badbit);
  const auto put = [&file](std::uint32_t value, int bytes) {
    for (int index = 0; index < bytes; ++index) file.put(static_cast<char>(value >> 8 * index));
  };

  const auto dataBytes = static_cast<std::uint32_t>(2 * samples.size());
  file << "RIFF";
  put(36 + dataBytes, 4);
  file << "WAVEfmt ";
  put(16, 4);  // the size of this chunk
  put(1, 2);   // PCM
  put(1, 2);   // channels
  put(kSampleRate, 4);
  put(2 * kSampleRate, 4);  // bytes per second
  put(2, 2);                // bytes per sample
  put(16, 2);               // bits per sample
  file << "data";
  put(dataBytes, 4);
  for (const std::int16_t sample : samples) put(sample, 2);
  file.close();
}

// The table without its comments, each clip on one row.
std::vector<std::string> readRows(std::istream& table) {
  std::vector<std::string> rows;
  for (std::string text; std::getline(table, text);) {
    if (text.starts_with(' ') && !rows.empty()) {
      rows.back() += text;
    } else if (!text.empty() && !text.starts_with('#')) {
      rows.push_back(text);
    }
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  std::ifstream table(argc == 3 ? argv[1] : "");
  if (!table) {
    std::cerr << "Usage: make-sounds TABLE FOLDER\n";
    return 1;
  }
  for (const std::string& text : readRows(table)) {
    std::istringstream row(text);
    std::string name;
    row >> name;
    try {
      writeWav(std::filesystem::path(argv[2]) / (name + ".wav"), synthesise(readScore(row)));
    } catch (const std::exception& error) {
      std::cerr << name << ": " << error.what() << '\n';
      return 1;
    }
  }
}
