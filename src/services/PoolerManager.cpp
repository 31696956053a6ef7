/*
 * Fills one queue of inactive copies per authored pool on waking, then lends them out and takes
 * them back. Spawning removes a copy from the front of its queue, and returning appends it at the
 * back. A copy on loan is in no queue, so it can be handed out again only once it has been
 * returned under its tag.
 */
#include "services/PoolerManager.h"

#include "platform/core/Log.h"
#include "platform/core/Templates.h"

namespace wr {

PoolerManager* PoolerManager::Instance = nullptr;

// A second front end destroys itself at once; the first one's pool stays the process's.
void PoolerManager::Awake() {
  if (!Instance) Instance = this;
  Inits();
}

void PoolerManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void PoolerManager::Inits() {
  poolDic.clear();
  for (const Pool& pool : listPool) {
    std::deque<Ref<GameObject>> queue;
    for (std::int32_t i = 0; i < pool.size; ++i) {
      GameObject* copy = Instantiate(pool.poolTemplate, vec3::zero, kIdentityRotation, &transform());
      // A copy that cannot be made ends this pool's filling, but the tag is still registered with
      // the copies made so far.
      if (!copy) break;
      copy->SetActive(false);
      queue.emplace_back(copy);
    }
    poolDic[pool.tag] = std::move(queue);
  }
}

GameObject* PoolerManager::SpawnFormPool(const std::string& tag, Vec3 position) {
  auto it = poolDic.find(tag);
  if (it == poolDic.end()) {
    Log::Error("no pool is tagged " + tag);
    return nullptr;
  }
  auto& queue = it->second;
  while (!queue.empty() && !queue.front()) queue.pop_front();  // a copy destroyed elsewhere
  if (queue.empty()) {
    Log::Info(tag + "Overload");
    return nullptr;
  }
  GameObject* copy = queue.front().get();
  queue.pop_front();
  // Placed before it is activated, so code that runs on enabling finds it in position.
  copy->transform().SetPosition(position);
  copy->SetActive(true);
  return copy;
}

void PoolerManager::EnQueueObject(const std::string& tag, GameObject* objectToDestroy) {
  poolDic[tag].emplace_back(objectToDestroy);
  objectToDestroy->SetActive(false);
}

}  // namespace wr
