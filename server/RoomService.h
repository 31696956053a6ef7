#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "GameHosts.h"
#include "PeerGuard.h"
#include "PlayerCounts.h"
#include "Room.h"
#include "RoomDirectory.h"
#include "ServiceConfig.h"
#include "Transport.h"
#include "platform/net/wire/MessageCodec.h"

namespace rooms {

struct ServiceCounters {
  std::uint64_t droppedPackets = 0;  // malformed, oversize, forbidden or over the rate
  std::uint64_t cutOffPeers = 0;
};

using ServiceLog = std::function<void(std::string_view line)>;

// What the services of one process share. Without game hosts a service holds the rooms it
// is asked to create; a lobby with game hosts sends each creator on to one of them.
struct ServiceLinks {
  PlayerCounts* players = nullptr;  // else the service counts its own peers
  GameHosts* gameHosts = nullptr;
};

// The room logic of one process: sessions, regions, rooms, matchmaking and relaying. It sees
// peers only through decoded requests and answers through the Transport, so it holds no
// game rules and no socket code.
class RoomService {
 public:
  RoomService(ServiceConfig config, Transport& transport, RoomDirectory& directory, ServiceLog log,
              ServiceLinks links = {});
  ~RoomService();

  void OnConnect(PeerId peer, std::string address, std::int64_t nowMs);
  void OnPacket(PeerId peer, std::span<const std::uint8_t> bytes, std::int64_t nowMs);
  void OnDisconnect(PeerId peer, std::int64_t nowMs);
  // Time-to-live expiries, silent connections and directory refreshes; call a few times a second.
  void Tick(std::int64_t nowMs);
  // Ends a peer's session at once (it leaves its room) and drops its connection.
  void CutOff(PeerId peer, std::string_view reason, std::int64_t nowMs);

  const ServiceCounters& counters() const { return counters_; }
  std::size_t roomCount() const { return rooms_.size(); }
  std::size_t sessionCount() const { return sessions_.size(); }

 private:
  struct Session {
    Session(PeerId peer, std::string from, const ServiceConfig& config, std::int64_t nowMs)
        : id(peer), address(std::move(from)), guard(config, nowMs), connectedMs(nowMs) {}
    PeerId id;
    std::string address;
    PeerGuard guard;
    std::int64_t connectedMs;
    bool isWelcomed = false;
    bool isClosing = false;
    std::string region;
    std::string nickname;
    wr::wire::Properties properties;
    Room* room = nullptr;
    std::int32_t actor = 0;
  };
  using RoomKey = std::pair<std::string, std::string>;  // region, name

  void Dispatch(Session& s, const wr::wire::ClientMessage& message, std::int64_t nowMs);
  void Handle(Session& s, const wr::wire::Hello& m, std::int64_t nowMs);
  void Handle(Session& s, const wr::wire::SetNickname& m, std::int64_t nowMs);
  void Handle(Session& s, const wr::wire::SetPlayerProperties& m, std::int64_t nowMs);
  void Handle(Session& s, const wr::wire::JoinLobby& m, std::int64_t nowMs);
  void Handle(Session& s, const wr::wire::CountPlayers& m, std::int64_t nowMs);
  void Handle(Session& s, const wr::wire::CreateRoom& m, std::int64_t nowMs);
  void Handle(Session& s, const wr::wire::JoinRoom& m, std::int64_t nowMs);
  void Handle(Session& s, const wr::wire::JoinRandomRoom& m, std::int64_t nowMs);
  void Handle(Session& s, const wr::wire::LeaveRoom& m, std::int64_t nowMs);
  void Handle(Session& s, const wr::wire::SetRoomVisible& m, std::int64_t nowMs);
  void Handle(Session& s, const wr::wire::SendMessage& m, std::int64_t nowMs);
  void Handle(Session& s, const wr::wire::CreateObject& m, std::int64_t nowMs);
  void Handle(Session& s, const wr::wire::DestroyObject& m, std::int64_t nowMs);
  void Handle(Session& s, const wr::wire::ObjectState& m, std::int64_t nowMs);
  void Handle(Session& s, const wr::wire::LoadScene& m, std::int64_t nowMs);

  void Refuse(Session& s, wr::wire::ErrorCode code, const std::string& reason);
  void Fail(Session& s, wr::wire::Operation operation, wr::wire::ErrorCode code, const std::string& reason);
  void Misbehaved(Session& s);
  void JoinLocal(Session& s, Room& room, bool wasCreated);
  void JoinListed(Session& s, const RoomListing& listing, wr::wire::Operation operation);
  void SendOn(Session& s, const std::string& address, const std::string& roomName,
              wr::wire::Operation operation);
  void LeaveCurrentRoom(Session& s, bool disconnected, std::int64_t nowMs);
  void Depart(Room& room, std::int32_t actor, std::int64_t nowMs);
  void CloseRoom(Room& room);
  void Publish(const Room& room);
  std::string PickRoomName(const std::string& region);
  void Log(const std::string& line) const;

  template <class Message>
  void Send(PeerId peer, const Message& message);
  template <class Message>
  void SendTo(std::span<const PeerId> peers, const Message& message,
              wr::wire::Channel channel = wr::wire::Channel::Reliable);

  ServiceConfig config_;
  Transport& transport_;
  RoomDirectory& directory_;
  ServiceLog log_;
  std::map<PeerId, Session> sessions_;
  std::map<RoomKey, std::unique_ptr<Room>> rooms_;
  PlayerCounts ownPlayers_;
  PlayerCounts& players_;
  GameHosts* gameHosts_;
  std::vector<PeerId> recipients_;  // reused by the state relay, so forwarding allocates nothing
  ServiceCounters counters_;
  std::mt19937 random_;
  std::int64_t lastRefreshMs_ = 0;
};

}  // namespace rooms
