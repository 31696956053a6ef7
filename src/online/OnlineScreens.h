#pragma once
#include <functional>
#include <string>

#include "platform/net/RoomClient.h"

namespace wr {

// What the session manager asks of the co-op screens; those screens fill these in. An unset
// hook is a screen that is not there, and is skipped.
struct OnlineScreens {
  std::function<bool()> isHomeScreen;                     // the home scene's screens exist
  std::function<void()> openRoom;                         // the room screen for a private room
  std::function<void(const RoomPeer& peer)> addRoomPeer;  // a row for a peer who entered
  std::function<void(const RoomPeer& peer)> removeRoomPeer;
  std::function<void()> showChooseMapNotice;  // a guest sees that the host is choosing a map
  std::function<void()> hideChooseMapNotice;
  std::function<void()> roomHostChanged;                      // the service named another peer the host
  std::function<void(DisconnectCause cause)> connectionLost;  // dropped, not left on purpose
  std::function<void(const std::string& text)> showDialog;
  std::function<void()> refreshRegionLabel;
  std::function<void()> hideConnectingNotice;
};

}  // namespace wr
