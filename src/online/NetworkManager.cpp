/*
 * Connects the game to the room service and keeps an online match in step with it. Update services
 * the client, whose events lead from login through the lobby into a room, then to scene loads,
 * networked bodies and match messages. While a scene loads, messages are held and new objects wait
 * in the room's list, until SpawnOwnParticipant ends the wait. Bodies are kept by object id and
 * participants by actor number. The match starts once every peer's participant is present and has
 * reported its scene loaded.
 */
#include "online/NetworkManager.h"

#include <algorithm>
#include <charconv>
#include <random>
#include <stdexcept>

#include "match/AutoPilot.h"
#include "match/CheckCollision.h"
#include "match/GameManager.h"
#include "match/MapID.h"
#include "match/MatchServices.h"
#include "match/NetworkBody.h"
#include "match/PlanceManager.h"
#include "match/Player.h"
#include "match/PlayerController.h"
#include "match/RoundOverManager.h"
#include "match/ShootingBehavior.h"
#include "match/WinLandController.h"
#include "online/RoomRules.h"
#include "online/StringNetWork.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/net/ServerSettings.h"

namespace wr {

namespace network_manager {
// Both ends can be drawn, which gives 899,999 codes, and none is shorter than six digits.
constexpr int kPrivateCodeLow = 100000;
constexpr int kPrivateCodeHigh = 999998;
constexpr std::uint8_t kPrivateRoomPeers = 4;
constexpr std::uint8_t kRandomRoomPeers = 2;

// Both room creators start from these options, so the service is given the same two lists of
// message names that OnMessage checks on arrival.
RoomOptions GuardedOptions() {
  RoomOptions options;
  options.senderMessages = SenderStampedMessages();
  options.masterOnlyMessages = MasterOnlyMessages();
  return options;
}

// A player property written as a decimal number; 0 when missing or not a number.
int NumberProperty(const RoomPeer* peer, const char* key) {
  if (!peer) return 0;
  auto it = peer->properties.find(key);
  if (it == peer->properties.end()) return 0;
  // Only text counts, which is how SetSkinDataPlayer writes these values; a property stored as
  // another type gives 0.
  if (const auto* text = std::get_if<std::string>(&it->second)) {
    int value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text
    // or an overflowing one gives 0.
    return ec == std::errc() && end == text->data() + text->size() ? value : 0;
  }
  return 0;
}

// A missing argument or one of another type gives an empty result instead of an exception, so
// OnMessage can pass over a malformed message.
std::optional<std::int32_t> IntArg(const wire::MessageArgs& args, std::size_t i) {
  if (i >= args.size()) return std::nullopt;
  if (const auto* v = std::get_if<std::int32_t>(&args[i])) return *v;
  return std::nullopt;
}

std::optional<bool> BoolArg(const wire::MessageArgs& args, std::size_t i) {
  if (i >= args.size()) return std::nullopt;
  if (const auto* v = std::get_if<bool>(&args[i])) return *v;
  return std::nullopt;
}

bool IsIn(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Only the position is filled in; the rest of the pose keeps its defaults.
wire::ObjectPose PoseAt(Vec3 position) {
  wire::ObjectPose pose;
  pose.position = {position.x, position.y, position.z};
  return pose;
}

// Used both as the filter of a random join and as the properties of a new room, so a peer looking
// for a map matches rooms that CreatePublicRoom made for it.
wire::Properties PublicMapProperties(int mapId) {
  return {{StringNetWork::MAP_RULE_KEY, std::string("public")}, {StringNetWork::MAP_CODE, mapId}};
}
}  // namespace network_manager

void NetworkManager::Awake() {
  // A second manager, as when its scene is loaded again, removes itself before it makes a client
  // or replaces the installed one.
  if (Instance && Instance != this) {
    GameObject::Destroy(&gameObject());
    return;
  }
  Instance = this;
  MatchNetwork::Install(this);
  GameObject::DontDestroyOnLoad(&gameObject());
  client_ = std::make_unique<RoomClient>();
  // The events are bound before any login, so the first connection already finds its handlers.
  BindServiceEvents();
}

void NetworkManager::OnDestroy() {
  // A duplicate removed by Awake stops here and leaves the real manager's pointer and registration
  // alone.
  if (Instance != this) return;
  Instance = nullptr;
  // This peer's bodies stay in the scene until it goes; they stream through nobody now.
  for (const auto& [id, copy] : netObjects_)
    if (NetworkBody* stream = copy ? copy->GetComponent<NetworkBody>() : nullptr) stream->sendPose = nullptr;
  // Uninstalls only itself, in case another network has been installed since.
  if (MatchNetwork::Installed() == this) MatchNetwork::Install(nullptr);
}

void NetworkManager::Update(float) {
  // A duplicate that Awake turned away has no client.
  if (client_) client_->Service();
}

// Routes each client event to its handler and drops the details a handler does not use. The
// screens callbacks are optional throughout and are tested before each call.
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
  e.loadScene = [this](std::int32_t scene) { OnLoadScene(scene); };
  e.message = [this](const ReceivedMessage& message) { OnMessage(message); };
  e.objectCreated = [this](const NetObjectInfo& object) { OnObjectCreated(object); };
  e.objectDestroyed = [this](std::uint32_t objectId) { OnObjectDestroyed(objectId); };
  e.state = [this](const StateUpdate& update) { OnState(update); };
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
  // The default applies only while no region is chosen; one set by ChangeRegion is kept for later
  // logins.
  if (region_.empty()) region_ = settings.defaultRegion;
  ServerAddress address = settings.AddressFor(region_);
  client_->appId = settings.appId;
  client_->appVersion = settings.appVersion;
  if (!client_->Connect(address.host, address.port, region_))
    Log::Error("Disconnect: " + std::string(DisconnectCauseName(DisconnectCause::ConnectFailed)));
}

// Second step of the login: joining the lobby leads to OnJoinedLobby, which sets up the session.
void NetworkManager::OnConnectedToMaster() { client_->JoinLobby(); }

void NetworkManager::OnJoinedLobby() { InitNetwork(); }

// Prepares a connected session from the save: name and skin first, so they are set before a room
// is joined and other peers can read them when they build this player. A missing save or an empty
// league ends the set-up with a logged error, and isNetworkGameRunning is then not set by this
// call.
void NetworkManager::InitNetwork() {
  try {
    if (!MatchServices::Installed()) throw std::runtime_error("no save to take the player from");
    MatchServices& save = MatchServices::Get();
    int rows = save.LeaderboardSize();
    if (rows <= 0) throw std::runtime_error("the league has no player row");
    // The player's name is read from the last row of the league: with 20 rows, row 19.
    SetNameToNetWork(save.LeaderboardName(rows - 1));
    SetSkinDataPlayer(save.SelectedSkin(), save.SelectedPet());
    client_->automaticallySyncScene = true;
    isNetworkGameRunning = true;
    if (screens.refreshRegionLabel) screens.refreshRegionLabel();
    if (screens.hideConnectingNotice) screens.hideConnectingNotice();
    // An online map was chosen before the login, so the search for its room starts without another
    // press.
    if (isMapOnline) JoinRoomWithMap(idMapCache);
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

void NetworkManager::SetNameToNetWork(const std::string& name) { client_->SetNickname(name); }

void NetworkManager::SetSkinDataPlayer(int skinId, int petId) {
  // Stored as decimal text, the form NumberProperty reads back on the other peers.
  playerProperties[StringNetWork::skinIdPlayer] = std::to_string(skinId);
  playerProperties[StringNetWork::petIdPlayer] = std::to_string(petId);
  client_->SetPlayerProperties(playerProperties);
}

void NetworkManager::CreateRoom() {
  RoomOptions options = network_manager::GuardedOptions();
  options.maxPeers = network_manager::kPrivateRoomPeers;
  // Kept out of the public listing; friends enter through JoinRoom with the code as the room's
  // name.
  options.isVisible = false;
  // The room does not clear up after a leaving peer; WhenPlayerLeftGame removes its participant on
  // each remaining peer.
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
  // Searches by rule, map and room size together. When nothing fits, OnJoinRandomFailed makes the
  // room from idMapCache.
  client_->JoinRandomRoom(network_manager::PublicMapProperties(mapId), maxPlayer);
}

void NetworkManager::CreatePublicRoom(int mapId) {
  RoomOptions options = network_manager::GuardedOptions();
  options.maxPeers = maxPlayer;
  options.isVisible = true;
  options.cleanupOnLeave = false;
  options.properties = network_manager::PublicMapProperties(mapId);
  // Lists the two properties that random joins filter on, so that the lobby can match them.
  options.lobbyKeys = {StringNetWork::MAP_RULE_KEY, StringNetWork::MAP_CODE};
  client_->CreateRoom("", options);
}

void NetworkManager::JoinRandomRoom() {
  // Filters on the rule alone, so a public room for any map will do as long as it is for two
  // peers.
  client_->JoinRandomRoom({{StringNetWork::MAP_RULE_KEY, std::string("public")}},
                          network_manager::kRandomRoomPeers);
}

void NetworkManager::JoinAnyRandomRoom() { client_->JoinAnyRandomRoom(); }

// Only records the choice; the join follows from InitNetwork once the session is ready. The three
// numbers are kept in eight bits, so each must lie between 0 and 255.
void NetworkManager::SetOnlineMap(int min, int max, int idmap) {
  minPlayer = static_cast<std::uint8_t>(min);
  maxPlayer = static_cast<std::uint8_t>(max);
  isMapOnline = true;
  isPublicRoom = true;
  idMapCache = static_cast<std::uint8_t>(idmap);
}

void NetworkManager::DisconnectNetwork() {
  // The flags are cleared before the connection is dropped, so a later login does not go straight
  // into the old map's search.
  isNetworkGameRunning = false;
  isPublicRoom = false;
  isMapOnline = false;
  isPlayWithFriend = false;
  client_->Disconnect();
}

// Leaves the room but keeps the connection. isNetworkGameRunning and isMapOnline stay as they are,
// unlike in DisconnectNetwork.
void NetworkManager::ReconnectNetwork() {
  client_->LeaveRoom();
  isPublicRoom = false;
  isJoinRandomMap = false;
}

void NetworkManager::ChangeRegion(const std::string& code) {
  // The old connection must go first, as LoginToMaster only sets up the session again when it
  // finds itself connected. The region is stored before the login, which reads it.
  client_->Disconnect();
  region_ = code;
  LoginToMaster();
}

std::vector<int> NetworkManager::BuiltMapScenes() {
  std::vector<int> scenes;
  // Counting starts at 1, so scene 0 is never offered as a map. The scene number also serves as
  // the map id.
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
  // A map the player picked is kept; only the all-maps choice draws a new one.
  if (!isMapOnline && isJoinRandomMap) {
    std::vector<int> maps = BuiltMapScenes();
    // The upper bound is excluded: with maps {1, 2, 5} the draw gives 0, 1 or 2, and 2 means map
    // 5. With no maps built, idMapCache keeps its earlier value.
    if (!maps.empty())
      idMapCache = static_cast<std::uint8_t>(
          maps[static_cast<std::size_t>(Random::IntExclusive(0, static_cast<int>(maps.size())))]);
  }
  CreatePublicRoom(idMapCache);
}

void NetworkManager::OnJoinedRoom() {
  // A private room shows its waiting screen; a public one shows nothing here and starts by itself
  // when it is full.
  if (!isPublicRoom && screens.openRoom) screens.openRoom();
}

void NetworkManager::OnDisconnected(DisconnectCause cause) {
  Log::Info("Disconnect: " + std::string(DisconnectCauseName(cause)));
  // A disconnect this peer asked for is only logged, so leaving on purpose raises no
  // lost-connection notice.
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
  // Only the master goes on, so one peer orders the scene and not all of them. With room for 2,
  // the first peer alone returns here and the second one's arrival starts the match.
  if (!room || !client_->isMasterClient() || PlayersInRoom() < room->maxPeers) return;
  auto map = room->properties.find(StringNetWork::MAP_CODE);
  const auto* scene = map == room->properties.end() ? nullptr : std::get_if<std::int32_t>(&map->second);
  // A room whose map is missing or is not an integer cannot be started.
  if (!scene) return;
  client_->SetRoomVisible(false);
  client_->LoadSceneForRoom(*scene);
}

void NetworkManager::OnPlayerLeftRoom(const RoomPeer& player) {
  // On the home screen with no online map chosen, the leaver is just an entry in the room's list.
  // In any other case it may have a body in the match.
  bool formingRoom = screens.isHomeScreen && screens.isHomeScreen() && !isMapOnline;
  if (!formingRoom) {
    WhenPlayerLeftGame(player);
    return;
  }
  if (screens.removeRoomPeer) screens.removeRoomPeer(player);
  if (screens.hideChooseMapNotice) screens.hideChooseMapNotice();
}

// Null when the peer's participant is not built yet or has already been removed, so callers must
// test the result.
Player* NetworkManager::DetectPlayerNetwork(std::int32_t actorNumber) const {
  auto it = playerNetworkList.find(actorNumber);
  return it == playerNetworkList.end() ? nullptr : it->second.get();
}

namespace network_manager {
// This peer's round is over and the participant leaving is the only one still standing
// besides this peer's player: its peer leaves a round it won, and it stays the winner here.
void KeepWinnerWhoLeaves(GameManager& match, const Player& leaving) {
  // A round still running, or a leaver already eliminated, leaves no winner to keep.
  if (!match.isEndGame || leaving.playerInfo.isEliminated || !match.winLandController) return;
  if (RoundOverManager::OthersStanding() == 1) match.winLandController->KeepFinalPlayer(leaving);
}
}  // namespace network_manager

void NetworkManager::WhenPlayerLeftGame(const RoomPeer& player) {
  GameManager* match = GameManager::Instance;
  if (!match) return;
  loadedActors_.erase(player.actorNumber);
  if (Player* participant = DetectPlayerNetwork(player.actorNumber)) {
    // Must run before the participant is erased and destroyed, since it reads its state and counts
    // who is still standing.
    network_manager::KeepWinnerWhoLeaves(*match, *participant);
    // Taken off the list at once, so the check below neither waits for this participant nor reads
    // it.
    playerNetworkList.erase(player.actorNumber);
    // Marked before the destruction and the victory check, so code that still reaches the body
    // sees it as out of the round.
    if (!isMapOnline) participant->playerInfo.isEliminated = true;
    GameObject::Destroy(&participant->gameObject());
  }
  // Whoever is left may have been waiting only for the peer that went.
  CheckEveryoneLoaded();
  // The departure may have left a single player or side, so victory is judged again.
  if (match->planceManager) match->planceManager->CheckVictoryOnPlance();
}

// Zero outside a room.
int NetworkManager::PlayersInRoom() const {
  return client_->room() ? static_cast<int>(client_->room()->peers.size()) : 0;
}

void NetworkManager::AllowNetworkTemplate(const std::string& templateName) {
  // A map must register its pieces after its load was ordered, because OnLoadScene empties this
  // set; SpawnNetObject refuses names that are not in it.
  networkTemplates_.insert(templateName);
}

// ---- The match scene -------------------------------------------------------------------

// A scene loaded for the room: its messages wait until its set-up has made this peer's
// participant, so none is lost to a scene that is not there yet.
void NetworkManager::OnLoadScene(std::int32_t scene) {
  // Holding starts before the lists are emptied and the scene is loaded, so nothing that arrives
  // in between acts on the old match.
  holdMessages_ = true;
  heldMessages_.clear();
  netObjects_.clear();
  playerNetworkList.clear();
  loadedActors_.clear();
  isNetworkLoaded = false;
  // Each map allows its own pieces again as it starts.
  networkTemplates_.clear();
  SceneManager::LoadScene(scene);
}

// Ends the wait begun by OnLoadScene and must run once the scene's GameManager exists. The order
// counts: bodies from the room's list are built first, so the held messages released at the end
// find their participants.
void NetworkManager::SpawnOwnParticipant(Vec3 position) {
  client_->CreateObject(playerTemplate, network_manager::PoseAt(position));
  SendRPC("OnSceneLoaded", MessageTarget::All);
  // Participants of peers that were quicker came while the scene was loading.
  if (client_->room())
    for (const auto& [id, object] : client_->room()->objects) SpawnNetObject(object);
  ReleaseHeldMessages();
}

void NetworkManager::ReleaseHeldMessages() {
  // The flag drops first, or OnMessage would queue each message again. The list is moved out
  // before the replay, because a handled message could start another hold and change heldMessages_
  // during the loop.
  holdMessages_ = false;
  std::vector<ReceivedMessage> held = std::move(heldMessages_);
  heldMessages_.clear();
  for (const ReceivedMessage& message : held) OnMessage(message);
}

void NetworkManager::LeaveOnline() {
  if (isNetworkGameRunning) DisconnectNetwork();
  GameObject::Destroy(&gameObject());
}

void NetworkManager::CreateNetworkObject(const std::string& templateName, Vec3 position) {
  // Only asks the service. The body is built by SpawnNetObject, which hands a map's own piece on
  // through onNetworkObject.
  client_->CreateObject(templateName, network_manager::PoseAt(position));
}

void NetworkManager::DestroyNetworkObject(GameObject& object) {
  const std::optional<RoomState>& room = client_->room();
  if (!room) return;
  // Finds the id by comparing addresses, then asks for removal only if this peer owns the object.
  // The body itself goes in OnObjectDestroyed, so it stays in the scene until that event.
  for (const auto& [id, copy] : netObjects_) {
    if (copy.get() != &object) continue;
    auto known = room->objects.find(id);
    if (known != room->objects.end() && known->second.owner == room->localActor) client_->DestroyObject(id);
    return;
  }
}

void NetworkManager::OnObjectCreated(const NetObjectInfo& object) {
  // Before the match scene has made its own participant the copy waits in the room's list.
  if (!GameManager::Instance || holdMessages_) return;
  SpawnNetObject(object);
}

void NetworkManager::SpawnNetObject(const NetObjectInfo& object) {
  // The walk over the room's list and the creation event can both name the same object; the second
  // call does nothing.
  if (netObjects_.count(object.id)) return;
  bool isParticipant = object.templateName == playerTemplate;
  // A peer names what it creates; only what a match makes online is built.
  if (!isParticipant && !networkTemplates_.count(object.templateName)) {
    Log::Error("networked object '" + object.templateName + "' from actor " + std::to_string(object.owner) +
               " ignored");
    return;
  }
  // One participant per peer: a second one would be a body nobody steers.
  if (isParticipant && DetectPlayerNetwork(object.owner)) return;
  const auto& p = object.pose.position;
  GameObject* body = Instantiate(object.templateName, Vec3(p[0], p[1], p[2]));
  if (!body) return;
  netObjects_[object.id] = body;
  if (auto* stream = body->GetComponent<NetworkBody>()) {
    stream->owner = object.owner;
    stream->objectId = object.id;
    // The owner's body sends its pose through the client, while the copies elsewhere only follow.
    // The id is captured by value, because the object info is a reference that may be gone when
    // the callback runs.
    if (object.owner == client_->localActor()) {
      std::uint32_t id = object.id;
      stream->sendPose = [this, id](const wire::ObjectPose& pose) { client_->SendState(id, pose); };
    } else {
      stream->BecomeRemote();
    }
  }
  // Runs after the stream has its owner and id, so the participant's set-up finds the body's
  // network role settled.
  if (isParticipant) SetUpParticipant(*body, object);
  if (!isParticipant && onNetworkObject) onNetworkObject(*body);
}

void NetworkManager::SetUpParticipant(GameObject& body, const NetObjectInfo& object) {
  auto* controller = body.GetComponent<PlayerController>();
  if (!controller) return;
  bool isLocal = object.owner == client_->localActor();
  const RoomPeer* peer = client_->FindPeer(object.owner);
  playerNetworkList[object.owner] = controller;
  // A peer no longer in the room gives an empty name, and NumberProperty turns it into skin 0 and
  // pet 0.
  controller->InitNetwork(object.owner, peer ? peer->nickname : std::string(),
                          network_manager::NumberProperty(peer, StringNetWork::skinIdPlayer),
                          network_manager::NumberProperty(peer, StringNetWork::petIdPlayer), isLocal);
  // The loaded message can arrive before the body exists; loadedActors_ remembers it, so the
  // participant does not wait for a message that will not come again.
  controller->isLoadSceneComplete = loadedActors_.count(object.owner) > 0;
  if (isLocal) {
    // Only this peer's own participant becomes the match's player and gets the autopilot; the
    // others are driven from their own peers.
    if (GameManager* match = GameManager::Instance) match->player = controller;
    AutoPilot::InstallOn(*controller);
  }
  // This may have been the last participant still missing.
  CheckEveryoneLoaded();
}

void NetworkManager::OnObjectDestroyed(std::uint32_t objectId) {
  auto it = netObjects_.find(objectId);
  if (it == netObjects_.end()) return;
  GameObject* copy = it->second.get();
  // A participant goes only when its peer leaves the room.
  if (copy && !copy->GetComponent<Player>()) GameObject::Destroy(copy);
  // The id is forgotten even when the participant's body stays, so later poses for it are ignored.
  netObjects_.erase(it);
}

void NetworkManager::OnState(const StateUpdate& update) {
  auto it = netObjects_.find(update.objectId);
  if (it == netObjects_.end() || !it->second) return;
  auto* stream = it->second->GetComponent<NetworkBody>();
  // Only the owner moves an object; the service checks this too.
  if (!stream || stream->isMine || stream->owner != update.sender) return;
  // Stamped with the local clock on arrival.
  stream->OnPose(update.pose, Time::time());
}

// Starts the match once, when nothing is missing. It is called after each event that could
// complete the set: a participant built, a scene reported loaded, or a peer gone.
void NetworkManager::CheckEveryoneLoaded() {
  GameManager* match = GameManager::Instance;
  if (isNetworkLoaded || !match || holdMessages_) return;
  // With 4 peers and 3 participants the match waits. If the fourth peer leaves, the count drops to
  // 3 and the same participants are enough.
  if (static_cast<int>(playerNetworkList.size()) < PlayersInRoom()) return;
  for (const auto& [actor, participant] : playerNetworkList)
    if (!participant || !participant->isLoadSceneComplete) return;
  // Set before the start, so a call made from within ActiveNetwork cannot start the match again.
  isNetworkLoaded = true;
  match->ActiveNetwork();
}

// ---- Match messages --------------------------------------------------------------------

void NetworkManager::Send(const char* name, wire::MessageArgs args, MessageTarget target) {
  client_->SendMessage(name, std::move(args), target);
}

void NetworkManager::SendRPCNoParra(const char* name, MessageTarget target) { Send(name, {}, target); }

void NetworkManager::SendRPC(const char* name, MessageTarget target) {
  // The local actor number goes first, where OnMessage compares it with the sender the service
  // reports.
  Send(name, {client_->localActor()}, target);
}

void NetworkManager::SendRPC(const char* name, MessageTarget target, const std::vector<std::int32_t>& data) {
  // The whole list travels as one argument, which the receiver reads from place 0.
  Send(name, {data}, target);
}

void NetworkManager::SendRPCBool(const char* name, MessageTarget target, std::int32_t actorNumber,
                                 bool isActive) {
  Send(name, {actorNumber, isActive}, target);
}

void NetworkManager::SendRPCInt(const char* name, MessageTarget target, std::int32_t value) {
  Send(name, {value}, target);
}

void NetworkManager::SendRPCActorNumberInt(const char* name, MessageTarget target, std::int32_t value) {
  // The actor takes place 0 and the value place 1, the order in which the ChatIcon branch reads
  // them.
  Send(name, {client_->localActor(), value}, target);
}

// Receivers trust the sender the service stamped: a message naming another peer as its
// sender, or a master's decision from anyone else, is dropped.
void NetworkManager::OnMessage(const ReceivedMessage& m) {
  // Held messages are kept in order of arrival and go through the checks below only when they are
  // released.
  if (holdMessages_) {
    heldMessages_.push_back(m);
    return;
  }
  using network_manager::BoolArg;
  using network_manager::IntArg;
  std::optional<std::int32_t> first = IntArg(m.args, 0);
  // An absent or non-integer first argument also counts as a mismatch. From sender 3, a first
  // argument of 2 is dropped and 3 passes.
  bool forgedSender = network_manager::IsIn(SenderStampedMessages(), m.name) && first != m.sender;
  const std::optional<RoomState>& room = client_->room();
  // Outside a room there is no master to compare with, so these messages are dropped too.
  bool forgedMaster =
      network_manager::IsIn(MasterOnlyMessages(), m.name) && (!room || room->master != m.sender);
  if (forgedSender || forgedMaster) {
    Log::Error("message " + m.name + " from actor " + std::to_string(m.sender) + " dropped: not its to send");
    return;
  }
  // These handlers are given the sender reported by the service rather than a number from the
  // arguments.
  if (m.name == "OnSceneLoaded") return OnSceneLoaded(m.sender);
  if (m.name == "BecomeRagdoll") return BecomeRagdoll(m.sender);
  if (m.name == "HoldEgg") return HoldEgg(m.sender);
  if (m.name == "ShootGrenade") return ShootGrenade(m.sender);
  if (m.name == "NofityChooseMap") return NofityChooseMap();
  if (m.name == "ChatIcon") {
    if (auto value = IntArg(m.args, 1)) ChatIcon(m.sender, *value);
    return;
  }
  if (m.name == "ActiveCrown") {
    // The player comes from the arguments here and not from the sender; both values must be of the
    // right type or nothing happens.
    auto actor = IntArg(m.args, 0);
    auto isActive = BoolArg(m.args, 1);
    if (actor && isActive) ActiveCrown(*actor, *isActive);
    return;
  }
  if (m.name == "AddScoreSoccerTeam") {
    if (first) AddScoreSoccerTeam(*first);
    return;
  }
  // The emptiness test must come before args[0] is read. A name that matches no branch is ignored
  // without a log entry.
  if (m.name == "SetModularMap2OnOtherPlayer" && !m.args.empty()) {
    if (const auto* data = std::get_if<std::vector<std::int32_t>>(&m.args[0]))
      SetModularMap2OnOtherPlayer(*data);
  }
}

void NetworkManager::OnSceneLoaded(std::int32_t actorNumber) {
  // Recorded even when the participant is not built yet; SetUpParticipant looks it up later.
  loadedActors_.insert(actorNumber);
  if (Player* participant = DetectPlayerNetwork(actorNumber)) participant->isLoadSceneComplete = true;
  CheckEveryoneLoaded();
}

void NetworkManager::BecomeRagdoll(std::int32_t actorNumber) {
  // A message about a participant that is not built yet or has left has no effect.
  Player* participant = DetectPlayerNetwork(actorNumber);
  if (participant && participant->checkCollision) participant->checkCollision->BecomeRagdollNetwork();
}

void NetworkManager::ActiveCrown(std::int32_t actorNumber, bool isActive) {
  if (Player* participant = DetectPlayerNetwork(actorNumber)) participant->ActiveCrownGame(isActive);
}

void NetworkManager::HoldEgg(std::int32_t actorNumber) {
  if (Player* participant = DetectPlayerNetwork(actorNumber)) participant->GrabEnemy(Player::kGrabEgg);
}

void NetworkManager::AddScoreSoccerTeam(std::int32_t Team) {
  // Teams are numbered 0 and 1; any other value is dropped before it reaches the score.
  if ((Team == 0 || Team == 1) && onAddScoreSoccerTeam) onAddScoreSoccerTeam(Team);
}

void NetworkManager::SetModularMap2OnOtherPlayer(const std::vector<std::int32_t>& data) {
  // Copied into a list of plain int, the type the map's callback takes.
  if (onSetModularMap) onSetModularMap(std::vector<int>(data.begin(), data.end()));
}

void NetworkManager::NofityChooseMap() {
  if (screens.showChooseMapNotice) screens.showChooseMapNotice();
}

void NetworkManager::ChatIcon(std::int32_t actorNumber, std::int32_t value) {
  if (Player* participant = DetectPlayerNetwork(actorNumber)) participant->ShowIconNetwork(value);
}

void NetworkManager::ShootGrenade(std::int32_t actorNumber) {
  Player* participant = DetectPlayerNetwork(actorNumber);
  // Participants without a shooting part ignore the shot.
  if (participant && participant->shootingBehavior) participant->shootingBehavior->OnShootNetwork();
}

}  // namespace wr
