/*
 * Takes a tile from fresh through lit to gone. The first participant's touch sets isActive, Update
 * burns the fuse while the round runs, and Explode opens the navmesh hole and removes the tile
 * after a short swell.
 */
#include "maps/HexagonController.h"

#include "maps/NavCutManager.h"
#include "match/CharacterAudio.h"
#include "match/GameManager.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace wr {

void HexagonController::OnCollisionEnter(const Collision& collision) {
  // Once lit, further touches change nothing, so the fuse can't be restarted.
  if (isActive || !collision.collider) return;
  Player* participant = ParticipantOf(*collision.collider);
  if (!participant) return;
  const bool human = participant->CompareTag(tags::kPlayer);
  isActive = true;
  // A bot (or the bot brain steering the player) that steps on fresh floor looks for the
  // next fresh tile at once.
  if (!human || participant->isAutoPiloted) participant->target.Reset();
  if (participant->characterAudio)
    participant->characterAudio->PlaySound(kSteppedClip, human ? 1 : kBotVolume);
}

void HexagonController::Update(float dt) {
  // A tile touched before the round starts keeps its full 5 seconds and its normal look until
  // isGameStart is set.
  if (!isActive || isExploding || !GameManager::Instance || !GameManager::Instance->isGameStart) return;
  if (hexagon) hexagon->SetActive(false);
  if (higObject) higObject->SetActive(true);
  time_ -= dt;
  if (time_ < 0) Explode();
}

void HexagonController::Explode() {
  // Set first, because the tile lives on for the 0.1 second swell and Update would otherwise
  // explode it again each frame.
  isExploding = true;
  if (NavCutManager::Instance) NavCutManager::Instance->ShowNav(navOrder);
  if (burstFx) burstFx->Emit(kBurstParticles);
  // The tween finishes later, so the callback holds a Ref and checks that the tile still exists
  // before destroying it.
  Ref<GameObject> tile = &gameObject();
  auto remove = [tile] {
    if (tile) GameObject::Destroy(tile.get());
  };
  // Without a lit look there is nothing to swell, so the tile goes at once.
  if (!higObject) {
    remove();
    return;
  }
  Tweens::Scale(higObject->transform(), kBurstScale, kBurstSeconds).OnComplete(remove);
}

}  // namespace wr
