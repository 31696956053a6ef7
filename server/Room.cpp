/*
 * Holds the state of one room and hands the caller what it must announce, such as a new master or
 * the ids of removed objects. Members sit in a map ordered by actor number, which decides who
 * becomes master next. A dropped member stays in the map with peer 0, so it still takes up a place
 * but receives nothing.
 */
#include "Room.h"

#include <utility>

namespace rooms {

Room::Room(std::string region, std::string name, const wr::wire::CreateRoom& options, std::uint8_t maxPeers)
    : isVisible(options.isVisible),
      properties(options.properties),
      region_(std::move(region)),
      name_(std::move(name)),
      options_(options),
      maxPeers_(maxPeers),
      masterOnly_(options.masterOnlyMessages.begin(), options.masterOnlyMessages.end()),
      senderStamped_(options.senderMessages.begin(), options.senderMessages.end()),
      lobbyKeys_(options.lobbyKeys.begin(), options.lobbyKeys.end()) {}

std::int32_t Room::Add(PeerId peer, std::string nickname, wr::wire::Properties props) {
  std::int32_t actor = nextActor_++;
  members[actor] = RoomMember{peer, std::move(nickname), std::move(props), 0};
  // Master is 0 in a new room and also when the remaining members are all disconnected, so whoever
  // joins then takes over.
  if (master == 0) master = actor;
  return actor;
}

std::optional<std::int32_t> Room::Remove(std::int32_t actor) {
  members.erase(actor);
  // The hand-over must follow the erase, or the leaver could be picked again.
  return HandOverFrom(actor);
}

std::optional<std::int32_t> Room::Deactivate(std::int32_t actor, std::int64_t leaveAtMs) {
  auto it = members.find(actor);
  if (it == members.end()) return std::nullopt;
  it->second.peer = 0;
  it->second.leaveAtMs = leaveAtMs;
  return HandOverFrom(actor);
}

// The lowest actor number still connected takes over from a master that went.
std::optional<std::int32_t> Room::HandOverFrom(std::int32_t actor) {
  if (actor != master) return std::nullopt;
  // Nullopt means the master is unchanged, while 0 means it went and nobody connected is left.
  // With members 1, 2 and 4, master 1 leaving and 2 disconnected, 4 takes over.
  master = 0;
  for (const auto& [number, member] : members)
    if (member.isActive()) {
      master = number;
      break;
    }
  return master;
}

std::vector<PeerId> Room::ActivePeers(std::int32_t except) const {
  std::vector<PeerId> peers;
  peers.reserve(members.size());
  CollectActivePeers(except, peers);
  return peers;
}

void Room::CollectActivePeers(std::int32_t except, std::vector<PeerId>& out) const {
  // Clearing keeps the buffer's capacity for the next call.
  out.clear();
  for (const auto& [actor, member] : members)
    if (actor != except && member.isActive()) out.push_back(member.peer);
}

int Room::ObjectsOwnedBy(std::int32_t actor) const {
  int count = 0;
  for (const auto& [id, object] : objects) count += object.owner == actor ? 1 : 0;
  return count;
}

std::vector<std::uint32_t> Room::TakeObjectsOwnedBy(std::int32_t actor) {
  std::vector<std::uint32_t> taken;
  for (auto it = objects.begin(); it != objects.end();) {
    if (it->second.owner == actor) {
      taken.push_back(it->first);
      it = objects.erase(it);
    } else {
      ++it;
    }
  }
  return taken;
}

RoomListing Room::Listing(const std::string& address) const {
  // The peer count includes disconnected members whose place is kept.
  RoomListing listing{region_,   name_, address, maxPeers_, static_cast<std::uint8_t>(members.size()),
                      isVisible, {}};
  for (const auto& [key, value] : properties)
    if (lobbyKeys_.contains(key)) listing.lobbyProperties[key] = value;
  return listing;
}

}  // namespace rooms
