/*
 * Defines the packets a peer receives from the room service. Each struct pairs an opcode with a
 * Fields template that WireWriter and WireReader both run, so reordering, adding or retyping a
 * field changes the packet format for both ends. The length and enum bounds given there cut texts
 * when writing and reject oversize values when reading. ServerMessage gathers the structs so that
 * decoding can choose one by its opcode.
 */
#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include "platform/net/wire/WireLimits.h"
#include "platform/net/wire/WireValues.h"

namespace wr::wire {

// What the room service sends to a peer; fields are listed once, in wire order.
enum class ServerOp : std::uint8_t {
  // Counting starts at 64, clear of the ClientOp values 1 to 15. The rest follow implicitly, up to
  // Redirect at 81, so inserting an entry in the middle renumbers those after it.
  Welcome = 64,
  Refused,
  OperationFailed,
  LobbyJoined,
  PlayerCount,
  PeerInfo,
  RoomJoined,
  LeftRoom,
  PeerLeft,
  MasterChanged,
  PeerUpdated,
  RoomVisibility,
  MessageRelay,
  ObjectCreated,
  ObjectDestroyed,
  ObjectStateRelay,
  SceneLoad,
  Redirect,
};

struct Welcome {
  static constexpr ServerOp kOp = ServerOp::Welcome;
  std::string region;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.Text(m.region, kMaxNameLength);
  }
};

// The connection is refused (wrong application or version, service full); it closes next.
struct Refused {
  static constexpr ServerOp kOp = ServerOp::Refused;
  ErrorCode code = ErrorCode::Ok;
  std::string reason;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    // The second argument is the highest value the reader accepts; the writer ignores it. An error
    // code placed after InvalidRequest would be refused until this bound moves too.
    a.Enum(m.code, ErrorCode::InvalidRequest);
    a.Text(m.reason, kMaxReasonLength);
  }
};

// Unlike Refused, it names the operation that failed, so the receiver can tell which request the
// code and reason belong to.
struct OperationFailed {
  static constexpr ServerOp kOp = ServerOp::OperationFailed;
  Operation operation = Operation::Connect;
  ErrorCode code = ErrorCode::Ok;
  std::string reason;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    // SendMessage is the upper bound for operations, so a higher value makes the whole packet fail
    // to decode.
    a.Enum(m.operation, Operation::SendMessage);
    a.Enum(m.code, ErrorCode::InvalidRequest);
    a.Text(m.reason, kMaxReasonLength);
  }
};

struct LobbyJoined {
  static constexpr ServerOp kOp = ServerOp::LobbyJoined;
  std::uint32_t playersInRegion = 0;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.U32(m.playersInRegion);
  }
};

// Same layout as LobbyJoined, five bytes with the opcode; only the opcode tells the two apart.
struct PlayerCount {
  static constexpr ServerOp kOp = ServerOp::PlayerCount;
  std::uint32_t playersInRegion = 0;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.U32(m.playersInRegion);
  }
};

// A peer of the room: sent for each peer already there before RoomJoined (`isNew` false), and
// for each peer that enters later (`isNew` true).
struct PeerInfo {
  // Since `isNew` comes last on the wire, it is known only after the whole peer has been read.
  static constexpr ServerOp kOp = ServerOp::PeerInfo;
  std::int32_t actor = 0;
  std::string nickname;
  Properties properties;
  bool isNew = false;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.I32(m.actor);
    a.Text(m.nickname, kMaxNicknameLength);
    a.Props(m.properties);
    a.Bool(m.isNew);
  }
};

// Closes the room snapshot: the peers and objects already sent are the room as it stands.
struct RoomJoined {
  static constexpr ServerOp kOp = ServerOp::RoomJoined;
  std::string name;
  // `actor` and `master` are both plain actor numbers; the receiver is the master when they are
  // equal.
  std::int32_t actor = 0;
  std::int32_t master = 0;
  std::uint8_t maxPeers = 0;
  bool isVisible = true;
  bool wasCreated = false;
  Properties properties;
  std::int32_t scene = -1;  // the scene the room has loaded, -1 for none yet
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.Text(m.name, kMaxNameLength);
    a.I32(m.actor);
    a.I32(m.master);
    a.Byte(m.maxPeers);
    a.Bool(m.isVisible);
    a.Bool(m.wasCreated);
    a.Props(m.properties);
    // I32 carries the sign through as two's complement, so -1 travels as four 0xFF bytes and comes
    // back as -1.
    a.I32(m.scene);
  }
};

struct LeftRoom {
  static constexpr ServerOp kOp = ServerOp::LeftRoom;
  template <class A, class M>
  static void Fields(A&, M&) {}
};

// Five bytes: for actor 3 they are 72, 3, 0, 0, 0.
struct PeerLeft {
  static constexpr ServerOp kOp = ServerOp::PeerLeft;
  std::int32_t actor = 0;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.I32(m.actor);
  }
};

// Laid out like PeerLeft, but under opcode 73, and `actor` is the new master.
struct MasterChanged {
  static constexpr ServerOp kOp = ServerOp::MasterChanged;
  std::int32_t actor = 0;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.I32(m.actor);
  }
};

// Carries both the nickname and the properties, with nothing to mark which of them changed. Both
// fields are therefore read every time.
struct PeerUpdated {
  static constexpr ServerOp kOp = ServerOp::PeerUpdated;
  std::int32_t actor = 0;
  std::string nickname;
  Properties properties;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.I32(m.actor);
    a.Text(m.nickname, kMaxNicknameLength);
    a.Props(m.properties);
  }
};

struct RoomVisibility {
  static constexpr ServerOp kOp = ServerOp::RoomVisibility;
  bool isVisible = true;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.Bool(m.isVisible);
  }
};

// `sender` is stamped by the service: receivers trust it, never an argument.
struct MessageRelay {
  static constexpr ServerOp kOp = ServerOp::MessageRelay;
  std::int32_t sender = 0;
  std::string name;
  MessageArgs args;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    // The sender goes ahead of the name and arguments, which keep the order they have in the
    // client's SendMessage.
    a.I32(m.sender);
    a.Text(m.name, kMaxMessageNameLength);
    a.Args(m.args);
  }
};

// The client's CreateObject with an id and an owner put in front. Later state and destroy messages
// refer to the object by `objectId` alone, without the template name.
struct ObjectCreated {
  static constexpr ServerOp kOp = ServerOp::ObjectCreated;
  std::uint32_t objectId = 0;
  std::int32_t owner = 0;
  std::string templateName;
  ObjectPose pose;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.U32(m.objectId);
    a.I32(m.owner);
    a.Text(m.templateName, kMaxNameLength);
    a.Pose(m.pose);
  }
};

struct ObjectDestroyed {
  static constexpr ServerOp kOp = ServerOp::ObjectDestroyed;
  std::uint32_t objectId = 0;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.U32(m.objectId);
  }
};

// The client's ObjectState with the sender's actor number in front. It holds a full pose and not a
// difference from the last one, so a packet can be decoded without those before it.
struct ObjectStateRelay {
  static constexpr ServerOp kOp = ServerOp::ObjectStateRelay;
  std::int32_t sender = 0;
  std::uint32_t objectId = 0;
  ObjectPose pose;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.I32(m.sender);
    a.U32(m.objectId);
    a.Pose(m.pose);
  }
};

// Uses the same signed scene number as RoomJoined, where -1 means none yet.
struct SceneLoad {
  static constexpr ServerOp kOp = ServerOp::SceneLoad;
  std::int32_t scene = 0;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.I32(m.scene);
  }
};

// The room lives on another process of the cluster: connect there and join it by name.
struct Redirect {
  static constexpr ServerOp kOp = ServerOp::Redirect;
  std::string host;
  std::uint16_t port = 0;
  std::string roomName;
  template <class A, class M>
  static void Fields(A& a, M& m) {
    a.Text(m.host, kMaxNameLength);
    // The port takes two bytes, low one first: 7777 is 0x1E61 and is sent as 0x61, 0x1E.
    a.U16(m.port);
    // The room name comes along because the receiver needs it for the join that follows the new
    // connection.
    a.Text(m.roomName, kMaxNameLength);
  }
};

using ServerMessage =
    std::variant<Welcome, Refused, OperationFailed, LobbyJoined, PlayerCount, PeerInfo, RoomJoined, LeftRoom,
                 PeerLeft, MasterChanged, PeerUpdated, RoomVisibility, MessageRelay, ObjectCreated,
                 ObjectDestroyed, ObjectStateRelay, SceneLoad, Redirect>;

}  // namespace wr::wire
