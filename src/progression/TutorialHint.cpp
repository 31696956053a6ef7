/*
 * Turns a first-run hint on and off. Show kills the hand's earlier tweens before starting the
 * endless yoyo, so repeated calls don't stack; Hide must kill it too, since it never ends by
 * itself. Either pointer may be null.
 */
#include "progression/TutorialHint.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace wr::TutorialHint {

void Show(Canvas* raised, GameObject* hand, float handX) {
  if (raised) raised->overrideSorting = true;
  if (!hand) return;
  hand->SetActive(true);
  Tweens::Kill(&hand->transform());
  Tweens::LocalMoveX(hand->transform(), handX, 0.5f).SetLoops(-1, LoopType::Yoyo);
}

void Hide(Canvas* raised, GameObject* hand) {
  if (raised) raised->overrideSorting = false;
  if (!hand) return;
  Tweens::Kill(&hand->transform());
  hand->SetActive(false);
}

}  // namespace wr::TutorialHint
