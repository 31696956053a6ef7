#include "match/CheckCollision.h"

#include <exception>

#include "match/GameManager.h"
#include "match/MatchNetwork.h"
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
  // Online the master's own simulation decides a steal for everyone, taker first.
  if (MatchNetwork* online = MatchNetwork::Running()) {
    if (!online->IsMasterClient()) return;
    online->SendRPCBool("ActiveCrown", MessageTarget::All, player->ActorNumber(), true);
    online->SendRPCBool("ActiveCrown", MessageTarget::All, holder->ActorNumber(), false);
    return;
  }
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
  // Another peer's participant goes limp when its owner says so, not by this peer's physics.
  if (!player || player->isRagdoll || player->IsRemote()) return;
  BecomeRagdollNetwork();
  if (auto* shape = GetComponent<SquashStretch>()) shape->Play(SquashStretch::Moment::Hit);
  if (MatchNetwork* online = MatchNetwork::Running()) online->SendRPC("BecomeRagdoll", MessageTarget::Others);
  try {
    player->Pushback(obstakelesPos, powerValue, isFixDirection);
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

void CheckCollision::BecomeRagdollNetwork() {
  if (!player) return;
  player->isRagdoll = true;
  if (ragdollRig) ragdollRig->SetMode(RagdollMode::Active);
}

void CheckCollision::RemoveRagdoll() {
  if (player) player->isRagdoll = false;
  if (ragdollRig) ragdollRig->SetMode(RagdollMode::Disabled);
}

}  // namespace wr
