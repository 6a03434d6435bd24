// The stand-in's seeded source of chance, apart from the client's so that neither disturbs the other.
#pragma once

#include <algorithm>
#include <iterator>
#include <random>

namespace veska::standin {

class Chance {
 public:
  explicit Chance(unsigned seed) : engine(seed) {}

  // From min up to but not including max; min when the range is empty.
  int range(int min, int max) { return max > min ? std::uniform_int_distribution(min, max - 1)(engine) : min; }
  double between(double min, double max) { return std::uniform_real_distribution(min, max)(engine); }
  bool oneIn(int cases) { return range(0, cases) == 0; }

  // One element of a list that is not empty.
  template <class List>
  auto pick(const List& list) {
    return list[range(0, static_cast<int>(std::size(list)))];
  }
  template <class List>
  void shuffle(List& list) {
    std::ranges::shuffle(list, engine);
  }

 private:
  std::mt19937 engine;
};

}  // namespace veska::standin
