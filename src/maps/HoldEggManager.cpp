/*
 * Keeps a nest's eggs as child objects and derives the owner's score by counting them, so every
 * change of eggs is followed by a recount. A carrier who enters swaps the carried egg for a new
 * one spawned here. Eggs that leave are queued by OnTriggerExit and set free in FixedUpdate,
 * unless they come back first.
 */
#include "maps/HoldEggManager.h"

#include "maps/EggManager.h"
#include "match/GameManager.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "match/TargetManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace wr {

void HoldEggManager::Init(Player& owner) {
  player = &owner;
  if (auto* look = GetComponentInChildren<MeshRenderer>(true)) material = look->material;
  if (ownMarker) ownMarker->SetActive(owner.isMainPlayer);
}

// The eggs lying here, leaving out one already picked up and on its way out of the scene.
int HoldEggManager::EggCount() const {
  int n = 0;
  for (Transform* child : transform().children()) {
    auto* egg = child->gameObject().GetComponent<EggManager>();
    if (egg && !child->gameObject().isDestroying()) ++n;
  }
  return n;
}

// Skips the same children as EggCount, so 0 to EggCount() - 1 are the valid indexes. With index 1
// and children A, B (being destroyed) and C, A lowers the index to 0, B is passed over and C is
// returned.
EggManager* HoldEggManager::EggAt(int index) const {
  for (Transform* child : transform().children()) {
    auto* egg = child->gameObject().GetComponent<EggManager>();
    if (!egg || child->gameObject().isDestroying()) continue;
    if (index-- == 0) return egg;
  }
  return nullptr;
}

void HoldEggManager::SpawnEgg() {
  // Made a child of the nest, which is what makes EggCount include it, and placed one unit above
  // the nest's origin.
  GameObject* made =
      Instantiate(eggTemplate, transform().position() + Vec3(0, 1, 0), kIdentityRotation, &transform());
  auto* egg = made ? made->GetComponent<EggManager>() : nullptr;
  if (!egg) return;
  if (player) egg->SetId(player->idInRound);
  egg->ShowMaterial(material);
  if (auto* sparkle = GetComponent<ParticleSystem>()) sparkle->Emit(20);
}

void HoldEggManager::OnTriggerEnter(Collider& other) {
  // An egg that is back inside before the next step is taken off the queue and stays the owner's.
  if (auto* egg = other.GetComponentInParent<EggManager>())
    std::erase_if(leaving_, [egg](const Ref<EggManager>& e) { return e.get() == egg; });
  Player* carrier = ParticipantOf(other);
  if (!carrier || !carrier->isGrab) return;
  carrier->ReMoveGrabEnemy(Player::kGrabEgg);
  SpawnEgg();
  ShowOwnerScore();
}

void HoldEggManager::OnTriggerExit(Collider& other) {
  if (ParticipantOf(other)) {
    // Recounts as a participant leaves, so an egg picked up during the visit drops out of the
    // score.
    ShowOwnerScore();
    return;
  }
  if (auto* egg = other.GetComponentInParent<EggManager>()) leaving_.emplace_back(egg);
}

void HoldEggManager::FixedUpdate(float) {
  std::vector<Ref<EggManager>> out;
  // Emptying the queue first means an exit noticed during the loop waits for the next step instead
  // of changing the list being walked.
  out.swap(leaving_);
  // The egg may have been destroyed or moved to another parent since it was queued.
  for (const Ref<EggManager>& egg : out)
    if (egg && !egg->gameObject().isDestroying() && egg->transform().parent() == &transform()) FreeEgg(*egg);
}

// An egg knocked out of the nest is anybody's again, back among the free eggs.
void HoldEggManager::FreeEgg(EggManager& egg) {
  egg.SetId(EggManager::kFree);
  egg.ResetMaterial();
  GameManager* gm = GameManager::Instance;
  Transform* common = gm && gm->target.targetManager ? &gm->target.targetManager->transform() : nullptr;
  egg.transform().SetParent(common);
  // Comes after the change of parent, or the freed egg would still be counted.
  ShowOwnerScore();
}

void HoldEggManager::ShowOwnerScore() const {
  if (player) player->OverrideScore(EggCount());
}

}  // namespace wr
