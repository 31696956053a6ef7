/*
 * Adds signed changes per region under a mutex; an unknown region, or a sum below zero, reads as
 * 0.
 */
#include "PlayerCounts.h"

namespace rooms {

void PlayerCounts::Add(const std::string& region, int delta) {
  std::lock_guard lock(mutex_);
  byRegion_[region] += delta;
}

std::uint32_t PlayerCounts::In(const std::string& region) const {
  std::lock_guard lock(mutex_);
  auto it = byRegion_.find(region);
  return it == byRegion_.end() || it->second < 0 ? 0 : static_cast<std::uint32_t>(it->second);
}

}  // namespace rooms
