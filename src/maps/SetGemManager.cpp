/*
 * A swing starts with the "Mine" trigger and ends either at its hit moment, in `EventMine`, or by
 * timeout in the update. Only the hit moment can add a gem, and the fifth one marks the carrier
 * full, which blocks further swings until `ResetGem`. The tool, the sack and the "Grab" pose are
 * set from `isFull` every frame, so they follow it without further calls.
 */
#include "maps/SetGemManager.h"

#include "match/CharacterAudio.h"
#include "match/GameManager.h"
#include "match/GemProcess.h"
#include "match/Player.h"
#include "match/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace wr {
namespace set_gem_manager {
constexpr int kMineItem = 2;  // the mine's entry in the map's item points
constexpr int kDigSound = 2;

bool IsMiningMap() { return GameManager::Instance && GameManager::Instance->mapMechanism.isMinnerGame; }
}  // namespace set_gem_manager

void SetGemManager::Awake() { player = GetComponent<Player>(); }

void SetGemManager::Update(float dt) {
  if (!set_gem_manager::IsMiningMap()) return;
  ShowLoad();
  if (!isActive) return;
  swingTime += dt;
  if (swingTime > kSwingTimeout) isActive = false;
}

// The pickaxe while digging; the sack of gems on the back, carried like a prize, when full.
void SetGemManager::ShowLoad() {
  Player* p = player.get();
  if (!p) return;
  if (GameObject* tool = p->grabEnemyObject[Player::kGrabMineTool].get()) tool->SetActive(!isFull);
  if (GameObject* load = p->grabEnemyObject[Player::kGrabGemLoad].get()) load->SetActive(isFull);
  if (p->animator) p->animator->SetBool("Grab", isFull);
}

void SetGemManager::StartSwing() {
  if (!CanSwing()) return;
  isActive = true;
  swingTime = 0;
  if (player && player->animator) player->animator->SetTrigger("Mine");
}

void SetGemManager::EventMine() {
  if (isFull) return;
  // Ended before the reach check, so a swing that misses the mine also frees the pickaxe.
  isActive = false;
  if (player && player->characterAudio) player->characterAudio->PlaySound(set_gem_manager::kDigSound, 1);
  GameManager* gm = GameManager::Instance;
  // The list must hold at least three points for index 2 to exist.
  if (!gm || gm->itemPosList.size() <= set_gem_manager::kMineItem) return;
  if (Distance(transform().position(), gm->itemPosList[set_gem_manager::kMineItem]) > kReach) return;
  ++gemCount;
  if (gemCount >= kFullLoad) isFull = true;
  // Every participant has a carrier, but the bar shows the local player's count alone.
  if (IsLocalPlayer()) ShowOnBar();
}

void SetGemManager::ResetGem() {
  gemCount = 0;
  isFull = false;
  if (IsLocalPlayer()) ShowOnBar();
}

bool SetGemManager::IsLocalPlayer() const {
  GameManager* gm = GameManager::Instance;
  return gm && player && gm->player.get() == player.get();
}

// Call only after `IsLocalPlayer` has returned true: that guarantees the game manager used here
// without a check.
void SetGemManager::ShowOnBar() const {
  GameManager* gm = GameManager::Instance;
  if (!gm->uiManager || !gm->uiManager->gemProcess) return;
  if (auto* bar = gm->uiManager->gemProcess->GetComponent<GemProcess>()) bar->UpdateGem(gemCount);
}

}  // namespace wr
