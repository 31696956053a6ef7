/*
 * Keeps listings in an ordered map, where they stay until removed, with no expiry. It takes no
 * lock, so threads that share it need one around it.
 */
#include "InMemoryRoomDirectory.h"

#include <vector>

namespace rooms {

bool InMemoryRoomDirectory::Claim(const RoomListing& listing) {
  // Inserts only if the region and name are free; a taken name keeps its old listing and gives
  // false.
  return listings_.emplace(std::pair{listing.region, listing.name}, listing).second;
}

void InMemoryRoomDirectory::Publish(const RoomListing& listing) {
  listings_[{listing.region, listing.name}] = listing;
}

void InMemoryRoomDirectory::Remove(const std::string& region, const std::string& name) {
  listings_.erase({region, name});
}

std::optional<RoomListing> InMemoryRoomDirectory::Find(const std::string& region, const std::string& name) {
  auto it = listings_.find({region, name});
  if (it == listings_.end()) return std::nullopt;
  return it->second;
}

std::optional<RoomListing> InMemoryRoomDirectory::FindRandom(const std::string& region,
                                                             const RoomFilter& filter, std::mt19937& random) {
  std::vector<const RoomListing*> matches;
  // Keys sort by region first, and the empty name sorts before others, so the scan covers just
  // this region's run.
  for (auto it = listings_.lower_bound({region, ""}); it != listings_.end() && it->first.first == region;
       ++it)
    if (ListingMatches(it->second, filter)) matches.push_back(&it->second);
  if (matches.empty()) return std::nullopt;
  std::uniform_int_distribution<std::size_t> pick(0, matches.size() - 1);
  return *matches[pick(random)];
}

}  // namespace rooms
