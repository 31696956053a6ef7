#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "platform/net/wire/WireValues.h"

namespace rooms {

// What matchmaking needs to know of a room, wherever in the cluster it lives.
struct RoomListing {
  std::string region;
  std::string name;
  std::string address;  // host:port of the process that holds the room
  std::uint8_t maxPeers = 0;
  std::uint8_t peerCount = 0;
  bool isVisible = true;
  wr::wire::Properties lobbyProperties;
};

struct RoomFilter {
  wr::wire::Properties expectedProperties;
  std::uint8_t expectedMaxPeers = 0;  // 0: any
};

// A random join may pick this room: visible, open, not full, and matching the filter.
bool ListingMatches(const RoomListing& listing, const RoomFilter& filter);

// The rooms of every process that shares it, by region and name.
class RoomDirectory {
 public:
  virtual ~RoomDirectory() = default;
  // Reserves a new room name; false when another room has it.
  virtual bool Claim(const RoomListing& listing) = 0;
  virtual void Publish(const RoomListing& listing) = 0;
  virtual void Remove(const std::string& region, const std::string& name) = 0;
  virtual std::optional<RoomListing> Find(const std::string& region, const std::string& name) = 0;
  virtual std::optional<RoomListing> FindRandom(const std::string& region, const RoomFilter& filter,
                                                std::mt19937& random) = 0;
};

}  // namespace rooms
