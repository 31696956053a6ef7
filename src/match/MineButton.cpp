/*
 * Turns a tap or the key into a swing on the local player's carrier, which is looked up afresh on
 * each use.
 */
#include "match/MineButton.h"

#include "match/GameManager.h"
#include "match/IGemCarrier.h"
#include "match/Player.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace wr {

// Set the button before the first call: the flag goes up even without one, and later calls then
// add no listener.
void MineButton::Init() {
  if (button && !isInitCompete)
    button->AddListener([self = Ref<MineButton>(this)] {
      if (self) self->OnClick();
    });
  isInitCompete = true;
}

IGemCarrier* MineButton::Carrier() {
  GameManager* gm = GameManager::Instance;
  return gm && gm->player ? gm->player->gemManager : nullptr;
}

void MineButton::Update(float) {
  IGemCarrier* carrier = Carrier();
  if (!isInitCompete || !carrier) return;
  if (fillCountDown) fillCountDown->fillAmount = carrier->CanSwing() ? 0.f : 1.f;
  if (Input::GetKeyDown("f")) {
    // A key press clicks the button itself, so it sounds and squeezes like a tap.
    if (button)
      button->Click();
    else
      OnClick();
  }
}

void MineButton::OnClick() {
  // A tap arrives outside Update, so the carrier is checked again here.
  if (IGemCarrier* carrier = Carrier(); carrier && carrier->CanSwing()) carrier->StartSwing();
}

}  // namespace wr
