/*
 * Plays `titleAnim` from the fraction `offsetAnim` at `animSpeed`, if there is an animator.
 */
#include "maps/SetOffsetAnimation.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

namespace wr {

void SetOffsetAnimation::Start() {
  anim = GetComponent<Animator>();
  if (!anim) return;
  anim->speed = animSpeed;
  anim->Play(titleAnim, 0, offsetAnim);
}

}  // namespace wr
