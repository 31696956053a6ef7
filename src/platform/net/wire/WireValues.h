#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wr::wire {

// ENet channels: everything but the state stream is reliable and ordered.
enum class Channel : std::uint8_t { Reliable = 0, Unreliable = 1 };
inline constexpr std::size_t kChannelCount = 2;

// A property is a whole number or a short text.
using PropertyValue = std::variant<std::int32_t, std::string>;
using Properties = std::map<std::string, PropertyValue>;

// Argument of a named message: int, bool or an array of ints.
using MessageArg = std::variant<std::int32_t, bool, std::vector<std::int32_t>>;
using MessageArgs = std::vector<MessageArg>;

// Where a networked object stands: position, rotation (x, y, z, w) and the owner's animation
// state as opaque bytes.
struct ObjectPose {
  std::array<float, 3> position{};
  std::array<float, 4> rotation{0, 0, 0, 1};
  std::vector<std::uint8_t> animation;
  bool operator==(const ObjectPose&) const = default;
};

// Every answer of the service is a success or one of these.
enum class ErrorCode : std::uint8_t {
  Ok = 0,
  WrongApplication,
  VersionMismatch,
  UnknownRegion,
  ServiceFull,
  NotConnected,
  AlreadyInRoom,
  NotInRoom,
  RoomNotFound,
  RoomFull,
  RoomClosed,
  RoomNameTaken,
  NoMatchFound,
  RoomLimitReached,
  ObjectLimitReached,
  NotMaster,
  NotOwner,
  InvalidRequest,
};
std::string_view ErrorName(ErrorCode code);

// Which request a failure answers.
enum class Operation : std::uint8_t {
  Connect = 0,
  CreateRoom,
  JoinRoom,
  JoinRandomRoom,
  LeaveRoom,
  SetRoomVisible,
  CreateObject,
  DestroyObject,
  LoadScene,
  SendMessage,
};

}  // namespace wr::wire
