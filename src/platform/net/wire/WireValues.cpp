/*
 * Gives each error code a fixed text, the same as its enumerator's spelling. The views point at
 * string literals, so a caller may keep them for as long as the program runs.
 */
#include "platform/net/wire/WireValues.h"

namespace wr::wire {

std::string_view ErrorName(ErrorCode code) {
  // Leaving out a default case lets compilers warn when an added enumerator has no entry here.
  switch (code) {
    case ErrorCode::Ok:
      return "Ok";
    case ErrorCode::WrongApplication:
      return "WrongApplication";
    case ErrorCode::VersionMismatch:
      return "VersionMismatch";
    case ErrorCode::UnknownRegion:
      return "UnknownRegion";
    case ErrorCode::ServiceFull:
      return "ServiceFull";
    case ErrorCode::NotConnected:
      return "NotConnected";
    case ErrorCode::AlreadyInRoom:
      return "AlreadyInRoom";
    case ErrorCode::NotInRoom:
      return "NotInRoom";
    case ErrorCode::RoomNotFound:
      return "RoomNotFound";
    case ErrorCode::RoomFull:
      return "RoomFull";
    case ErrorCode::RoomClosed:
      return "RoomClosed";
    case ErrorCode::RoomNameTaken:
      return "RoomNameTaken";
    case ErrorCode::NoMatchFound:
      return "NoMatchFound";
    case ErrorCode::RoomLimitReached:
      return "RoomLimitReached";
    case ErrorCode::ObjectLimitReached:
      return "ObjectLimitReached";
    case ErrorCode::NotMaster:
      return "NotMaster";
    case ErrorCode::NotOwner:
      return "NotOwner";
    case ErrorCode::InvalidRequest:
      return "InvalidRequest";
  }
  // Reached when the value matches no enumerator, as a cast from a raw number can produce.
  return "Unknown";
}

}  // namespace wr::wire
