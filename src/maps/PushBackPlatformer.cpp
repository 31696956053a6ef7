#include "maps/PushBackPlatformer.h"

#include "match/SharedSequence.h"
#include "platform/anim/Animator.h"

namespace wr {

void PushBackPlatformer::Update(float dt) {
  if (timeToActive > 0) {
    timeToActive -= dt;
    return;
  }
  timeToActive = kPeriod;
  const int index = DrawShared(random1NumList, random1NumCount);
  // A sequence value past the end of a shorter bank fires no pusher rather than reading
  // past the list.
  if (index < 0 || index >= static_cast<int>(animators.size())) return;
  if (Animator* pusher = animators[static_cast<std::size_t>(index)].get()) pusher->SetTrigger("Active");
  oldValue = index;
}

}  // namespace wr
