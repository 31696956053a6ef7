#pragma once
#include <mutex>

#include "RoomDirectory.h"

namespace rooms {

// One directory shared by the hosts of a process, each on its own thread. Only matchmaking
// and joins reach it, never the relay.
class LockedRoomDirectory : public RoomDirectory {
 public:
  explicit LockedRoomDirectory(RoomDirectory& inner) : inner_(inner) {}

  bool Claim(const RoomListing& listing) override;
  void Publish(const RoomListing& listing) override;
  void Remove(const std::string& region, const std::string& name) override;
  std::optional<RoomListing> Find(const std::string& region, const std::string& name) override;
  std::optional<RoomListing> FindRandom(const std::string& region, const RoomFilter& filter,
                                        std::mt19937& random) override;

 private:
  RoomDirectory& inner_;
  std::mutex mutex_;
};

}  // namespace rooms
