/*
 * Dresses one podium of the elimination show and plays its outcome: a new material, then a cheer
 * or a sinking tween. Init only stores isEliminated; the caller decides which outcome to play and
 * when.
 */
#include "match/EliminatedFlatform.h"

#include "match/LineScoreContent.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace wr {

void EliminatedFlatform::Init(const PlayerInfo& info) {
  isEliminated = info.isEliminated;
  if (showSkin) showSkin(info.skinId);
  if (!namePlayer) return;
  namePlayer->text = info.botName;
  if (info.isPlayer) namePlayer->color = kHighlightColor;
}

void EliminatedFlatform::OnElimiated() {
  if (mesh_flatform) mesh_flatform->material = mat_emilinated;
}

void EliminatedFlatform::OnQuailited() {
  if (mesh_flatform) mesh_flatform->material = mat_quliated;
  if (playerAnimator) playerAnimator->SetBool("Victory", true);
}

void EliminatedFlatform::OnDrop() {
  Transform& t = transform();
  Vec3 sunk = t.position();
  sunk.y = kDropHeight;
  // The name goes at once: sinking behind the rows still standing, it would cover theirs.
  if (namePlayer) namePlayer->gameObject().SetActive(false);
  // The podium may be destroyed before the tween ends, so the callback holds a Ref and tests it.
  Ref<GameObject> tile = &gameObject();
  Tweens::Move(t, sunk, kDropSeconds).SetEase(Ease::InQuad).OnComplete([tile] {
    if (tile) tile->SetActive(false);
  });
}

}  // namespace wr
