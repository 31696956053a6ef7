#include "online/NetworkManager.h"

#include <random>
#include <stdexcept>

#include "match/GameManager.h"
#include "match/MapID.h"
#include "match/MatchServices.h"
#include "match/PlanceManager.h"
#include "match/Player.h"
#include "online/RoomRules.h"
#include "online/StringNetWork.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/net/ServerSettings.h"

namespace wr {

namespace network_manager {
constexpr int kPrivateCodeLow = 100000;
constexpr int kPrivateCodeHigh = 999998;
constexpr std::uint8_t kPrivateRoomPeers = 4;
constexpr std::uint8_t kRandomRoomPeers = 2;

RoomOptions GuardedOptions() {
  RoomOptions options;
  options.senderMessages = SenderStampedMessages();
  options.masterOnlyMessages = MasterOnlyMessages();
  return options;
}

wire::Properties PublicMapProperties(int mapId) {
  return {{StringNetWork::MAP_RULE_KEY, std::string("public")}, {StringNetWork::MAP_CODE, mapId}};
}
}  // namespace network_manager

void NetworkManager::Awake() {
  if (Instance && Instance != this) {
    GameObject::Destroy(&gameObject());
    return;
  }
  Instance = this;
  GameObject::DontDestroyOnLoad(&gameObject());
  client_ = std::make_unique<RoomClient>();
  BindServiceEvents();
}

void NetworkManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void NetworkManager::Update(float) {
  if (client_) client_->Service();
}

void NetworkManager::BindServiceEvents() {
  RoomClientEvents& e = client_->events;
  e.connected = [this] { OnConnectedToMaster(); };
  e.lobbyJoined = [this](std::uint32_t) { OnJoinedLobby(); };
  e.joinRoomFailed = [this](wire::ErrorCode, const std::string&) { OnJoinRoomFailed(); };
  e.createRoomFailed = [this](wire::ErrorCode, const std::string&) { OnCreateRoomFailed(); };
  e.joinRandomFailed = [this](wire::ErrorCode, const std::string&) { OnJoinRandomFailed(); };
  e.joinedRoom = [this] { OnJoinedRoom(); };
  e.disconnected = [this](DisconnectCause cause, const std::string&) { OnDisconnected(cause); };
  e.peerEntered = [this](const RoomPeer& peer) { OnPlayerEnteredRoom(peer); };
  e.peerLeft = [this](const RoomPeer& peer) { OnPlayerLeftRoom(peer); };
  e.loadScene = [](std::int32_t scene) { SceneManager::LoadScene(scene); };
  e.masterSwitched = [this](std::int32_t) {
    if (screens.roomHostChanged) screens.roomHostChanged();
  };
}

void NetworkManager::LoginToMaster() {
  // Already online (the co-op panel opened twice, or an online map chosen from there): the
  // session is set up again rather than dropped.
  if (client_->isConnected()) return InitNetwork();
  if (client_->isConnecting()) return;
  ServerSettings settings = ServerSettings::Load();
  if (region_.empty()) region_ = settings.defaultRegion;
  ServerAddress address = settings.AddressFor(region_);
  client_->appId = settings.appId;
  client_->appVersion = settings.appVersion;
  if (!client_->Connect(address.host, address.port, region_))
    Log::Error("Disconnect: " + std::string(DisconnectCauseName(DisconnectCause::ConnectFailed)));
}

void NetworkManager::OnConnectedToMaster() { client_->JoinLobby(); }

void NetworkManager::OnJoinedLobby() { InitNetwork(); }

void NetworkManager::InitNetwork() {
  try {
    if (!MatchServices::Installed()) throw std::runtime_error("no save to take the player from");
    MatchServices& save = MatchServices::Get();
    int rows = save.LeaderboardSize();
    if (rows <= 0) throw std::runtime_error("the league has no player row");
    SetNameToNetWork(save.LeaderboardName(rows - 1));
    SetSkinDataPlayer(save.SelectedSkin(), save.SelectedPet());
    client_->automaticallySyncScene = true;
    isNetworkGameRunning = true;
    if (screens.refreshRegionLabel) screens.refreshRegionLabel();
    if (screens.hideConnectingNotice) screens.hideConnectingNotice();
    if (isMapOnline) JoinRoomWithMap(idMapCache);
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

void NetworkManager::SetNameToNetWork(const std::string& name) { client_->SetNickname(name); }

void NetworkManager::SetSkinDataPlayer(int skinId, int petId) {
  playerProperties[StringNetWork::skinIdPlayer] = std::to_string(skinId);
  playerProperties[StringNetWork::petIdPlayer] = std::to_string(petId);
  client_->SetPlayerProperties(playerProperties);
}

void NetworkManager::CreateRoom() {
  RoomOptions options = network_manager::GuardedOptions();
  options.maxPeers = network_manager::kPrivateRoomPeers;
  options.isVisible = false;
  options.cleanupOnLeave = false;
  // The code is the key to the room: drawn from the system's entropy, as the game's generator
  // starts every process on the same sequence.
  std::random_device entropy;
  int code = std::uniform_int_distribution<int>(network_manager::kPrivateCodeLow,
                                                network_manager::kPrivateCodeHigh)(entropy);
  client_->CreateRoom(std::to_string(code), options);
  isPlayWithFriend = true;
}

void NetworkManager::JoinRoom(const std::string& nameRoom) { client_->JoinRoom(nameRoom); }

void NetworkManager::JoinRoomWithMap(int mapId) {
  // Remembered, so a room made when none is found is made for this map.
  idMapCache = static_cast<std::uint8_t>(mapId);
  client_->JoinRandomRoom(network_manager::PublicMapProperties(mapId), maxPlayer);
}

void NetworkManager::CreatePublicRoom(int mapId) {
  RoomOptions options = network_manager::GuardedOptions();
  options.maxPeers = maxPlayer;
  options.isVisible = true;
  options.cleanupOnLeave = false;
  options.properties = network_manager::PublicMapProperties(mapId);
  options.lobbyKeys = {StringNetWork::MAP_RULE_KEY, StringNetWork::MAP_CODE};
  client_->CreateRoom("", options);
}

void NetworkManager::JoinRandomRoom() {
  client_->JoinRandomRoom({{StringNetWork::MAP_RULE_KEY, std::string("public")}},
                          network_manager::kRandomRoomPeers);
}

void NetworkManager::JoinAnyRandomRoom() { client_->JoinAnyRandomRoom(); }

void NetworkManager::SetOnlineMap(int min, int max, int idmap) {
  minPlayer = static_cast<std::uint8_t>(min);
  maxPlayer = static_cast<std::uint8_t>(max);
  isMapOnline = true;
  isPublicRoom = true;
  idMapCache = static_cast<std::uint8_t>(idmap);
}

void NetworkManager::DisconnectNetwork() {
  isNetworkGameRunning = false;
  isPublicRoom = false;
  isMapOnline = false;
  isPlayWithFriend = false;
  client_->Disconnect();
}

void NetworkManager::ReconnectNetwork() {
  client_->LeaveRoom();
  isPublicRoom = false;
  isJoinRandomMap = false;
}

void NetworkManager::ChangeRegion(const std::string& code) {
  client_->Disconnect();
  region_ = code;
  LoginToMaster();
}

std::vector<int> NetworkManager::BuiltMapScenes() {
  std::vector<int> scenes;
  for (int scene = 1; scene <= kPlayableMaps; ++scene)
    if (SceneManager::HasScene(scene)) scenes.push_back(scene);
  return scenes;
}

void NetworkManager::OnJoinRoomFailed() {
  if (screens.showDialog) screens.showDialog("Room not found!");
}

void NetworkManager::OnCreateRoomFailed() {
  if (screens.showDialog) screens.showDialog("Create room fail!");
}

// No room found: make one. For the all-maps choice its map is drawn among the maps this
// build has, so the room never asks its peers for a scene that is not there.
void NetworkManager::OnJoinRandomFailed() {
  if (!isMapOnline && isJoinRandomMap) {
    std::vector<int> maps = BuiltMapScenes();
    if (!maps.empty())
      idMapCache = static_cast<std::uint8_t>(
          maps[static_cast<std::size_t>(Random::IntExclusive(0, static_cast<int>(maps.size())))]);
  }
  CreatePublicRoom(idMapCache);
}

void NetworkManager::OnJoinedRoom() {
  if (!isPublicRoom && screens.openRoom) screens.openRoom();
}

void NetworkManager::OnDisconnected(DisconnectCause cause) {
  Log::Info("Disconnect: " + std::string(DisconnectCauseName(cause)));
  if (cause != DisconnectCause::ClientDisconnect && screens.connectionLost) screens.connectionLost(cause);
}

void NetworkManager::OnPlayerEnteredRoom(const RoomPeer& player) {
  if (!isPublicRoom) {
    if (screens.addRoomPeer) screens.addRoomPeer(player);
    return;
  }
  StartMatchWhenFull();
}

// A full public room starts at once: the master hides it and loads its map for everyone.
void NetworkManager::StartMatchWhenFull() {
  const std::optional<RoomState>& room = client_->room();
  if (!room || !client_->isMasterClient() || PlayersInRoom() < room->maxPeers) return;
  auto map = room->properties.find(StringNetWork::MAP_CODE);
  const auto* scene = map == room->properties.end() ? nullptr : std::get_if<std::int32_t>(&map->second);
  if (!scene) return;
  client_->SetRoomVisible(false);
  client_->LoadSceneForRoom(*scene);
}

void NetworkManager::OnPlayerLeftRoom(const RoomPeer& player) {
  bool formingRoom = screens.isHomeScreen && screens.isHomeScreen() && !isMapOnline;
  if (!formingRoom) {
    WhenPlayerLeftGame(player);
    return;
  }
  if (screens.removeRoomPeer) screens.removeRoomPeer(player);
  if (screens.hideChooseMapNotice) screens.hideChooseMapNotice();
}

Player* NetworkManager::DetectPlayerNetwork(std::int32_t actorNumber) const {
  auto it = playerNetworkList.find(actorNumber);
  return it == playerNetworkList.end() ? nullptr : it->second.get();
}

void NetworkManager::WhenPlayerLeftGame(const RoomPeer& player) {
  GameManager* match = GameManager::Instance;
  if (!match) return;
  if (Player* participant = DetectPlayerNetwork(player.actorNumber)) {
    playerNetworkList.erase(player.actorNumber);
    if (!isMapOnline) participant->playerInfo.isEliminated = true;
    GameObject::Destroy(&participant->gameObject());
  }
  if (match->planceManager) match->planceManager->CheckVictoryOnPlance();
}

int NetworkManager::PlayersInRoom() const {
  return client_->room() ? static_cast<int>(client_->room()->peers.size()) : 0;
}

}  // namespace wr
