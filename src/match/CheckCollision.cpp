#include "match/CheckCollision.h"

#include <exception>

#include "match/GameManager.h"
#include "match/Player.h"
#include "match/SquashStretch.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RagdollRig.h"

namespace wr {

void CheckCollision::Awake() {
  if (!player) player = GetComponent<Player>();
  if (!ragdollRig) ragdollRig = GetComponentInChildren<RagdollRig>(true);
}

void CheckCollision::Update(float dt) {
  if (!player || !player->isRagdoll) return;
  if (GameObject* root = rootTranform.get()) {
    Vec3 local = root->transform().localPosition();
    root->transform().SetLocalPosition({0, local.y, 0});
  }
  // A ragdoll in the air keeps its timer: only grounded time counts toward getting up.
  if (!player->isGround) return;
  timeToDeRagdoll -= dt;
  if (timeToDeRagdoll < 0) {
    RemoveRagdoll();
    timeToDeRagdoll = kRecoverySeconds;
  }
}

void CheckCollision::OnCollisionEnter(const Collision& collision) {
  if (!player || !collision.gameObject) return;
  GameObject& other = *collision.gameObject;
  if (other.CompareTag(tags::kObstakles)) {
    BecomeRagdoll(collision.point, 300, false);
  } else if (other.CompareTag(tags::kCandyBullet)) {
    BecomeRagdoll({0, 0, -1}, 500, true);
  } else if (other.CompareTag(tags::kMonsterHit)) {
    BecomeRagdoll(other.transform().position(), 400, false);
  } else if (other.CompareTag(tags::kPlayer) || other.CompareTag(tags::kBot)) {
    TryStealCrown(other);
  }
}

// Only while the round runs: once the clock has stopped the crown stays with its winner,
// however the bodies still bump into each other until the results show.
void CheckCollision::TryStealCrown(GameObject& other) {
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->isKeepItemMap() || !gm->isGameStart || player->isGrab) return;
  Player* holder = other.GetComponent<Player>();
  if (!holder || !holder->isGrab || holder->isDelayGetCrown) return;
  player->ActiveCrownGame(true);
  holder->ActiveCrownGame(false);
}

void CheckCollision::OnTriggerEnter(Collider& other) {
  if (!player || player->isMainPlayer) return;
  if (other.CompareTag(tags::kJumpPoint) && !player->isReposeJumpPoint)
    player->JumpForward(true);
  else if (other.CompareTag(tags::kJumpUpPoint))
    player->JumpForward(false);
}

void CheckCollision::OnTriggerExit(Collider& other) {
  if (player && other.CompareTag(tags::kObstaklesView) && player->obstaklesNear)
    player->obstaklesNear.Reset();
}

void CheckCollision::BecomeRagdoll(Vec3 obstakelesPos, float powerValue, bool isFixDirection) {
  if (!player || player->isRagdoll) return;
  player->isRagdoll = true;
  if (ragdollRig) ragdollRig->SetMode(RagdollMode::Active);
  if (auto* shape = GetComponent<SquashStretch>()) shape->Play(SquashStretch::Moment::Hit);
  try {
    player->Pushback(obstakelesPos, powerValue, isFixDirection);
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

void CheckCollision::RemoveRagdoll() {
  if (player) player->isRagdoll = false;
  if (ragdollRig) ragdollRig->SetMode(RagdollMode::Disabled);
}

}  // namespace wr
