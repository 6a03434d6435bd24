// The client's one source of chance; tests seed it.
#pragma once

#include <iterator>
#include <random>

#include "engine/PerRun.h"

namespace veska {

class Random {
 public:
  static void seed(unsigned value) { generator().seed(value); }

  // From min up to but not including max; min when the range is empty.
  static int range(int min, int max) {
    return max > min ? std::uniform_int_distribution(min, max - 1)(generator()) : min;
  }
  static double between(double min, double max) { return std::uniform_real_distribution(min, max)(generator()); }

  // One element of a list that is not empty.
  template <class List>
  static auto pick(const List& list) {
    return list[range(0, static_cast<int>(std::size(list)))];
  }

  static std::mt19937& generator() { return perRun<Random>().engine; }

 private:
  std::mt19937 engine{std::random_device()()};
};

}  // namespace veska
