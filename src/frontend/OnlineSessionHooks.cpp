/*
 * Fills the callback slots of the waiting screen and the map selection with lambdas that forward
 * to the online session. The lambdas capture nothing and fetch the session pointer when called, so
 * they outlive any one session object. With no session, the questions answer false, 0 or 1 and the
 * commands do nothing.
 */
#include "frontend/OnlineSessionHooks.h"

#include <utility>

#include "frontend/SelectMapManager.h"
#include "frontend/WaitingRoom.h"
#include "online/NetworkManager.h"

namespace wr {

namespace online_session_hooks {
// Can be null, hence the test before each use.
NetworkManager* Session() { return NetworkManager::Instance; }

// The room test keeps a session that is in no room from passing as private, whatever isPublicRoom
// holds.
bool InPrivateRoom(NetworkManager& session) { return session.client().inRoom() && !session.isPublicRoom; }

// A hook the scene (or a test) has set already is kept.
template <class Hook, class Fn>
void Fill(Hook& hook, Fn fn) {
  // Relies on an unset hook testing as false, as an empty std::function does. Connecting a second
  // time therefore changes nothing.
  if (!hook) hook = std::move(fn);
}
}  // namespace online_session_hooks

void ConnectOnlineSession(WaitingRoom& room) {
  online_session_hooks::Fill(room.isMapOnline, [] {
    return online_session_hooks::Session() && online_session_hooks::Session()->isMapOnline;
  });
  online_session_hooks::Fill(room.isNetworkGameRunning, [] {
    return online_session_hooks::Session() && online_session_hooks::Session()->isNetworkGameRunning;
  });
  online_session_hooks::Fill(room.playerCount, [] {
    return online_session_hooks::Session() ? online_session_hooks::Session()->PlayersInRoom() : 0;
  });
  online_session_hooks::Fill(room.minPlayer, [] {
    // No session means 0 players against a need of 1, which sends the waiting screen's countdown
    // to its offline branch. The braces make the compiler reject a minPlayer type that could lose
    // value as an int.
    return online_session_hooks::Session() ? int{online_session_hooks::Session()->minPlayer} : 1;
  });
  online_session_hooks::Fill(room.isMasterClient, [] {
    return online_session_hooks::Session() && online_session_hooks::Session()->client().isMasterClient();
  });
  online_session_hooks::Fill(room.disconnect, [] {
    if (online_session_hooks::Session()) online_session_hooks::Session()->DisconnectNetwork();
  });
  online_session_hooks::Fill(room.hideRoom, [] {
    if (online_session_hooks::Session()) online_session_hooks::Session()->client().SetRoomVisible(false);
  });
  online_session_hooks::Fill(room.loadSceneForRoom, [](int scene) {
    if (online_session_hooks::Session()) online_session_hooks::Session()->client().LoadSceneForRoom(scene);
  });
}

void ConnectOnlineSession(MapSelectOnline& select) {
  online_session_hooks::Fill(select.isPublicRoom, [] {
    return online_session_hooks::Session() && online_session_hooks::Session()->isPublicRoom;
  });
  online_session_hooks::Fill(select.joinRoomWithMap, [](int scene) {
    if (online_session_hooks::Session()) online_session_hooks::Session()->JoinRoomWithMap(scene);
  });
  online_session_hooks::Fill(select.loginToMaster, [] {
    if (online_session_hooks::Session()) online_session_hooks::Session()->LoginToMaster();
  });
  // A host picking the map of a room with friends plays it there, never in a public match.
  online_session_hooks::Fill(select.setOnlineMap, [](int min, int max, int scene) {
    // Fetched once, so the null test and both uses see the same object. In a private room the
    // choice is dropped here and the session keeps its map settings.
    NetworkManager* session = online_session_hooks::Session();
    if (session && !online_session_hooks::InPrivateRoom(*session)) session->SetOnlineMap(min, max, scene);
  });
  online_session_hooks::Fill(select.setOfflineMap, [] {
    // Only the flag that the isMapOnline hook reports is cleared; the connection itself is left as
    // it is.
    if (online_session_hooks::Session()) online_session_hooks::Session()->isMapOnline = false;
  });
}

}  // namespace wr
