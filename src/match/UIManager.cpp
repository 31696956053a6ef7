/*
 * Sets up the match controls for the current map and passes stick and jump input on to the game.
 * InitUI reads the map's mechanism flags and id from the GameManager, so both must be set before
 * it runs; without a manager it leaves the controls as they are.
 */
#include "match/UIManager.h"

#include "match/AbilityButton.h"
#include "match/FixedTouchField.h"
#include "match/GameManager.h"
#include "match/MatchServices.h"
#include "match/MineButton.h"
#include "match/Player.h"
#include "match/TeamScoreUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace wr {
namespace {
void ShowControl(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void UIManager::InitUI() {
  Log::Info("Init UI");
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  const MapMechanism& m = gm->mapMechanism;
  if (fixedJoystick && MatchServices::Get().IsPCGame()) fixedJoystick->gameObject().SetActive(false);
  if (fixedTouchField) fixedTouchField->Init();
  if (jumpBtn)
    jumpBtn->AddListener([self = Ref<UIManager>(this)] {
      // The button may outlive this manager, so the listener checks its reference before the call.
      if (self) self->OnJumpClick();
    });
  if (hitButton) hitButton->Init();
  if (bombButton) {
    // The button is shown or hidden in either case, but prepared only on maps that use it.
    bombButton->gameObject().SetActive(m.isActiveBombGame);
    if (m.isActiveBombGame) bombButton->Init();
  }
  bool gun = gm->mapID == MapID::MAP_10, bazooka = gm->mapID == MapID::MAP_17;
  if (shootButton) {
    shootButton->gameObject().SetActive(gun || bazooka);
    // The gun map passes 10 and the bazooka map 2.
    if (gun || bazooka) shootButton->Init(gun ? 10.f : 2.f);
  }
  ShowControl(gemProcess, m.isMinnerGame);
  ShowControl(mineButton, m.isMinnerGame);
  // The mine control is held as a plain object, so its component is looked up and may be absent.
  if (MineButton* mine = mineButton ? mineButton->GetComponent<MineButton>() : nullptr;
      mine && m.isMinnerGame)
    mine->Init();
  if (teamScoreUI) teamScoreUI->gameObject().SetActive(m.isTeamGame);
}

// Without a joystick the axes read as zero, the same as no input.
Vec2 UIManager::joystickAxes() const { return fixedJoystick ? fixedJoystick->Direction() : Vec2{0, 0}; }

void UIManager::OnJumpClick() {
  if (GameManager::Instance && GameManager::Instance->player) GameManager::Instance->player->Jump();
}

}  // namespace wr
