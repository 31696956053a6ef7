/*
 * Answers lookups among the creatures parented under this object. Both lookups go through
 * Creatures, which scans the children afresh on each call and skips those being destroyed, so no
 * list has to be kept in step.
 */
#include "maps/EnemyManager.h"

#include "maps/EnemyAnphabet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace wr {

// Counts direct children of any kind, once; the lookups below don't rely on it.
void EnemyManager::Awake() { countEnemy = transform().childCount(); }

std::vector<EnemyAnphabet*> EnemyManager::Creatures() const {
  std::vector<EnemyAnphabet*> out;
  for (Transform* child : transform().children())
    if (!child->gameObject().isDestroying())
      if (auto* e = child->gameObject().GetComponent<EnemyAnphabet>()) out.push_back(e);
  return out;
}

EnemyAnphabet* EnemyManager::GetRandomEnemy() const {
  std::vector<EnemyAnphabet*> all = Creatures();
  if (all.empty()) return nullptr;
  return all[static_cast<std::size_t>(Random::IntExclusive(0, static_cast<int>(all.size())))];
}

EnemyAnphabet* EnemyManager::GetNearestEnemy(Vec3 position) const {
  EnemyAnphabet* nearest = nullptr;
  float best = 0;
  for (EnemyAnphabet* e : Creatures()) {
    float d = Distance(position, e->transform().position());
    // The null test lets the first creature in whatever its distance, since best starts at 0.
    if (!nearest || d < best) {
      nearest = e;
      best = d;
    }
  }
  return nearest;
}

}  // namespace wr
