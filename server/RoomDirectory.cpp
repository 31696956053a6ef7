/*
 * Decides whether a listed room suits a random join.
 */
#include "RoomDirectory.h"

namespace rooms {

bool ListingMatches(const RoomListing& listing, const RoomFilter& filter) {
  if (!listing.isVisible || listing.peerCount >= listing.maxPeers) return false;
  if (filter.expectedMaxPeers != 0 && filter.expectedMaxPeers != listing.maxPeers) return false;
  for (const auto& [key, value] : filter.expectedProperties) {
    // Only listed lobby properties are compared, so a filter on an unlisted key rejects the room.
    auto it = listing.lobbyProperties.find(key);
    if (it == listing.lobbyProperties.end() || it->second != value) return false;
  }
  return true;
}

}  // namespace rooms
