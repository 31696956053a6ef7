/*
 * Puts one mutex in front of another directory, held for the whole of each inner call. Results are
 * returned by value, so callers keep nothing that points into the guarded data.
 */
#include "LockedRoomDirectory.h"

namespace rooms {

bool LockedRoomDirectory::Claim(const RoomListing& listing) {
  std::lock_guard lock(mutex_);
  // The test and the insert happen under one lock, so two threads cannot both claim a name.
  return inner_.Claim(listing);
}

void LockedRoomDirectory::Publish(const RoomListing& listing) {
  std::lock_guard lock(mutex_);
  inner_.Publish(listing);
}

void LockedRoomDirectory::Remove(const std::string& region, const std::string& name) {
  std::lock_guard lock(mutex_);
  inner_.Remove(region, name);
}

std::optional<RoomListing> LockedRoomDirectory::Find(const std::string& region, const std::string& name) {
  std::lock_guard lock(mutex_);
  return inner_.Find(region, name);
}

std::optional<RoomListing> LockedRoomDirectory::FindRandom(const std::string& region,
                                                           const RoomFilter& filter, std::mt19937& random) {
  std::lock_guard lock(mutex_);
  return inner_.FindRandom(region, filter, random);
}

}  // namespace rooms
