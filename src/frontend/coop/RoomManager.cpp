/*
 * Keeps the room screen in step with the network room. Init rebuilds the rows from the room's
 * current peers, and the join, leave and host-change calls then adjust them one at a time. The
 * rows live in playerContentList, keyed by actor number, and LayOutRows places them again when one
 * comes or goes. A join enables the start button if this player is the host; pressing it notifies
 * the guests and opens the map selection.
 */
#include "frontend/coop/RoomManager.h"

#include <charconv>

#include "frontend/SelectMapManager.h"
#include "frontend/StageUIManager.h"
#include "frontend/coop/RoomPlayerContent.h"
#include "online/NetworkManager.h"
#include "online/StringNetWork.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMotion.h"
#include "services/SoundIds.h"
#include "services/StageServices.h"

namespace wr {

namespace room_manager {
// CurrentRoom returns a reference, so the empty answer must be an object that outlives the call;
// hence the static.
const std::optional<RoomState>& NoRoom() {
  static const std::optional<RoomState> none;
  return none;
}

const std::optional<RoomState>& CurrentRoom() {
  return NetworkManager::Instance ? NetworkManager::Instance->client().room() : NoRoom();
}

// The skin a peer wears, from its "skinIdPlayer" text; -1 when it is not a number.
std::int32_t SkinOf(const RoomPeer& peer) {
  auto it = peer.properties.find(StringNetWork::skinIdPlayer);
  const auto* text = it == peer.properties.end() ? nullptr : std::get_if<std::string>(&it->second);
  std::int32_t skin = -1;
  // from_chars leaves the number untouched on failure, so empty, non-numeric or overflowing text
  // keeps -1. It reads leading digits only: "12x" gives 12.
  if (text) std::from_chars(text->data(), text->data() + text->size(), skin);
  return skin;
}
}  // namespace room_manager

void RoomManager::Start() {
  if (startBtn) startBtn->AddListener([this] { OnStartGame(); });
  if (closeBtn) closeBtn->AddListener([this] { OnClose(); });
}

void RoomManager::Init() {
  const std::optional<RoomState>& room = room_manager::CurrentRoom();
  // Rows of an earlier room must go first: actor numbers can repeat between rooms, and
  // AddPlayerContent skips a number it already has.
  ClearAllPlayerContent();
  // Start is disabled even for the host, until OnPlayerJoin sees a second player.
  SetStartUsable(false);
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
  // Without a room the screen still opens, but with no rows.
  if (!room) return;
  if (nameRoom) nameRoom->text = "ROOM ID " + room->name;
  for (const auto& [actor, peer] : room->peers) AddPlayerContent(peer);
}

void RoomManager::AddPlayerContent(const RoomPeer& player) {
  // One row per actor: a peer that Init has already added is not added again when its join is
  // reported.
  if (!playerTransform || DetectPlayerContent(player.actorNumber)) return;
  GameObject* row =
      Instantiate(playerRowTemplate, vec3::zero, kIdentityRotation, &playerTransform->transform());
  auto* content = row ? row->GetComponent<RoomPlayerContent>() : nullptr;
  if (!content) return;
  content->InitNamePlayer(player.nickname);
  content->ChangeAvatar(room_manager::SkinOf(player));
  const std::optional<RoomState>& room = room_manager::CurrentRoom();
  // A host already named by the room gets its medal here; a later change of host comes through
  // OnHostChanged.
  if (room && room->master == player.actorNumber) content->SetMaster();
  if (room && room->localActor == player.actorNumber) content->MarkLocal();
  playerContentList[player.actorNumber] = content;
  LayOutRows();
}

void RoomManager::OnPlayerJoin(const RoomPeer& player) {
  Stage::PlaySfx(sfx::kReward);
  AddPlayerContent(player);
  NetworkManager* session = NetworkManager::Instance;
  // Only the host's button is enabled, and only with company: 2 players are enough, 1 is not.
  if (session && session->client().isMasterClient() && session->PlayersInRoom() > 1) SetStartUsable(true);
}

void RoomManager::OnPlayerLeft(const RoomPeer& player) {
  if (RoomPlayerContent* row = DetectPlayerContent(player.actorNumber))
    GameObject::Destroy(&row->gameObject());
  // Erased before the layout, so the remaining rows close the gap.
  playerContentList.erase(player.actorNumber);
  LayOutRows();
  // If the one who left was the host, the room may already name the new one, so the medal is
  // checked at once.
  OnHostChanged();
  NetworkManager* session = NetworkManager::Instance;
  if (session && session->client().isMasterClient() && session->PlayersInRoom() <= 1) SetStartUsable(false);
}

// Only the medal moves: a new host, alone or not, waits for another join to start.
void RoomManager::OnHostChanged() {
  const std::optional<RoomState>& room = room_manager::CurrentRoom();
  if (!room) return;
  RoomPlayerContent* host = DetectPlayerContent(room->master);
  // The old host's row is not touched, as it goes away when that peer leaves; isMaster keeps the
  // medal from being set twice.
  if (host && !host->isMaster) host->SetMaster();
}

void RoomManager::OnStartGame() {
  NetworkManager* session = NetworkManager::Instance;
  if (!session || !session->client().isMasterClient()) return;
  // The guests get their notice before the host's map selection opens; Others leaves out the host
  // itself.
  session->SendRPCNoParra("NofityChooseMap", MessageTarget::Others);
  if (StageUIManager* home = StageUIManager::Instance; home && home->selectMapManager)
    home->selectMapManager->Open();
}

void RoomManager::OnClose() {
  SetStartUsable(false);
  // Reconnecting leaves the room but keeps the player online for the co-op panel, which stays
  // open.
  if (NetworkManager* session = NetworkManager::Instance) session->ReconnectNetwork();
  ClearAllPlayerContent();
  gameObject().SetActive(false);
}

RoomPlayerContent* RoomManager::DetectPlayerContent(std::int32_t actorNumber) const {
  auto it = playerContentList.find(actorNumber);
  return it == playerContentList.end() ? nullptr : it->second.get();
}

void RoomManager::ClearAllPlayerContent() {
  // The rows are separate game objects, so clearing the map alone would leave them on the screen.
  for (auto& [actor, row] : playerContentList)
    if (row) GameObject::Destroy(&row->gameObject());
  playerContentList.clear();
}

// Rows stack downwards from the top of the list in the order the peers came in.
void RoomManager::LayOutRows() {
  // The map runs by ascending actor number. With rowSpacing 130 the rows sit at -65, -195 and
  // -325, measured from the list's top edge.
  float y = -rowSpacing / 2;
  for (auto& [actor, row] : playerContentList) {
    // A row that is already gone takes up no space.
    if (!row) continue;
    if (auto* rect = row->GetComponent<RectTransform>()) {
      rect->SetAnchor({0.5f, 1});
      rect->SetAnchoredPosition({0, y});
    }
    y -= rowSpacing;
  }
}

bool RoomManager::isOpen() const { return gameObject().activeSelf(); }

bool RoomManager::isStartUsable() const { return startBtn && startBtn->interactable; }

void RoomManager::SetStartUsable(bool usable) {
  if (startBtn) startBtn->interactable = usable;
}

}  // namespace wr
