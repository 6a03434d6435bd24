// Decides when to ping, and averages the round trips. Times are in seconds, from the caller's clock.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

namespace veska::protocol {

class LagMonitor {
 public:
  // The first ping is due one interval from now.
  void start(double now, double interval, std::size_t sampleCount);

  // True once per interval.
  bool takeDuePing(double now);
  void pingSent(double now);
  // The average round trip in milliseconds; none for an answer that no ping waits for.
  std::optional<int> pingAnswered(double now);

 private:
  std::optional<double> nextPingAt;
  std::optional<double> waitingSince;
  double interval = 0;
  std::size_t sampleCount = 1;
  std::deque<double> roundTrips;
};

}  // namespace veska::protocol
