#pragma once
#include <cstdint>

#include "ServiceConfig.h"

namespace rooms {

// Per-peer rate limits and misbehaviour count. Requests over the rate are dropped; a peer
// that keeps sending bad packets, or keeps flooding, is to be cut off.
class PeerGuard {
 public:
  PeerGuard(const ServiceConfig& config, std::int64_t nowMs);

  bool AllowMessage(std::int64_t nowMs) { return Take(messages_, nowMs); }
  bool AllowState(std::int64_t nowMs) { return Take(states_, nowMs); }
  void CountBad() { ++badPackets_; }
  bool ShouldCutOff() const;

 private:
  struct Bucket {
    double tokens;
    double perSecond;
    std::int64_t lastMs;
  };
  bool Take(Bucket& bucket, std::int64_t nowMs);

  const ServiceConfig& config_;
  Bucket messages_;
  Bucket states_;
  int badPackets_ = 0;
  int dropped_ = 0;
  std::int64_t windowStartMs_;
};

}  // namespace rooms
