/*
 * Holds one ENet connection to a room service and mirrors the room it reports. Send encodes
 * requests and hands them to ENet; Service polls ENet and passes each decoded message to the
 * Handle overload for its type, which updates the mirror before it calls back through events. A
 * connection goes from Connecting through Greeting, when Hello is sent, to Connected on Welcome.
 * Peers and objects of a room being joined gather in joining_ until RoomJoined turns them into
 * room_. A redirect reconnects to another host and repeats the join there, with redirect_ set
 * until it succeeds or fails.
 */
#include "platform/net/RoomClient.h"

#include <enet/enet.h>

#include <variant>

#include "platform/net/wire/MessageCodec.h"

namespace wr {

namespace room_client {
// ENet's own timeouts, shortened so a dead service is noticed within seconds.
constexpr enet_uint32 kTimeoutMinimumMs = 2000;
constexpr enet_uint32 kTimeoutMaximumMs = 5000;

bool InitializeEnetOnce() {
  static const bool ok = enet_initialize() == 0;
  return ok;
}
}  // namespace room_client

std::string_view DisconnectCauseName(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::ClientDisconnect:
      return "DisconnectByClientLogic";
    case DisconnectCause::ConnectFailed:
      return "ExceptionOnConnect";
    case DisconnectCause::ServerDisconnect:
      return "DisconnectByServerLogic";
    case DisconnectCause::Refused:
      return "InvalidVersion";
  }
  return "Unknown";
}

RoomClient::RoomClient() { room_client::InitializeEnetOnce(); }

// The peer lives in the host's memory, so it is closed before the host is destroyed.
RoomClient::~RoomClient() {
  CloseConnection();
  if (host_) enet_host_destroy(host_);
}

bool RoomClient::Connect(const std::string& host, std::uint16_t port, const std::string& region) {
  if (!host_) host_ = enet_host_create(nullptr, 1, wire::kChannelCount, 0, 0);
  if (!host_) return false;
  // The host has a single peer slot, so the old connection must free it before enet_host_connect
  // can use it. If a later step fails, the client stays disconnected and Connect itself calls no
  // callback. redirect_ is left alone, as Handle(Redirect) sets it before calling.
  CloseConnection();
  ENetAddress address{};
  if (enet_address_set_host(&address, host.c_str()) != 0) return false;
  address.port = port;
  peer_ = enet_host_connect(host_, &address, wire::kChannelCount, 0);
  if (!peer_) return false;
  enet_peer_timeout(peer_, 0, room_client::kTimeoutMinimumMs, room_client::kTimeoutMaximumMs);
  state_ = State::Connecting;
  region_ = region;
  // A refusal left from an earlier connection would be taken as the cause when this one is lost.
  refusal_.clear();
  return true;
}

void RoomClient::Disconnect() {
  if (state_ == State::Disconnected) return;
  // Dropped first, or OnConnectionLost would report the pending join as failed.
  redirect_.reset();
  CloseConnection();
  OnConnectionLost(DisconnectCause::ClientDisconnect);
}

void RoomClient::CloseConnection() {
  // This call raises no disconnect event, so a caller that wants the loss reported does it itself,
  // as Disconnect does.
  if (peer_) enet_peer_disconnect_now(peer_, 0);
  peer_ = nullptr;
  state_ = State::Disconnected;
  room_.reset();
  joining_ = {};
}

// State is cleared before the callbacks, so they see no room. A redirected join reports its
// failure first, then the disconnect follows.
void RoomClient::OnConnectionLost(DisconnectCause cause) {
  peer_ = nullptr;
  state_ = State::Disconnected;
  room_.reset();
  joining_ = {};
  if (redirect_)
    ReportJoinFailure(redirect_->operation, wire::ErrorCode::NotConnected,
                      "the room's service is unreachable");
  if (events.disconnected) events.disconnected(cause, refusal_);
}

void RoomClient::Service() {
  if (!host_) return;
  ENetEvent event;
  while (host_ && enet_host_service(host_, &event, 0) > 0) {
    if (event.peer != peer_) {  // a connection already given up
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      continue;
    }
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT:
        // Has to change before Send, which drops everything while Connecting.
        state_ = State::Greeting;
        Send(wire::Hello{appId, appVersion, region_});
        break;
      case ENET_EVENT_TYPE_RECEIVE:
        OnReceive({event.packet->data, event.packet->dataLength});
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT: {
        // A stored refusal wins; otherwise a peer that never got through is a failed connect. A
        // loss while Greeting already counts as ServerDisconnect.
        DisconnectCause cause = !refusal_.empty()             ? DisconnectCause::Refused
                                : state_ == State::Connecting ? DisconnectCause::ConnectFailed
                                                              : DisconnectCause::ServerDisconnect;
        OnConnectionLost(cause);
        break;
      }
      case ENET_EVENT_TYPE_NONE:
        break;
    }
  }
}

template <class Message>
void RoomClient::Send(const Message& message, wire::Channel channel) {
  // Nothing is kept for later: a message without a usable peer is dropped.
  if (!peer_ || state_ == State::Connecting) return;
  std::vector<std::uint8_t> bytes = wire::Encode(message);
  bool reliable = channel == wire::Channel::Reliable;
  ENetPacket* packet =
      enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  // ENet takes the packet over only when sending succeeds.
  if (packet && enet_peer_send(peer_, static_cast<enet_uint8>(channel), packet) != 0)
    enet_packet_destroy(packet);
}

void RoomClient::OnReceive(std::span<const std::uint8_t> bytes) {
  std::optional<wire::ServerMessage> message = wire::DecodeServerMessage(bytes);
  if (!message) return;  // nothing from a newer or broken service is acted on
  std::visit([this](const auto& m) { Handle(m); }, *message);
}

void RoomClient::JoinLobby() { Send(wire::JoinLobby{}); }
void RoomClient::CountPlayers() { Send(wire::CountPlayers{}); }

void RoomClient::SetNickname(const std::string& nickname) {
  nickname_ = nickname.substr(0, wire::kMaxNicknameLength);
  if (room_) room_->peers[room_->localActor].nickname = nickname_;
  Send(wire::SetNickname{nickname_});
}

void RoomClient::SetPlayerProperties(const wire::Properties& properties) {
  // Merged here, but only the changes are sent: after a call with a and one with b, both are
  // stored and the second sends just b.
  for (const auto& [key, value] : properties) playerProperties_[key] = value;
  if (room_) room_->peers[room_->localActor].properties = playerProperties_;
  Send(wire::SetPlayerProperties{properties});
}

// A way into a room asked for while not connected fails at once, as the service would.
bool RoomClient::StartJoin(wire::Operation operation) {
  // Handle(Redirect) reads this to know which request it continues.
  lastJoin_ = operation;
  if (isConnected()) return true;
  ReportJoinFailure(operation, wire::ErrorCode::NotConnected, "not connected to the service");
  return false;
}

void RoomClient::CreateRoom(const std::string& name, const RoomOptions& o) {
  if (!StartJoin(wire::Operation::CreateRoom)) return;
  // Kept whole because a redirect sends it again. The values must follow the field order of
  // wire::CreateRoom.
  lastCreate_ = wire::CreateRoom{name,          o.maxPeers,      o.isVisible,          o.cleanupOnLeave,
                                 o.properties,  o.lobbyKeys,     o.masterOnlyMessages, o.senderMessages,
                                 o.playerTtlMs, o.emptyRoomTtlMs};
  Send(lastCreate_);
}

void RoomClient::JoinRoom(const std::string& name) {
  if (!StartJoin(wire::Operation::JoinRoom)) return;
  Send(wire::JoinRoom{name});
}

void RoomClient::JoinRandomRoom(const wire::Properties& expectedProperties, std::uint8_t expectedMaxPeers) {
  if (!StartJoin(wire::Operation::JoinRandomRoom)) return;
  Send(wire::JoinRandomRoom{expectedProperties, expectedMaxPeers});
}

// room_ stays as it is until LeftRoom arrives.
void RoomClient::LeaveRoom() { Send(wire::LeaveRoom{}); }
void RoomClient::SetRoomVisible(bool isVisible) { Send(wire::SetRoomVisible{isVisible}); }

// The pointer holds until that peer leaves or room_ is replaced or reset.
const RoomPeer* RoomClient::FindPeer(std::int32_t actor) const {
  if (!room_) return nullptr;
  auto it = room_->peers.find(actor);
  return it == room_->peers.end() ? nullptr : &it->second;
}

std::uint64_t RoomClient::bytesSent() const { return host_ ? host_->totalSentData : 0; }

std::uint64_t RoomClient::bytesReceived() const { return host_ ? host_->totalReceivedData : 0; }

void RoomClient::SendMessage(const std::string& name, wire::MessageArgs args, MessageTarget target) {
  if (!room_) return;
  // args is copied because the local callback still needs it. Sending first puts this message
  // ahead of any the callback sends.
  Send(wire::SendMessage{name, args});
  if (target == MessageTarget::All && events.message)
    events.message(ReceivedMessage{room_->localActor, name, std::move(args)});
}

// Nothing is added here; the object appears when ObjectCreated brings its id.
void RoomClient::CreateObject(const std::string& templateName, const wire::ObjectPose& pose) {
  Send(wire::CreateObject{templateName, pose});
}

void RoomClient::DestroyObject(std::uint32_t objectId) { Send(wire::DestroyObject{objectId}); }

void RoomClient::SendState(std::uint32_t objectId, const wire::ObjectPose& pose) {
  Send(wire::ObjectState{objectId, pose}, wire::Channel::Unreliable);
}

void RoomClient::LoadSceneForRoom(std::int32_t scene) { Send(wire::LoadScene{scene}); }

void RoomClient::Handle(const wire::Welcome&) {
  state_ = State::Connected;
  if (!redirect_) {
    if (events.connected) events.connected();
    return;
  }
  // Sent here by another host: this peer is the same player, so it says so again, then asks
  // again for what was redirected (a room to create, or the room to join).
  if (!nickname_.empty()) Send(wire::SetNickname{nickname_});
  if (!playerProperties_.empty()) Send(wire::SetPlayerProperties{playerProperties_});
  // A random join is repeated as JoinRoom too, since the redirect names the room. redirect_ stays
  // set so the outcome can be matched to the first request.
  if (redirect_->operation == wire::Operation::CreateRoom)
    Send(lastCreate_);
  else
    Send(wire::JoinRoom{redirect_->roomName});
}

void RoomClient::Handle(const wire::Refused& m) {
  // Must not end up empty: Service tells a refusal from other losses by this text when the
  // disconnect event follows.
  refusal_ = m.reason.empty() ? std::string(wire::ErrorName(m.code)) : m.reason;
}

void RoomClient::Handle(const wire::OperationFailed& m) { ReportJoinFailure(m.operation, m.code, m.reason); }

void RoomClient::ReportJoinFailure(wire::Operation operation, wire::ErrorCode code,
                                   const std::string& reason) {
  // A redirected random join is repeated as JoinRoom, but its caller waits for joinRandomFailed,
  // so the first operation is put back. Clearing redirect_ before the callback lets that callback
  // start a new join.
  if (redirect_) {
    operation = redirect_->operation;
    redirect_.reset();
  }
  // A partly received snapshot must not leak into the next room.
  joining_ = {};
  auto report = [&](const auto& callback) {
    if (callback) callback(code, reason);
  };
  switch (operation) {
    case wire::Operation::CreateRoom:
      return report(events.createRoomFailed);
    case wire::Operation::JoinRoom:
      return report(events.joinRoomFailed);
    case wire::Operation::JoinRandomRoom:
      return report(events.joinRandomFailed);
    default:
      if (events.operationFailed) events.operationFailed(operation, code, reason);
  }
}

void RoomClient::Handle(const wire::LobbyJoined& m) {
  playersInRegion_ = m.playersInRegion;
  if (events.lobbyJoined) events.lobbyJoined(m.playersInRegion);
}

void RoomClient::Handle(const wire::PlayerCount& m) {
  playersInRegion_ = m.playersInRegion;
  if (events.playerCount) events.playerCount(m.playersInRegion);
}

void RoomClient::Handle(const wire::PeerInfo& m) {
  RoomPeer peer{m.actor, m.nickname, m.properties};
  // A peer that is not new belongs to the snapshot of the room being joined, so no peerEntered is
  // raised.
  if (!m.isNew) {
    joining_.peers[m.actor] = std::move(peer);
    return;
  }
  if (!room_) return;
  room_->peers[m.actor] = peer;
  if (events.peerEntered) events.peerEntered(peer);
}

void RoomClient::Handle(const wire::RoomJoined& m) {
  RoomState joined = std::move(joining_);
  joining_ = {};
  redirect_.reset();
  joined.name = m.name;
  joined.localActor = m.actor;
  joined.master = m.master;
  joined.maxPeers = m.maxPeers;
  joined.isVisible = m.isVisible;
  joined.properties = m.properties;
  // Our own entry is written from local values, replacing one the snapshot may hold.
  joined.peers[m.actor] = RoomPeer{m.actor, nickname_, playerProperties_};
  // A copy, since the callbacks below may change or reset room_ while the loop runs.
  std::map<std::uint32_t, NetObjectInfo> existing = joined.objects;
  room_ = std::move(joined);
  // room_ is in place before any callback. The order is creation, joining, the objects already
  // there, then the scene; a negative scene loads nothing.
  if (m.wasCreated && events.roomCreated) events.roomCreated();
  if (events.joinedRoom) events.joinedRoom();
  for (const auto& [id, object] : existing)
    if (events.objectCreated) events.objectCreated(object);
  if (m.scene >= 0 && automaticallySyncScene && events.loadScene) events.loadScene(m.scene);
}

void RoomClient::Handle(const wire::LeftRoom&) {
  room_.reset();
  if (events.leftRoom) events.leftRoom();
}

void RoomClient::Handle(const wire::PeerLeft& m) {
  if (!room_) return;
  auto it = room_->peers.find(m.actor);
  if (it == room_->peers.end()) return;
  // Moved out before the erase, so the callback gets the peer's data when the map no longer holds
  // it.
  RoomPeer gone = std::move(it->second);
  room_->peers.erase(it);
  if (events.peerLeft) events.peerLeft(gone);
}

void RoomClient::Handle(const wire::MasterChanged& m) {
  if (!room_) return;
  room_->master = m.actor;
  if (events.masterSwitched) events.masterSwitched(m.actor);
}

void RoomClient::Handle(const wire::PeerUpdated& m) {
  if (!room_) return;
  // An unknown actor is added, and properties are replaced as a whole, not merged.
  RoomPeer& peer = room_->peers[m.actor];
  peer = RoomPeer{m.actor, m.nickname, m.properties};
  if (events.peerUpdated) events.peerUpdated(peer);
}

void RoomClient::Handle(const wire::RoomVisibility& m) {
  if (room_) room_->isVisible = m.isVisible;
}

void RoomClient::Handle(const wire::MessageRelay& m) {
  if (room_ && events.message) events.message(ReceivedMessage{m.sender, m.name, m.args});
}

void RoomClient::Handle(const wire::ObjectCreated& m) {
  NetObjectInfo object{m.objectId, m.owner, m.templateName, m.pose};
  // Before RoomJoined the object is part of the snapshot, and its objectCreated is raised there.
  if (!room_) {
    joining_.objects[m.objectId] = std::move(object);
    return;
  }
  room_->objects[m.objectId] = object;
  if (events.objectCreated) events.objectCreated(object);
}

void RoomClient::Handle(const wire::ObjectDestroyed& m) {
  // An unknown or already removed id raises no event.
  if (!room_ || room_->objects.erase(m.objectId) == 0) return;
  if (events.objectDestroyed) events.objectDestroyed(m.objectId);
}

void RoomClient::Handle(const wire::ObjectStateRelay& m) {
  if (!room_) return;
  auto it = room_->objects.find(m.objectId);
  // A pose for an object not in the room, such as one already destroyed, is dropped.
  if (it == room_->objects.end()) return;
  it->second.pose = m.pose;
  if (events.state) events.state(StateUpdate{m.sender, m.objectId, m.pose});
}

void RoomClient::Handle(const wire::SceneLoad& m) {
  if (automaticallySyncScene && events.loadScene) events.loadScene(m.scene);
}

void RoomClient::Handle(const wire::Redirect& m) {
  // Connect closes the present connection without a disconnected event. If it fails at once, the
  // join failure is reported here; if the new connection is lost later, OnConnectionLost reports
  // it.
  redirect_ = PendingJoin{m.roomName, lastJoin_};
  if (!Connect(m.host, m.port, region_))
    ReportJoinFailure(redirect_->operation, wire::ErrorCode::RoomNotFound,
                      "the room's service is unreachable");
}

}  // namespace wr
