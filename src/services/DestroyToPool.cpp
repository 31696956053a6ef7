#include "services/DestroyToPool.h"

#include "services/PoolerManager.h"
#include "services/SharedManagers.h"

namespace wr {

void DestroyToPool::Awake() {
  if (!audioSource) audioSource = GetComponent<AudioSource>();
}

// The clock restarts on every hand-out, also with effects off, so a copy its user returned
// early still lives its full time the next time.
void DestroyToPool::OnEnable() {
  timeToDestroy = deathtimer;
  if (audioSource && SharedManagers::IsSoundEffectOn()) audioSource->Play();
}

void DestroyToPool::Update(float dt) {
  if (timeToDestroy >= 0) {
    timeToDestroy -= dt;
    return;
  }
  timeToDestroy = deathtimer;
  SharedManagers* stage = SharedManagers::Instance;
  if (stage && stage->poolerManager)
    stage->poolerManager->EnQueueObject(tags, &gameObject());
  else
    gameObject().SetActive(false);
}

}  // namespace wr
