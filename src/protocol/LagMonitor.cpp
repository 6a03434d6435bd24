#include "protocol/LagMonitor.h"

#include <cmath>
#include <numeric>
#include <utility>

namespace veska::protocol {

void LagMonitor::start(double now, double newInterval, std::size_t newSampleCount) {
  interval = newInterval;
  sampleCount = newSampleCount;
  nextPingAt = now + interval;
}

bool LagMonitor::takeDuePing(double now) {
  if (!nextPingAt || now < *nextPingAt) return false;
  nextPingAt = now + interval;
  return true;
}

// Pings carry no number. Timing only the oldest unanswered one shows a slow line as slow, and a
// ping that the server skips spoils one measurement rather than all that follow.
void LagMonitor::pingSent(double now) { waitingSince = waitingSince.value_or(now); }

std::optional<int> LagMonitor::pingAnswered(double now) {
  if (!waitingSince) return {};
  roundTrips.push_back(now - *waitingSince);
  waitingSince.reset();
  if (roundTrips.size() > sampleCount) roundTrips.pop_front();
  const double average = std::reduce(roundTrips.begin(), roundTrips.end()) / static_cast<double>(roundTrips.size());
  return static_cast<int>(std::lround(average * 1000));
}

}  // namespace veska::protocol
