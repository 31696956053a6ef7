#include "maps/BombController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "maps/FlatformDestruct.h"
#include "match/CheckCollision.h"
#include "match/EffectSound.h"
#include "match/Participants.h"
#include "match/Player.h"
#include "match/Tags.h"
#include "online/NetworkManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "services/PoolerManager.h"
#include "services/SharedManagers.h"

namespace wr {
namespace {

constexpr const char* kExplodeFx = "ExplodeFx";
const Vec3 kFlashColor{1.f, 0.25f, 0.1f};

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

void SpawnExplosion(Vec3 at) {
  SharedManagers* stage = SharedManagers::Instance;
  if (stage && stage->poolerManager) stage->poolerManager->SpawnFormPool(kExplodeFx, at);
}

}  // namespace

void BombController::Update(float dt) {
  if (isExplode) return;
  const float before = timeToExplode;
  timeToExplode -= dt;
  ShowFuse(before);
  if (timeToExplode < 0) Explode();
}

// One tick a second, and a glow that pulses faster as the fuse burns down.
void BombController::ShowFuse(float before) {
  if (std::ceil(before) != std::ceil(timeToExplode)) PlayEffectSound(fuseSound.get());
  if (!glow) return;
  const float burnt = kFuseSeconds - timeToExplode;
  const float pulse = 0.5f + 0.5f * std::sin(burnt * burnt * 2.4f);
  glow->emission = kFlashColor * pulse;
}

void BombController::Explode() {
  isExplode = true;
  const Vec3 here = transform().position();
  // A body can show up with several colliders; each is hit once, in the order found.
  std::vector<Player*> knocked;
  std::vector<FlatformDestruct*> broken;
  for (Collider* c : Physics::OverlapSphere(here, kBlastRadius, false)) {
    if (Player* p = ParticipantOf(*c)) {
      AddOnce(knocked, p);
    } else if (c->gameObject().CompareTag(tags::kGround)) {
      if (auto* piece = c->GetComponentInParent<FlatformDestruct>()) AddOnce(broken, piece);
    }
  }
  for (Player* p : knocked)
    if (p->checkCollision) p->checkCollision->BecomeRagdoll(here, kBlastPower, false);
  for (FlatformDestruct* piece : broken) piece->OnDestruct();
  SpawnExplosion(here);
  // Online the placer takes its bomb off the room's list; every peer removes its own copy.
  if (NetworkManager::Instance) NetworkManager::Instance->DestroyNetworkObject(gameObject());
  GameObject::Destroy(&gameObject());
}

}  // namespace wr
