#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/net/wire/WireLimits.h"
#include "platform/net/wire/WireValues.h"

namespace wr::wire {

// Requests a peer sends to the room service. Each message lists its fields once, in wire
// order; the writer and the reader both walk that list.
enum class ClientOp : std::uint8_t {
  Hello = 1,
  SetNickname,
  SetPlayerProperties,
  JoinLobby,
  CountPlayers,
  CreateRoom,
  JoinRoom,
  JoinRandomRoom,
  LeaveRoom,
  SetRoomVisible,
  SendMessage,
  CreateObject,
  DestroyObject,
  ObjectState,
  LoadScene,
};

struct Hello {
  static constexpr ClientOp kOp = ClientOp::Hello;
  std::string appId, version, region;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.Text(m.appId, kMaxNameLength);
    a.Text(m.version, kMaxNameLength);
    a.Text(m.region, kMaxNameLength);
  }
};

struct SetNickname {
  static constexpr ClientOp kOp = ClientOp::SetNickname;
  std::string nickname;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.Text(m.nickname, kMaxNicknameLength);
  }
};

// Merged into the peer's properties and published to its room.
struct SetPlayerProperties {
  static constexpr ClientOp kOp = ClientOp::SetPlayerProperties;
  Properties properties;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.Props(m.properties);
  }
};

struct JoinLobby {
  static constexpr ClientOp kOp = ClientOp::JoinLobby;
  template <class A, class M>
  static void Fields(A&, M&) {}
};

struct CountPlayers {
  static constexpr ClientOp kOp = ClientOp::CountPlayers;
  template <class A, class M>
  static void Fields(A&, M&) {}
};

// The room's rules travel with its creation, so the service stays free of game rules:
// `masterOnlyMessages` may only come from the master client, and the first int argument of a
// `senderMessages` message must be the sender's own actor number.
struct CreateRoom {
  static constexpr ClientOp kOp = ClientOp::CreateRoom;
  std::string name;  // empty: the service picks one
  std::uint8_t maxPeers = 0;
  bool isVisible = true;
  bool cleanupOnLeave = true;
  Properties properties;
  std::vector<std::string> lobbyKeys;
  std::vector<std::string> masterOnlyMessages;
  std::vector<std::string> senderMessages;
  std::uint32_t playerTtlMs = 0;
  std::uint32_t emptyRoomTtlMs = 0;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.Text(m.name, kMaxNameLength);
    a.Byte(m.maxPeers);
    a.Bool(m.isVisible);
    a.Bool(m.cleanupOnLeave);
    a.Props(m.properties);
    a.Names(m.lobbyKeys, kMaxPropertyKeyLength);
    a.Names(m.masterOnlyMessages, kMaxMessageNameLength);
    a.Names(m.senderMessages, kMaxMessageNameLength);
    a.U32(m.playerTtlMs);
    a.U32(m.emptyRoomTtlMs);
  }
};

struct JoinRoom {
  static constexpr ClientOp kOp = ClientOp::JoinRoom;
  std::string name;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.Text(m.name, kMaxNameLength);
  }
};

// Empty properties and 0 peers match any open, visible room.
struct JoinRandomRoom {
  static constexpr ClientOp kOp = ClientOp::JoinRandomRoom;
  Properties expectedProperties;
  std::uint8_t expectedMaxPeers = 0;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.Props(m.expectedProperties);
    a.Byte(m.expectedMaxPeers);
  }
};

struct LeaveRoom {
  static constexpr ClientOp kOp = ClientOp::LeaveRoom;
  template <class A, class M>
  static void Fields(A&, M&) {}
};

struct SetRoomVisible {
  static constexpr ClientOp kOp = ClientOp::SetRoomVisible;
  bool isVisible = true;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.Bool(m.isVisible);
  }
};

// Relayed to the other peers of the room; a message "to all" is run by its sender locally.
struct SendMessage {
  static constexpr ClientOp kOp = ClientOp::SendMessage;
  std::string name;
  MessageArgs args;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.Text(m.name, kMaxMessageNameLength);
    a.Args(m.args);
  }
};

struct CreateObject {
  static constexpr ClientOp kOp = ClientOp::CreateObject;
  std::string templateName;
  ObjectPose pose;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.Text(m.templateName, kMaxNameLength);
    a.Pose(m.pose);
  }
};

struct DestroyObject {
  static constexpr ClientOp kOp = ClientOp::DestroyObject;
  std::uint32_t objectId = 0;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.U32(m.objectId);
  }
};

// Sent unreliably, many times a second, by the object's owner.
struct ObjectState {
  static constexpr ClientOp kOp = ClientOp::ObjectState;
  std::uint32_t objectId = 0;
  ObjectPose pose;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.U32(m.objectId);
    a.Pose(m.pose);
  }
};

// The master client loads a scene for the whole room.
struct LoadScene {
  static constexpr ClientOp kOp = ClientOp::LoadScene;
  std::int32_t scene = 0;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.I32(m.scene);
  }
};

using ClientMessage = std::variant<Hello, SetNickname, SetPlayerProperties, JoinLobby, CountPlayers,
                                   CreateRoom, JoinRoom, JoinRandomRoom, LeaveRoom, SetRoomVisible,
                                   SendMessage, CreateObject, DestroyObject, ObjectState, LoadScene>;

}  // namespace wr::wire
