/*
 * Treats the children of an object as target points, picks among them for callers, and can end the
 * round when none are left. It also numbers the target groups of a staged map, and CheckStage uses
 * those numbers to record the stage a character last entered.
 */
#include "match/TargetManager.h"

#include "match/GameManager.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace wr {

// Taken once at the start; later removals do not lower it.
void TargetManager::Awake() { countTarget = transform().childCount(); }

std::vector<GameObject*> TargetManager::Points() const {
  std::vector<GameObject*> out;
  for (Transform* child : transform().children())
    if (!child->gameObject().isDestroying()) out.push_back(&child->gameObject());
  return out;
}

void TargetManager::Update(float) {
  GameManager* gm = GameManager::Instance;
  if (isCheckOutTarget && gm && gm->isGameStart && Points().empty()) gm->OnRoundOver(false);
}

GameObject* TargetManager::GetRandomTarget() const {
  std::vector<GameObject*> points = Points();
  if (points.empty()) return nullptr;
  // The upper bound is excluded, so three points give index 0, 1 or 2.
  return points[Random::IntExclusive(0, static_cast<int>(points.size()))];
}

GameObject* TargetManager::GetNearestTarget(Vec3 botPos) const {
  GameObject* best = nullptr;
  float bestDistance = 0;
  for (GameObject* p : Points()) {
    float d = Distance(p->transform().position(), botPos);
    if (!best || d < bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  return best;
}

// The position in the list becomes the stage number, replacing whatever idStage held; an empty
// entry still uses up its number.
void TargetWithStage::Awake() {
  for (int i = 0; i < static_cast<int>(TargetManager.size()); ++i)
    if (TargetManager[i]) TargetManager[i]->idStage = i;
}

// A plain stage zone finds its manager among its parents, while a custom one names it directly.
// Going back into an earlier zone lowers the stage again.
void CheckStage::OnTriggerEnter(Collider& other) {
  if (other.CompareTag(tags::kStagePos)) {
    if (auto* stage = other.GetComponentInParent<TargetManager>()) currentStage = stage->idStage;
  } else if (other.CompareTag(tags::kStagePosCustom)) {
    auto* custom = other.GetComponent<CustomStagePos>();
    if (custom && custom->targetManager) currentStage = custom->targetManager->idStage;
  }
}

}  // namespace wr
