#include "maps/MapManager_2.h"

#include "maps/FlatformDestruct.h"
#include "match/GameManager.h"
#include "online/NetworkManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

namespace wr {

GameObject* MapManager_2::GetRandomNotes() const {
  std::vector<FlatformDestruct*> standing;
  for (const Ref<FlatformDestruct>& piece : flatformList)
    if (piece && !piece->isDestroy) standing.push_back(piece.get());
  if (standing.empty()) return nullptr;
  return &standing[static_cast<std::size_t>(Random::IntExclusive(0, static_cast<int>(standing.size())))]
              ->gameObject();
}

// Online the bombs are networked objects; the session builds no template it was not told of.
void MapManager_2::Awake() {
  if (NetworkManager::Instance) NetworkManager::Instance->AllowNetworkTemplate(bombTemplate);
}

void MapManager_2::Update(float dt) {
  if (!GameManager::Instance || !GameManager::Instance->isGameStart) return;
  if (timeToCrumble < 0) {
    timeToCrumble = kCrumblePeriod;
    CrumbleNext();
  } else {
    timeToCrumble -= dt;
  }
}

// Pieces a bomb already broke are skipped without costing a step.
void MapManager_2::CrumbleNext() {
  const int count = static_cast<int>(flatformList.size());
  while (crumbleOrder < count) {
    Ref<FlatformDestruct> piece = flatformList[static_cast<std::size_t>(crumbleOrder++)];
    if (piece && !piece->isDestroy) {
      StartRoutine(Crumble(piece));
      return;
    }
  }
}

// The piece's look trembles first, so whoever stands there can still step off.
Routine MapManager_2::Crumble(Ref<FlatformDestruct> piece) {
  if (Transform* look = piece->transform().Find("Look")) {
    ShakeParams shake;
    shake.duration = kShakeSeconds;
    shake.strength = Vec3(0.08f, 0.04f, 0.08f);
    shake.vibrato = 25;
    Tweens::ShakePosition(*look, shake);
  }
  co_await WaitSeconds(kShakeSeconds);
  if (piece) piece->OnDestruct();
}

}  // namespace wr
