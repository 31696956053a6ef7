#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/net/wire/ClientMessages.h"
#include "platform/net/wire/ServerMessages.h"
#include "platform/net/wire/WireValues.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace wr {

struct RoomPeer {
  std::int32_t actorNumber = 0;
  std::string nickname;
  wire::Properties properties;
};

struct NetObjectInfo {
  std::uint32_t id = 0;
  std::int32_t owner = 0;
  std::string templateName;
  wire::ObjectPose pose;
};

struct ReceivedMessage {
  std::int32_t sender = 0;  // stamped by the service
  std::string name;
  wire::MessageArgs args;
};

struct StateUpdate {
  std::int32_t sender = 0;
  std::uint32_t objectId = 0;
  wire::ObjectPose pose;
};

// The room this client is in, as the service last told it.
struct RoomState {
  std::string name;
  std::int32_t localActor = 0;
  std::int32_t master = 0;
  std::uint8_t maxPeers = 0;
  bool isVisible = true;
  wire::Properties properties;
  std::map<std::int32_t, RoomPeer> peers;  // the local peer included
  std::map<std::uint32_t, NetObjectInfo> objects;
};

// Room options; the name is given to CreateRoom.
struct RoomOptions {
  std::uint8_t maxPeers = 0;  // 0: the service's largest
  bool isVisible = true;
  bool cleanupOnLeave = true;
  wire::Properties properties;
  std::vector<std::string> lobbyKeys;
  std::vector<std::string> masterOnlyMessages;
  std::vector<std::string> senderMessages;  // first int argument is the sender's actor number
  std::uint32_t playerTtlMs = 0;
  std::uint32_t emptyRoomTtlMs = 0;
};

enum class MessageTarget { All, Others };

enum class DisconnectCause { ClientDisconnect, ConnectFailed, ServerDisconnect, Refused };
std::string_view DisconnectCauseName(DisconnectCause cause);

// Everything the service reports, delivered from Service() on the caller's (the game's) loop.
struct RoomClientEvents {
  std::function<void()> connected;
  std::function<void(DisconnectCause cause, const std::string& reason)> disconnected;
  std::function<void(std::uint32_t playersInRegion)> lobbyJoined;
  std::function<void(std::uint32_t playersInRegion)> playerCount;
  std::function<void()> roomCreated;
  std::function<void()> joinedRoom;
  std::function<void()> leftRoom;
  std::function<void(wire::ErrorCode code, const std::string& reason)> createRoomFailed;
  std::function<void(wire::ErrorCode code, const std::string& reason)> joinRoomFailed;
  std::function<void(wire::ErrorCode code, const std::string& reason)> joinRandomFailed;
  std::function<void(wire::Operation operation, wire::ErrorCode code, const std::string& reason)>
      operationFailed;  // failures of the other requests
  std::function<void(const RoomPeer& peer)> peerEntered;
  std::function<void(const RoomPeer& peer)> peerLeft;
  std::function<void(const RoomPeer& peer)> peerUpdated;
  std::function<void(std::int32_t newMaster)> masterSwitched;
  std::function<void(const ReceivedMessage& message)> message;
  std::function<void(const NetObjectInfo& object)> objectCreated;
  std::function<void(std::uint32_t objectId)> objectDestroyed;
  std::function<void(const StateUpdate& update)> state;
  std::function<void(std::int32_t scene)> loadScene;  // only with automaticallySyncScene
};

// The client of wobble-rooms: one connection to a region of the service, the lobby, one
// room at a time, messages, networked objects and the state stream. Requests are sent at
// once; answers and events arrive through `events` when Service() runs.
class RoomClient {
 public:
  RoomClient();
  ~RoomClient();
  RoomClient(const RoomClient&) = delete;
  RoomClient& operator=(const RoomClient&) = delete;

  RoomClientEvents events;
  std::string appId = "wobble-rumble";
  std::string appVersion = "1";
  bool automaticallySyncScene = false;

  // False when the address cannot be used; else `connected` or `disconnected` follows.
  bool Connect(const std::string& host, std::uint16_t port, const std::string& region);
  void Disconnect();
  // Sends what is queued and delivers what arrived. Call once per frame.
  void Service();

  bool isConnected() const { return state_ == State::Connected; }
  bool isConnecting() const { return state_ == State::Connecting || state_ == State::Greeting; }
  const std::string& region() const { return region_; }
  std::uint32_t playersInRegion() const { return playersInRegion_; }
  // Bytes this client has sent and received on the wire (UDP payloads), for measurements.
  std::uint64_t bytesSent() const;
  std::uint64_t bytesReceived() const;

  void JoinLobby();
  void CountPlayers();
  void SetNickname(const std::string& nickname);
  // Merged into this peer's properties and published to its room.
  void SetPlayerProperties(const wire::Properties& properties);

  void CreateRoom(const std::string& name, const RoomOptions& options);
  void JoinRoom(const std::string& name);
  void JoinRandomRoom(const wire::Properties& expectedProperties, std::uint8_t expectedMaxPeers);
  void JoinAnyRandomRoom() { JoinRandomRoom({}, 0); }
  void LeaveRoom();
  void SetRoomVisible(bool isVisible);

  const std::optional<RoomState>& room() const { return room_; }
  bool inRoom() const { return room_.has_value(); }
  std::int32_t localActor() const { return room_ ? room_->localActor : 0; }
  bool isMasterClient() const { return room_ && room_->master == room_->localActor; }
  const RoomPeer* FindPeer(std::int32_t actor) const;

  // To all: run here at once as well, as if it had arrived from this peer.
  void SendMessage(const std::string& name, wire::MessageArgs args, MessageTarget target);
  void CreateObject(const std::string& templateName, const wire::ObjectPose& pose);
  void DestroyObject(std::uint32_t objectId);
  void SendState(std::uint32_t objectId, const wire::ObjectPose& pose);
  void LoadSceneForRoom(std::int32_t scene);

 private:
  enum class State { Disconnected, Connecting, Greeting, Connected };
  struct PendingJoin {
    std::string roomName;
    wire::Operation operation;
  };

  template <class Message>
  void Send(const Message& message, wire::Channel channel = wire::Channel::Reliable);
  void OnReceive(std::span<const std::uint8_t> bytes);
  void OnConnectionLost(DisconnectCause cause);
  void Handle(const wire::Welcome& m);
  void Handle(const wire::Refused& m);
  void Handle(const wire::OperationFailed& m);
  void Handle(const wire::LobbyJoined& m);
  void Handle(const wire::PlayerCount& m);
  void Handle(const wire::PeerInfo& m);
  void Handle(const wire::RoomJoined& m);
  void Handle(const wire::LeftRoom& m);
  void Handle(const wire::PeerLeft& m);
  void Handle(const wire::MasterChanged& m);
  void Handle(const wire::PeerUpdated& m);
  void Handle(const wire::RoomVisibility& m);
  void Handle(const wire::MessageRelay& m);
  void Handle(const wire::ObjectCreated& m);
  void Handle(const wire::ObjectDestroyed& m);
  void Handle(const wire::ObjectStateRelay& m);
  void Handle(const wire::SceneLoad& m);
  void Handle(const wire::Redirect& m);
  bool StartJoin(wire::Operation operation);
  void ReportJoinFailure(wire::Operation operation, wire::ErrorCode code, const std::string& reason);
  void CloseConnection();

  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
  State state_ = State::Disconnected;
  std::string region_;
  std::string nickname_;
  wire::Properties playerProperties_;
  std::uint32_t playersInRegion_ = 0;
  std::optional<RoomState> room_;
  RoomState joining_;  // the snapshot of a room being joined
  wire::Operation lastJoin_ = wire::Operation::JoinRoom;
  wire::CreateRoom lastCreate_;          // repeated where a lobby sends the creator on
  std::optional<PendingJoin> redirect_;  // a join that continues on another host
  std::string refusal_;
};

}  // namespace wr
