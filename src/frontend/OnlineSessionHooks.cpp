#include "frontend/OnlineSessionHooks.h"

#include <utility>

#include "frontend/SelectMapManager.h"
#include "frontend/WaitingRoom.h"
#include "online/NetworkManager.h"

namespace wr {

namespace online_session_hooks {
NetworkManager* Session() { return NetworkManager::Instance; }

// A hook the scene (or a test) has set already is kept.
template <class Hook, class Fn>
void Fill(Hook& hook, Fn fn) {
  if (!hook) hook = std::move(fn);
}
}  // namespace online_session_hooks

using online_session_hooks::Fill;
using online_session_hooks::Session;

void ConnectOnlineSession(WaitingRoom& room) {
  Fill(room.isMapOnline, [] { return Session() && Session()->isMapOnline; });
  Fill(room.isNetworkGameRunning, [] { return Session() && Session()->isNetworkGameRunning; });
  Fill(room.playerCount, [] { return Session() ? Session()->PlayersInRoom() : 0; });
  Fill(room.minPlayer, [] { return Session() ? int{Session()->minPlayer} : 1; });
  Fill(room.isMasterClient, [] { return Session() && Session()->client().isMasterClient(); });
  Fill(room.disconnect, [] {
    if (Session()) Session()->DisconnectNetwork();
  });
  Fill(room.hideRoom, [] {
    if (Session()) Session()->client().SetRoomVisible(false);
  });
  Fill(room.loadSceneForRoom, [](int scene) {
    if (Session()) Session()->client().LoadSceneForRoom(scene);
  });
}

void ConnectOnlineSession(MapSelectOnline& select) {
  Fill(select.isPublicRoom, [] { return Session() && Session()->isPublicRoom; });
  Fill(select.joinRoomWithMap, [](int scene) {
    if (Session()) Session()->JoinRoomWithMap(scene);
  });
  Fill(select.loginToMaster, [] {
    if (Session()) Session()->LoginToMaster();
  });
  Fill(select.setOnlineMap, [](int min, int max, int scene) {
    if (Session()) Session()->SetOnlineMap(min, max, scene);
  });
  Fill(select.setOfflineMap, [] {
    if (Session()) Session()->isMapOnline = false;
  });
}

}  // namespace wr
