/*
 * Turns the hint on and off around an endless swing, remembering the hand's resting x so that
 * repeated calls do not make it drift.
 */
#include "frontend/TutorialHand.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace wr {

void TutorialHand::Show() {
  if (raise) raise->overrideSorting = true;
  if (!hand) return;
  shown_ = true;
  hand->gameObject().SetActive(true);
  Vec3 p = hand->transform().localPosition();
  // A running swing means the hand is off its rest. If it rests at 20 and Show runs again at -70,
  // restX_ stays 20.
  if (!swing_.isActive()) restX_ = p.x;
  swing_.Kill();
  hand->transform().SetLocalPosition({restX_, p.y, p.z});
  swing_ = Tweens::LocalMoveX(hand->transform(), moveToX, 0.5f).SetLoops(-1, LoopType::Yoyo);
}

void TutorialHand::Hide() {
  shown_ = false;
  if (raise) raise->overrideSorting = false;
  if (!hand) return;
  // Before any Show, restX_ is still 0, so the hand is moved back only when a swing was running.
  if (swing_.isActive()) {
    swing_.Kill();
    Vec3 p = hand->transform().localPosition();
    hand->transform().SetLocalPosition({restX_, p.y, p.z});
  }
  hand->gameObject().SetActive(false);
}

}  // namespace wr
