#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wr {

// What to pre-create: `size` copies of the template named `poolTemplate`, handed out by `tag`.
struct Pool {
  std::string tag;
  std::string poolTemplate;
  std::int32_t size = 0;
};

// Short-lived effects and projectiles are made once at start-up and reused, so rounds create
// and destroy none. Lives on the persistent front-end object; its copies live under it.
class PoolerManager : public Component {
 public:
  // The process's pool, so pieces below the front end can reach it.
  static PoolerManager* Instance;

  std::vector<Pool> listPool;                                  // authored with the content
  std::map<std::string, std::deque<Ref<GameObject>>> poolDic;  // idle copies per tag, oldest first

  void Inits();
  // An idle copy of `tag`, placed at `position` and activated; nullptr (and "<tag>Overload"
  // in the log) when all copies are in use.
  GameObject* SpawnFormPool(const std::string& tag, Vec3 position);
  // Makes the copy idle again: deactivated, at the back of its queue.
  void EnQueueObject(const std::string& tag, GameObject* objectToDestroy);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace wr
