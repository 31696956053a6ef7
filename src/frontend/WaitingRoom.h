#pragma once
#include <functional>

namespace wr {

// What the waiting screen needs from the PvP run and the online session; the online layer
// fills these in. Unset queries answer "offline, no PvP run".
struct WaitingRoom {
  std::function<bool()> isPvpActive;
  std::function<bool()> isMapOnline;           // the chosen map is played online
  std::function<bool()> isNetworkGameRunning;  // a networked room is in use
  std::function<int()> playerCount;            // players in the current room
  std::function<int()> minPlayer;              // fewest players for an online round
  std::function<bool()> isMasterClient;
  std::function<void()> disconnect;
  std::function<void()> hideRoom;                   // no longer listed for matchmaking
  std::function<void(int scene)> loadSceneForRoom;  // every peer loads the scene

  bool PvpActive() const { return isPvpActive && isPvpActive(); }
  bool MapOnline() const { return isMapOnline && isMapOnline(); }
  bool NetworkGameRunning() const { return isNetworkGameRunning && isNetworkGameRunning(); }
};

}  // namespace wr
