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
  // The average as it stands, with the wait of the unanswered ping counted as its round trip, so that a server
  // that has fallen silent shows as slow while it is silent. None while no ping waits.
  std::optional<int> lagSoFar(double now) const;

 private:
  std::optional<double> nextPingAt;
  std::optional<double> waitingSince;
  int averageWith(std::optional<double> latest) const;

  double interval = 0;
  std::size_t sampleCount = 1;
  std::deque<double> roundTrips;
};

}  // namespace veska::protocol
