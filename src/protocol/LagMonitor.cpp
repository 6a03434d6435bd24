#include "protocol/LagMonitor.h"

#include <cmath>
#include <iterator>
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
  return averageWith({});
}

std::optional<int> LagMonitor::lagSoFar(double now) const {
  if (!waitingSince) return {};
  return averageWith(now - *waitingSince);
}

// In milliseconds, of the latest round trips, `latest` taking the place of the oldest when it is given.
int LagMonitor::averageWith(std::optional<double> latest) const {
  const auto kept = latest && roundTrips.size() >= sampleCount ? std::next(roundTrips.begin()) : roundTrips.begin();
  const double sum = std::reduce(kept, roundTrips.end()) + latest.value_or(0);
  const auto count = std::distance(kept, roundTrips.end()) + (latest ? 1 : 0);
  return static_cast<int>(std::lround(sum / static_cast<double>(count) * 1000));
}

}  // namespace veska::protocol
