/*
 * Declares a directory that holds its listings in this process's memory and hands them out as
 * copies, so a caller's result stays valid after a later Publish or Remove.
 */
#pragma once
#include <map>
#include <utility>

#include "RoomDirectory.h"

namespace rooms {

// The directory of a process that serves alone.
class InMemoryRoomDirectory : public RoomDirectory {
 public:
  bool Claim(const RoomListing& listing) override;
  void Publish(const RoomListing& listing) override;
  void Remove(const std::string& region, const std::string& name) override;
  std::optional<RoomListing> Find(const std::string& region, const std::string& name) override;
  std::optional<RoomListing> FindRandom(const std::string& region, const RoomFilter& filter,
                                        std::mt19937& random) override;

 private:
  // Keyed by region, then name; the same name may exist in two regions.
  std::map<std::pair<std::string, std::string>, RoomListing> listings_;
};

}  // namespace rooms
