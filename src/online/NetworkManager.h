#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "online/OnlineScreens.h"
#include "online/RandomNetwork.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/net/RoomClient.h"

namespace wr {

class Player;

// The online session: connecting to a region of the room service, the lobby, the three ways
// into a room (a private room by code, a public match, an online map), the hand-over to the
// match scene and peers leaving. One instance lives across scene loads; a later copy removes
// itself. Service events are handled on the game loop, from Update.
class NetworkManager : public Component {
 public:
  static inline NetworkManager* Instance = nullptr;

  wire::Properties playerProperties;
  bool isNetworkGameRunning = false;
  std::string playerTemplate;  // template name of networked participants; set by the scene
  std::map<std::int32_t, Ref<Player>> playerNetworkList;
  RandomNetwork randomNetwork;
  bool isPublicRoom = false;
  std::uint8_t idMapCache = 2;
  bool isJoinRandomMap = false;
  bool isNetworkLoaded = false;
  bool isMapOnline = false;
  bool isPlayWithFriend = false;
  std::uint8_t minPlayer = 2;
  std::uint8_t maxPlayer = 2;
  OnlineScreens screens;

  void LoginToMaster();
  void InitNetwork();
  void SetNameToNetWork(const std::string& name);
  void SetSkinDataPlayer(int skinId, int petId);
  void CreateRoom();
  void JoinRoom(const std::string& nameRoom);
  void JoinRoomWithMap(int mapId);
  void CreatePublicRoom(int mapId);
  void JoinRandomRoom();
  void JoinAnyRandomRoom();  // the all-maps choice of solo mode: no filter at all
  void SetOnlineMap(int min, int max, int idmap);
  void DisconnectNetwork();
  void ReconnectNetwork();
  // The region picker: leave the current region and connect to `code`.
  void ChangeRegion(const std::string& code);
  Player* DetectPlayerNetwork(std::int32_t actorNumber) const;
  void WhenPlayerLeftGame(const RoomPeer& player);

  // Service callbacks.
  void OnConnectedToMaster();
  void OnJoinedLobby();
  void OnJoinRoomFailed();
  void OnCreateRoomFailed();
  void OnJoinRandomFailed();
  void OnJoinedRoom();
  void OnDisconnected(DisconnectCause cause);
  void OnPlayerEnteredRoom(const RoomPeer& player);
  void OnPlayerLeftRoom(const RoomPeer& player);

  const std::string& CurrentRegion() const { return region_; }
  std::uint32_t PlayersOnRegion() const { return client_->playersInRegion(); }
  int PlayersInRoom() const;
  RoomClient& client() { return *client_; }

  // Map scenes a random public room may be given: the built ones among 1 to 18.
  static std::vector<int> BuiltMapScenes();

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void BindServiceEvents();
  void StartMatchWhenFull();

  std::unique_ptr<RoomClient> client_;
  std::string region_;
};

}  // namespace wr
