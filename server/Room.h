#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "RoomDirectory.h"
#include "Transport.h"
#include "platform/net/wire/ClientMessages.h"

namespace rooms {

struct NetObject {
  std::uint32_t id = 0;
  std::int32_t owner = 0;
  std::string templateName;
  wr::wire::ObjectPose pose;
};

// A room member. A member whose connection dropped keeps its place for the room's player
// time-to-live (`peer` 0 then) before it counts as gone.
struct RoomMember {
  PeerId peer = 0;
  std::string nickname;
  wr::wire::Properties properties;
  std::int64_t leaveAtMs = 0;
  bool isActive() const { return peer != 0; }
};

// One room: members by actor number, the master client, properties and networked objects.
// It holds the state only; RoomService decides what is sent.
class Room {
 public:
  Room(std::string region, std::string name, const wr::wire::CreateRoom& options, std::uint8_t maxPeers);

  const std::string& region() const { return region_; }
  const std::string& name() const { return name_; }
  std::uint8_t maxPeers() const { return maxPeers_; }
  bool cleanupOnLeave() const { return options_.cleanupOnLeave; }
  std::uint32_t playerTtlMs() const { return options_.playerTtlMs; }
  std::uint32_t emptyRoomTtlMs() const { return options_.emptyRoomTtlMs; }
  bool IsMasterOnly(const std::string& message) const { return masterOnly_.contains(message); }
  bool IsSenderStamped(const std::string& message) const { return senderStamped_.contains(message); }

  bool isVisible = true;
  wr::wire::Properties properties;
  std::int32_t master = 0;
  std::int32_t scene = -1;
  std::int64_t emptySinceMs = 0;
  std::map<std::int32_t, RoomMember> members;
  std::map<std::uint32_t, NetObject> objects;

  bool IsFull() const { return members.size() >= maxPeers_; }
  bool IsEmpty() const { return members.empty(); }
  // The new member's actor number: 1 for the first, then counting up, never reused.
  std::int32_t Add(PeerId peer, std::string nickname, wr::wire::Properties properties);
  // Forgets the member; returns the new master's actor number when the master left.
  std::optional<std::int32_t> Remove(std::int32_t actor);
  // The member's connection dropped: its place is kept until `leaveAtMs`; returns the new
  // master's actor number when the master dropped.
  std::optional<std::int32_t> Deactivate(std::int32_t actor, std::int64_t leaveAtMs);
  std::vector<PeerId> ActivePeers(std::int32_t except = 0) const;
  // The same into a buffer the caller keeps, for the hot relay path.
  void CollectActivePeers(std::int32_t except, std::vector<PeerId>& out) const;
  int ObjectsOwnedBy(std::int32_t actor) const;
  std::vector<std::uint32_t> TakeObjectsOwnedBy(std::int32_t actor);
  std::uint32_t NextObjectId() { return nextObjectId_++; }
  RoomListing Listing(const std::string& address) const;

 private:
  std::optional<std::int32_t> HandOverFrom(std::int32_t actor);

  std::string region_;
  std::string name_;
  wr::wire::CreateRoom options_;
  std::uint8_t maxPeers_;
  std::set<std::string> masterOnly_;
  std::set<std::string> senderStamped_;
  std::set<std::string> lobbyKeys_;
  std::int32_t nextActor_ = 1;
  std::uint32_t nextObjectId_ = 1;
};

}  // namespace rooms
