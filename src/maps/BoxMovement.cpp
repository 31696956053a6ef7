/*
 * Drives a wall from one number, distanceTravelled. Active resets it and arms the wall, and
 * FixedUpdate then advances it while the round runs. FollowPath turns it into a pose, and progress
 * into the fraction that decides when the manager is called for the next wall and when this one
 * hides.
 */
#include "maps/BoxMovement.h"

#include "maps/WallMomentManager.h"
#include "match/EffectSound.h"
#include "match/GameManager.h"
#include "match/Player.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/nav/BezierPath.h"

namespace wr {

void BoxMovement::Awake() {
  if (!wallMomentManager) wallMomentManager = GetComponentInParent<WallMomentManager>();
}

void BoxMovement::Start() {
  // A reshaped path keeps the wall where it is rather than making it jump.
  if (!pathCreator) return;
  // The callback captures this, so the id is kept for OnDestroy to unregister; otherwise the path
  // could call into a destroyed wall.
  pathListener_ = pathCreator->AddChangedListener([this] {
    if (pathCreator) distanceTravelled = pathCreator->ClosestDistance(transform().position());
  });
}

void BoxMovement::OnDestroy() {
  if (pathCreator && pathListener_) pathCreator->RemoveChangedListener(pathListener_);
}

void BoxMovement::Active(float newSpeed) {
  isCallNext = false;
  distanceTravelled = 0;
  speed = newSpeed;
  isActive = true;
  // Posed at the start before being shown, so a relaunched wall is not seen where its last run
  // ended.
  FollowPath();
  gameObject().SetActive(true);
  PlayEffectSound(launchSound.get());
  if (!wallMomentManager) wallMomentManager = GetComponentInParent<WallMomentManager>();
  if (wallMomentManager) wallMomentManager->SetNoteSafe(listNoteAllow);
  if (GameManager* gm = GameManager::Instance)
    for (const Ref<Player>& p : gm->playerList)
      if (p) p->target.Reset();
}

float BoxMovement::progress() const {
  const float length = pathCreator ? pathCreator->length() : 0;
  // A missing or zero-length path counts as finished, which avoids dividing by zero and hides the
  // wall on its first step.
  return length > 0 ? distanceTravelled / length : 1;
}

void BoxMovement::FixedUpdate(float dt) {
  if (!isActive || !GameManager::Instance || !GameManager::Instance->isGameStart) return;
  distanceTravelled += speed * dt;
  FollowPath();
  const float t = progress();
  // The flag limits this to one call per launch. On a path 10 long at speed 2, a threshold of 0.5
  // is reached after 2.5 s and the end after 5 s.
  if (!isCallNext && t >= callNextAtValue) {
    isCallNext = true;
    if (wallMomentManager) wallMomentManager->OnActive();
  }
  if (t >= 1) {
    isActive = false;
    gameObject().SetActive(false);
  }
}

void BoxMovement::FollowPath() {
  if (!pathCreator) return;
  transform().SetPositionAndRotation(
      pathCreator->PointAtDistance(distanceTravelled, endOfPathInstruction),
      pathCreator->RotationAtDistance(distanceTravelled, endOfPathInstruction));
}

}  // namespace wr
