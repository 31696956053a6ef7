/*
 * Turns each peer's packets into changes of sessions and rooms, and sends the results to the peers
 * concerned. A packet passes the session's guard and Dispatch, which picks the Handle overload for
 * its message type; a Hello must come first. Sessions point at rooms owned by rooms_, and a room
 * with a connected member is not closed, so that pointer stays good while it is set. Leaving,
 * disconnecting and expiring places all end in Depart, which may destroy the room. Tick must be
 * called regularly, since it alone ends silent sessions, kept places and empty rooms whose time
 * has run out, and refreshes the listings.
 */
#include "RoomService.h"

#include <algorithm>
#include <array>
#include <variant>

#include "ServiceOptions.h"

namespace rooms {

namespace room_service {
// Must stay well below the time after which the directory lets a listing expire, or live rooms
// would drop out of matchmaking.
constexpr std::int64_t kListingRefreshMs = 20000;
constexpr int kNameAttempts = 8;

bool IsIntEqual(const wire::MessageArg& arg, std::int32_t value) {
  // An argument of another type yields null here and so counts as unequal, not as an error.
  const auto* number = std::get_if<std::int32_t>(&arg);
  return number && *number == value;
}
}  // namespace room_service

// ownPlayers_ is declared before players_, so it already exists when the reference is bound to it.
// Without shared counts, LobbyJoined and PlayerCount report this service's own peers only.
RoomService::RoomService(ServiceConfig config, Transport& transport, RoomDirectory& directory, ServiceLog log,
                         ServiceLinks links)
    : config_(std::move(config)),
      transport_(transport),
      directory_(directory),
      log_(std::move(log)),
      players_(links.players ? *links.players : ownPlayers_),
      gameHosts_(links.gameHosts),
      random_(std::random_device{}()) {}

RoomService::~RoomService() {
  // Takes the listings out at shutdown, so that no peer is sent to a process that has stopped.
  for (auto& [key, room] : rooms_) directory_.Remove(key.first, key.second);
}

void RoomService::Log(const std::string& line) const {
  if (log_) log_(line);
}

template <class Message>
void RoomService::Send(PeerId peer, const Message& message) {
  std::array<PeerId, 1> one{peer};
  SendTo(one, message);
}

template <class Message>
void RoomService::SendTo(std::span<const PeerId> peers, const Message& message, wire::Channel channel) {
  if (peers.empty()) return;
  // The message is encoded once, however many peers receive it.
  std::vector<std::uint8_t> bytes = wire::Encode(message);
  transport_.Send(peers, channel, bytes);
}

void RoomService::OnConnect(PeerId peer, std::string address, std::int64_t nowMs) {
  sessions_.try_emplace(peer, peer, std::move(address), config_, nowMs);
}

void RoomService::OnPacket(PeerId peer, std::span<const std::uint8_t> bytes, std::int64_t nowMs) {
  auto it = sessions_.find(peer);
  // A refused peer may still have packets on their way; they are ignored while its connection
  // closes.
  if (it == sessions_.end() || it->second.isClosing) return;
  Session& s = it->second;
  std::optional<wire::ClientMessage> message = wire::DecodeClientMessage(bytes);
  if (!message) {
    Misbehaved(s);
  } else {
    bool isState = std::holds_alternative<wire::ObjectState>(*message);
    // Pose updates and all other messages are admitted by separate checks, Hello counting among
    // the others. A packet over the rate is dropped and counted without being handled.
    if (isState ? s.guard.AllowState(nowMs) : s.guard.AllowMessage(nowMs))
      Dispatch(s, *message, nowMs);
    else
      ++counters_.droppedPackets;
  }
  // Checked after handling, so a bad message found by a handler counts at once. CutOff erases the
  // session, so s must not be used after this.
  if (s.guard.ShouldCutOff()) CutOff(peer, "too many bad or excess packets", nowMs);
}

void RoomService::Dispatch(Session& s, const wire::ClientMessage& message, std::int64_t nowMs) {
  // Nothing but the greeting is accepted before it, and it is accepted once.
  if (s.isWelcomed == std::holds_alternative<wire::Hello>(message)) {
    Misbehaved(s);
    return;
  }
  std::visit([&](const auto& m) { Handle(s, m, nowMs); }, message);
}

void RoomService::OnDisconnect(PeerId peer, std::int64_t nowMs) {
  auto it = sessions_.find(peer);
  if (it == sessions_.end()) return;
  // The room is left before the session is erased, because the member's actor number and room are
  // known only from the session.
  LeaveCurrentRoom(it->second, true, nowMs);
  // Balances the count added by the Hello handler; a peer that was never welcomed was never
  // counted.
  if (it->second.isWelcomed) players_.Add(it->second.region, -1);
  sessions_.erase(it);
}

void RoomService::Misbehaved(Session& s) {
  ++counters_.droppedPackets;
  s.guard.CountBad();
}

void RoomService::CutOff(PeerId peer, std::string_view reason, std::int64_t nowMs) {
  auto it = sessions_.find(peer);
  if (it == sessions_.end()) return;
  ++counters_.cutOffPeers;
  Log("cut off peer " + std::to_string(peer) + " (" + it->second.address + "): " + std::string(reason) +
      "; " + std::to_string(counters_.droppedPackets) + " packets dropped so far");
  // The session goes first, so a later OnDisconnect for the same peer finds nothing and returns.
  // The log line above needs the address and must therefore come before this.
  OnDisconnect(peer, nowMs);
  transport_.Drop(peer);
}

void RoomService::Refuse(Session& s, wire::ErrorCode code, const std::string& reason) {
  Log("refused peer " + std::to_string(s.id) + " (" + s.address + "): " + reason);
  Send(s.id, wire::Refused{code, reason});
  // Makes OnPacket ignore further packets and keeps Tick from cutting the peer off for a missing
  // greeting. The session itself remains until OnDisconnect.
  s.isClosing = true;
  transport_.Close(s.id);
}

void RoomService::Fail(Session& s, wire::Operation operation, wire::ErrorCode code,
                       const std::string& reason) {
  Send(s.id, wire::OperationFailed{operation, code, reason});
}

void RoomService::Handle(Session& s, const wire::Hello& m, std::int64_t) {
  if (m.appId != config_.appId)
    return Refuse(s, wire::ErrorCode::WrongApplication, "this service serves " + config_.appId);
  if (m.version != config_.appVersion)
    return Refuse(
        s, wire::ErrorCode::VersionMismatch,
        "version " + m.version + " is not served here; please update to version " + config_.appVersion);
  if (std::find(config_.regions.begin(), config_.regions.end(), m.region) == config_.regions.end())
    return Refuse(s, wire::ErrorCode::UnknownRegion, "region " + m.region + " is not served here");
  // Reached only when application, version and region all fit, so a refused peer has no region and
  // is not counted as a player.
  s.isWelcomed = true;
  s.region = m.region;
  players_.Add(s.region, 1);
  Log("connect peer " + std::to_string(s.id) + " from " + s.address + " region " + s.region);
  Send(s.id, wire::Welcome{s.region});
}

void RoomService::Handle(Session& s, const wire::SetNickname& m, std::int64_t) {
  s.nickname = m.nickname;
  if (!s.room) return;
  // While s.room is set, s.actor is a key of its members, so the subscript finds the entry and
  // does not create one.
  RoomMember& member = s.room->members[s.actor];
  member.nickname = s.nickname;
  SendTo(s.room->ActivePeers(s.actor), wire::PeerUpdated{s.actor, member.nickname, member.properties});
}

void RoomService::Handle(Session& s, const wire::SetPlayerProperties& m, std::int64_t) {
  // The merge is made on a copy, so a request that would exceed the limit changes nothing. New
  // keys are added and existing ones overwritten: {a:1, b:2} with {b:3} gives {a:1, b:3}.
  wire::Properties merged = s.properties;
  for (const auto& [key, value] : m.properties) merged[key] = value;
  if (merged.size() > wire::kMaxProperties) return Misbehaved(s);
  s.properties = std::move(merged);
  if (!s.room) return;
  RoomMember& member = s.room->members[s.actor];
  member.properties = s.properties;
  SendTo(s.room->ActivePeers(s.actor), wire::PeerUpdated{s.actor, member.nickname, member.properties});
}

void RoomService::Handle(Session& s, const wire::JoinLobby&, std::int64_t) {
  Send(s.id, wire::LobbyJoined{players_.In(s.region)});
}

void RoomService::Handle(Session& s, const wire::CountPlayers&, std::int64_t) {
  Send(s.id, wire::PlayerCount{players_.In(s.region)});
}

void RoomService::Handle(Session& s, const wire::CreateRoom& m, std::int64_t) {
  if (s.room)
    return Fail(s, wire::Operation::CreateRoom, wire::ErrorCode::AlreadyInRoom, "already in a room");
  // With game hosts the creator is sent away before the local limits are looked at, as the room
  // will not live here.
  if (gameHosts_ && !gameHosts_->empty())
    return SendOn(s, gameHosts_->Next(), m.name, wire::Operation::CreateRoom);
  if (rooms_.size() >= static_cast<std::size_t>(config_.maxRooms))
    return Fail(s, wire::Operation::CreateRoom, wire::ErrorCode::RoomLimitReached,
                "no room left on this service");
  // Zero asks for the largest size allowed. With a limit of 16, a request for 0 gives 16 and one
  // for 20 fails.
  int maxPeers = m.maxPeers == 0 ? config_.maxPeersPerRoom : m.maxPeers;
  if (maxPeers > config_.maxPeersPerRoom)
    return Fail(s, wire::Operation::CreateRoom, wire::ErrorCode::InvalidRequest,
                "at most " + std::to_string(config_.maxPeersPerRoom) + " peers per room");
  std::string name = m.name.empty() ? PickRoomName(s.region) : m.name;
  auto room = std::make_unique<Room>(s.region, name, m, static_cast<std::uint8_t>(maxPeers));
  // Claim, not the search in PickRoomName, is what reserves the name, as another process may take
  // it in between. An empty name means that no free one was found, and it is never claimed. On
  // failure the new room is simply discarded, not having entered rooms_ yet.
  if (name.empty() || !directory_.Claim(room->Listing(config_.address)))
    return Fail(s, wire::Operation::CreateRoom, wire::ErrorCode::RoomNameTaken, "a room of that name exists");
  // The reference is taken before the move empties the pointer; the room itself does not move.
  Room& created = *room;
  rooms_[{s.region, name}] = std::move(room);
  Log("room created " + s.region + "/" + name + " by peer " + std::to_string(s.id) + " for " +
      std::to_string(maxPeers) + " peers");
  // The claimed listing had no peers; joining publishes it again with one.
  JoinLocal(s, created, true);
}

void RoomService::Handle(Session& s, const wire::JoinRoom& m, std::int64_t) {
  if (s.room) return Fail(s, wire::Operation::JoinRoom, wire::ErrorCode::AlreadyInRoom, "already in a room");
  auto local = rooms_.find({s.region, m.name});
  if (local != rooms_.end()) {
    // Places kept for disconnected members count too, so a room can be full with fewer peers
    // connected.
    if (local->second->IsFull())
      return Fail(s, wire::Operation::JoinRoom, wire::ErrorCode::RoomFull, "room is full");
    return JoinLocal(s, *local->second, false);
  }
  std::optional<RoomListing> listing = directory_.Find(s.region, m.name);
  // A listing that names this process while rooms_ lacks the room is out of date. Following it
  // would only send the peer back here.
  if (!listing || listing->address == config_.address)
    return Fail(s, wire::Operation::JoinRoom, wire::ErrorCode::RoomNotFound, "room not found");
  JoinListed(s, *listing, wire::Operation::JoinRoom);
}

void RoomService::Handle(Session& s, const wire::JoinRandomRoom& m, std::int64_t) {
  if (s.room)
    return Fail(s, wire::Operation::JoinRandomRoom, wire::ErrorCode::AlreadyInRoom, "already in a room");
  std::optional<RoomListing> listing =
      directory_.FindRandom(s.region, RoomFilter{m.expectedProperties, m.expectedMaxPeers}, random_);
  if (!listing)
    return Fail(s, wire::Operation::JoinRandomRoom, wire::ErrorCode::NoMatchFound, "no room matches");
  JoinListed(s, *listing, wire::Operation::JoinRandomRoom);
}

// A listed room is joined here when this process holds it, else the peer is sent to its holder.
void RoomService::JoinListed(Session& s, const RoomListing& listing, wire::Operation operation) {
  if (listing.address != config_.address) return SendOn(s, listing.address, listing.name, operation);
  auto local = rooms_.find({s.region, listing.name});
  // The directory's answer may lag behind, so both the room's existence and its free place are
  // checked again on the room itself.
  if (local == rooms_.end()) return Fail(s, operation, wire::ErrorCode::RoomNotFound, "room not found");
  if (local->second->IsFull()) return Fail(s, operation, wire::ErrorCode::RoomFull, "room is full");
  JoinLocal(s, *local->second, false);
}

// The peer is to repeat its request at `address`, the host:port of another host.
void RoomService::SendOn(Session& s, const std::string& address, const std::string& roomName,
                         wire::Operation operation) {
  std::optional<HostPort> to = ParseHostPort(address);
  if (!to) return Fail(s, operation, wire::ErrorCode::RoomNotFound, "room not found");
  Send(s.id, wire::Redirect{to->host, to->port, roomName});
}

void RoomService::Handle(Session& s, const wire::LeaveRoom&, std::int64_t nowMs) {
  if (!s.room) return Fail(s, wire::Operation::LeaveRoom, wire::ErrorCode::NotInRoom, "not in a room");
  LeaveCurrentRoom(s, false, nowMs);
  Send(s.id, wire::LeftRoom{});
}

void RoomService::Handle(Session& s, const wire::SetRoomVisible& m, std::int64_t) {
  if (!s.room) return Fail(s, wire::Operation::SetRoomVisible, wire::ErrorCode::NotInRoom, "not in a room");
  if (s.room->master != s.actor)
    return Fail(s, wire::Operation::SetRoomVisible, wire::ErrorCode::NotMaster, "only the master client may");
  s.room->isVisible = m.isVisible;
  SendTo(s.room->ActivePeers(), wire::RoomVisibility{m.isVisible});
  // Published at once, so random joins need not wait for the next refresh to see the change.
  Publish(*s.room);
}

void RoomService::Handle(Session& s, const wire::SendMessage& m, std::int64_t) {
  if (!s.room) return;  // a message racing the sender's own leave
  // A message that names its sender must name the real one; one reserved for the master
  // must come from it. Either kind of forgery is dropped and counted.
  bool forgedSender =
      s.room->IsSenderStamped(m.name) && (m.args.empty() || !room_service::IsIntEqual(m.args[0], s.actor));
  bool forgedMaster = s.room->IsMasterOnly(m.name) && s.room->master != s.actor;
  if (forgedSender || forgedMaster) return Misbehaved(s);
  SendTo(s.room->ActivePeers(s.actor), wire::MessageRelay{s.actor, m.name, m.args});
}

void RoomService::Handle(Session& s, const wire::CreateObject& m, std::int64_t) {
  if (!s.room) return Fail(s, wire::Operation::CreateObject, wire::ErrorCode::NotInRoom, "not in a room");
  Room& room = *s.room;
  if (room.ObjectsOwnedBy(s.actor) >= config_.maxObjectsPerPeer ||
      room.objects.size() >= static_cast<std::size_t>(config_.maxObjectsPerRoom))
    return Fail(s, wire::Operation::CreateObject, wire::ErrorCode::ObjectLimitReached, "too many objects");
  NetObject object{room.NextObjectId(), s.actor, m.templateName, m.pose};
  // Stored before it is announced, and kept with its latest pose, so that JoinLocal can describe
  // it to later joiners.
  room.objects[object.id] = object;
  // The creator is among the recipients, which is how it learns the id given to its object.
  SendTo(room.ActivePeers(), wire::ObjectCreated{object.id, object.owner, object.templateName, object.pose});
}

void RoomService::Handle(Session& s, const wire::DestroyObject& m, std::int64_t) {
  if (!s.room) return Fail(s, wire::Operation::DestroyObject, wire::ErrorCode::NotInRoom, "not in a room");
  auto it = s.room->objects.find(m.objectId);
  if (it == s.room->objects.end()) return;  // already gone
  // Objects that outlive their owner keep its actor number, which is not given out again, so only
  // the master can destroy those.
  if (it->second.owner != s.actor && s.room->master != s.actor)
    return Fail(s, wire::Operation::DestroyObject, wire::ErrorCode::NotOwner,
                "only the owner or the master client may");
  s.room->objects.erase(it);
  SendTo(s.room->ActivePeers(), wire::ObjectDestroyed{m.objectId});
}

void RoomService::Handle(Session& s, const wire::ObjectState& m, std::int64_t) {
  if (!s.room) return;
  auto it = s.room->objects.find(m.objectId);
  if (it == s.room->objects.end()) return;  // destroyed while the update was on its way
  // Unlike destroying, moving an object is reserved for its owner; even the master is turned down.
  if (it->second.owner != s.actor) return Misbehaved(s);
  it->second.pose = m.pose;
  s.room->CollectActivePeers(s.actor, recipients_);
  // Poses may be lost on the way, as the next update replaces them; other messages use the
  // reliable default.
  SendTo(recipients_, wire::ObjectStateRelay{s.actor, m.objectId, m.pose}, wire::Channel::Unreliable);
}

void RoomService::Handle(Session& s, const wire::LoadScene& m, std::int64_t) {
  if (!s.room) return Fail(s, wire::Operation::LoadScene, wire::ErrorCode::NotInRoom, "not in a room");
  if (s.room->master != s.actor)
    return Fail(s, wire::Operation::LoadScene, wire::ErrorCode::NotMaster, "only the master client may");
  // Remembered for later joiners, who receive it in RoomJoined.
  s.room->scene = m.scene;
  SendTo(s.room->ActivePeers(), wire::SceneLoad{m.scene});
}

// The joiner learns the room as it stands (peers, then objects, then the room itself); the
// others learn of the joiner.
void RoomService::JoinLocal(Session& s, Room& room, bool wasCreated) {
  // Runs before Add, so the joiner is not listed to itself. Disconnected members are included, as
  // the others have not been told that they left. The final false marks peers already present; the
  // true sent to the others below marks a newcomer.
  for (const auto& [actor, member] : room.members)
    Send(s.id, wire::PeerInfo{actor, member.nickname, member.properties, false});
  for (const auto& [id, object] : room.objects)
    Send(s.id, wire::ObjectCreated{id, object.owner, object.templateName, object.pose});
  // Add may make the joiner master, so RoomJoined can be built only after it.
  s.actor = room.Add(s.id, s.nickname, s.properties);
  s.room = &room;
  room.emptySinceMs = 0;
  Send(s.id, wire::RoomJoined{room.name(), s.actor, room.master, room.maxPeers(), room.isVisible, wasCreated,
                              room.properties, room.scene});
  SendTo(room.ActivePeers(s.actor), wire::PeerInfo{s.actor, s.nickname, s.properties, true});
  Publish(room);
}

void RoomService::LeaveCurrentRoom(Session& s, bool disconnected, std::int64_t nowMs) {
  if (!s.room) return;
  Room& room = *s.room;
  std::int32_t actor = s.actor;
  // Cleared before Depart, which may destroy the room and would leave the session with a dangling
  // pointer.
  s.room = nullptr;
  s.actor = 0;
  if (disconnected && room.playerTtlMs() > 0) {
    // The place is kept for the time-to-live; the others see the peer leave when it ends.
    if (auto master = room.Deactivate(actor, nowMs + room.playerTtlMs()); master && *master != 0)
      SendTo(room.ActivePeers(), wire::MasterChanged{*master});
    // The listing is not published here, because the kept member still counts and nothing in it
    // has changed.
    return;
  }
  Depart(room, actor, nowMs);
}

void RoomService::Depart(Room& room, std::int32_t actor, std::int64_t nowMs) {
  // Removing first keeps the leaver out of the list of recipients. For a member whose kept time
  // ran out there is no new master to report, as Deactivate already handed the role over.
  std::optional<std::int32_t> master = room.Remove(actor);
  std::vector<PeerId> peers = room.ActivePeers();
  if (room.cleanupOnLeave())
    for (std::uint32_t id : room.TakeObjectsOwnedBy(actor)) SendTo(peers, wire::ObjectDestroyed{id});
  SendTo(peers, wire::PeerLeft{actor});
  if (master && *master != 0) SendTo(peers, wire::MasterChanged{*master});
  if (room.IsEmpty()) {
    // CloseRoom destroys the room, so nothing may touch it afterwards; publishing it would also
    // list a room that is gone.
    if (room.emptyRoomTtlMs() == 0) return CloseRoom(room);
    // An empty room with a time-to-live stays listed with no peers and can be joined until Tick
    // closes it.
    room.emptySinceMs = nowMs;
  }
  Publish(room);
}

void RoomService::CloseRoom(Room& room) {
  Log("room closed " + room.region() + "/" + room.name());
  // The listing goes first, while the room can still supply its region and name.
  directory_.Remove(room.region(), room.name());
  rooms_.erase({room.region(), room.name()});
}

void RoomService::Publish(const Room& room) { directory_.Publish(room.Listing(config_.address)); }

std::string RoomService::PickRoomName(const std::string& region) {
  static constexpr char kDigits[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
  // The array holds 34 characters and a terminating zero, so its size is 35 and the last valid
  // index is 33; the distribution includes both ends.
  std::uniform_int_distribution<std::size_t> digit(0, sizeof(kDigits) - 2);
  for (int attempt = 0; attempt < room_service::kNameAttempts; ++attempt) {
    std::string name = "room-";
    for (int i = 0; i < 10; ++i) name += kDigits[digit(random_)];
    // Checks the local rooms and the shared directory, but reserves nothing.
    if (!rooms_.contains({region, name}) && !directory_.Find(region, name)) return name;
  }
  // After eight taken names the empty string tells the caller to give up.
  return {};
}

void RoomService::Tick(std::int64_t nowMs) {
  // Ids are collected first because CutOff erases from sessions_, which would invalidate the
  // loop's iterator.
  std::vector<PeerId> silent;
  for (const auto& [id, s] : sessions_)
    if (!s.isWelcomed && !s.isClosing && nowMs - s.connectedMs > config_.helloTimeoutMs) silent.push_back(id);
  for (PeerId id : silent) CutOff(id, "no greeting", nowMs);

  // Keys are kept instead of pointers, and each room is looked up again, because Depart can close
  // a room and erase it from rooms_.
  std::vector<std::pair<RoomKey, std::int32_t>> gone;
  for (const auto& [key, room] : rooms_)
    for (const auto& [actor, member] : room->members)
      if (!member.isActive() && member.leaveAtMs <= nowMs) gone.emplace_back(key, actor);
  for (const auto& [key, actor] : gone)
    if (auto it = rooms_.find(key); it != rooms_.end()) Depart(*it->second, actor, nowMs);

  std::vector<Room*> expired;
  // Rooms with a time-to-live of 0 were closed in Depart already. One with 5000 that emptied at
  // 10000 closes at the first Tick from 15000 on.
  for (auto& [key, room] : rooms_)
    if (room->IsEmpty() && nowMs - room->emptySinceMs >= room->emptyRoomTtlMs())
      expired.push_back(room.get());
  for (Room* room : expired) CloseRoom(*room);

  // Comes last, so rooms closed in this Tick are not published again.
  if (nowMs - lastRefreshMs_ >= room_service::kListingRefreshMs) {
    lastRefreshMs_ = nowMs;
    for (const auto& [key, room] : rooms_) Publish(*room);
  }
}

}  // namespace rooms
