/*
 * Meters a peer with two token buckets, one for messages and one for states, which share a single
 * count of drops. Drops are forgotten when a window ends, while bad packets add up for the peer's
 * whole life.
 */
#include "PeerGuard.h"

#include <algorithm>

namespace rooms {

PeerGuard::PeerGuard(const ServiceConfig& config, std::int64_t nowMs)
    : config_(config),
      messages_{double(config.messagesPerSecond), double(config.messagesPerSecond), nowMs},
      states_{double(config.statesPerSecond), double(config.statesPerSecond), nowMs},
      windowStartMs_(nowMs) {}

// A bucket holds one second's worth of requests, so short bursts pass.
bool PeerGuard::Take(Bucket& bucket, std::int64_t nowMs) {
  // At 20 per second, 50 ms earn one token. A clock reading older than the last counts as no time
  // passed.
  double elapsed = double(std::max<std::int64_t>(0, nowMs - bucket.lastMs)) / 1000.0;
  bucket.tokens = std::min(bucket.perSecond, bucket.tokens + elapsed * bucket.perSecond);
  bucket.lastMs = nowMs;
  if (nowMs - windowStartMs_ > config_.abuseWindowMs) {
    windowStartMs_ = nowMs;
    dropped_ = 0;
  }
  if (bucket.tokens < 1.0) {
    ++dropped_;
    return false;
  }
  bucket.tokens -= 1.0;
  return true;
}

bool PeerGuard::ShouldCutOff() const {
  return badPackets_ >= config_.maxBadPackets || dropped_ >= config_.maxDroppedPerWindow;
}

}  // namespace rooms
