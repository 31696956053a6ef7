/*
 * Finds the character's parts once in Awake, looking up the hierarchy from the animated model, and
 * routes each animation event by its name to the part that handles it. An event with an unknown
 * name, or whose part was not found, is dropped without effect.
 */
#include "match/AnimEventHelper.h"

#include "match/HitBehavior.h"
#include "match/IGemCarrier.h"
#include "match/Player.h"
#include "match/ShootingBehavior.h"
#include "platform/core/GameObject.h"

namespace wr {

void AnimEventHelper::Awake() {
  player_ = GetComponentInParent<Player>();
  hitBehavior_ = GetComponentInParent<HitBehavior>();
  shootingBehavior_ = GetComponentInParent<ShootingBehavior>();
  gemManager_ = GetComponentInParent<IGemCarrier>();
}

void AnimEventHelper::OnAnimationEvent(const std::string& name) {
  if (name == "OnGround") {
    if (player_) player_->OnGround();
  } else if (name == "OnHit") {
    if (hitBehavior_) hitBehavior_->OnHitEvent();
  } else if (name == "OnShoot" || name == "OnShootEvent") {
    if (shootingBehavior_) shootingBehavior_->OnShootEvent();
  } else if (name == "OnMine" || name == "EventMine") {
    if (gemManager_) gemManager_->EventMine();
  }
}

}  // namespace wr
