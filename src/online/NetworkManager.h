#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "match/MatchNetwork.h"
#include "online/OnlineScreens.h"
#include "online/RandomNetwork.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/net/RoomClient.h"

namespace wr {

class Player;

// The online session: connecting to a region of the room service, the lobby, the three ways
// into a room (a private room by code, a public match, an online map), the hand-over to the
// match scene and peers leaving; in a match, the networked participants and the match
// messages. One instance lives across scene loads; a later copy removes itself. Service
// events are handled on the game loop, from Update.
class NetworkManager : public Component, public MatchNetwork {
 public:
  static inline NetworkManager* Instance = nullptr;

  wire::Properties playerProperties;
  bool isNetworkGameRunning = false;
  std::string playerTemplate = "PlayerTemplate";  // template name of networked participants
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
  // What map pieces above the session do with the messages that concern them.
  std::function<void(int team)> onAddScoreSoccerTeam;
  std::function<void(const std::vector<int>& columns)> onSetModularMap;
  // A copy of a map piece's networked object (one a map allowed), just built on this peer.
  std::function<void(GameObject& object)> onNetworkObject;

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
  // Other networked objects a map may create (ball, bomb); no other template is built from
  // what a peer asks for.
  void AllowNetworkTemplate(const std::string& templateName);
  // Creates `templateName` at `position` for every peer, owned by this one.
  void CreateNetworkObject(const std::string& templateName, Vec3 position);
  // Takes one of this peer's networked objects off the room's list, for every peer.
  void DestroyNetworkObject(GameObject& object);

  // MatchNetwork.
  bool IsGameRunning() const override { return isNetworkGameRunning; }
  bool IsNetworkLoaded() const override { return isNetworkLoaded; }
  bool IsOnlineMap() const override { return isMapOnline; }
  bool IsMasterClient() const override { return client_->isMasterClient(); }
  std::int32_t LocalActor() const override { return client_->localActor(); }
  int PlayersInRoom() const override;
  void SpawnOwnParticipant(Vec3 position) override;
  void LeaveOnline() override;
  void SendRPCNoParra(const char* name, MessageTarget target) override;
  void SendRPC(const char* name, MessageTarget target) override;
  void SendRPC(const char* name, MessageTarget target, const std::vector<std::int32_t>& data) override;
  void SendRPCBool(const char* name, MessageTarget target, std::int32_t actorNumber, bool isActive) override;
  void SendRPCInt(const char* name, MessageTarget target, std::int32_t value) override;
  void SendRPCActorNumberInt(const char* name, MessageTarget target, std::int32_t value) override;

  // The match messages, received.
  void OnSceneLoaded(std::int32_t actorNumber);
  void BecomeRagdoll(std::int32_t actorNumber);
  void ActiveCrown(std::int32_t actorNumber, bool isActive);
  void HoldEgg(std::int32_t actorNumber);
  void AddScoreSoccerTeam(std::int32_t Team);
  void SetModularMap2OnOtherPlayer(const std::vector<std::int32_t>& data);
  void NofityChooseMap();
  void ChatIcon(std::int32_t actorNumber, std::int32_t value);
  void ShootGrenade(std::int32_t actorNumber);
  // A message as the service delivered it: checked against its stamped sender, then run.
  void OnMessage(const ReceivedMessage& message);
  void OnObjectCreated(const NetObjectInfo& object);
  void OnObjectDestroyed(std::uint32_t objectId);
  // A pose streamed by the owner of a networked object.
  void OnState(const StateUpdate& update);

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
  void OnLoadScene(std::int32_t scene);
  void SpawnNetObject(const NetObjectInfo& object);
  void SetUpParticipant(GameObject& body, const NetObjectInfo& object);
  void CheckEveryoneLoaded();
  void ReleaseHeldMessages();
  void Send(const char* name, wire::MessageArgs args, MessageTarget target);

  std::unique_ptr<RoomClient> client_;
  std::string region_;
  std::set<std::int32_t> loadedActors_;                  // "OnSceneLoaded" seen, participant or not
  std::map<std::uint32_t, Ref<GameObject>> netObjects_;  // this scene's copies by object id
  std::set<std::string> networkTemplates_;
  bool holdMessages_ = false;  // the match scene is loading: its messages wait for it
  std::vector<ReceivedMessage> heldMessages_;
};

}  // namespace wr
