/*
 * Looks up the pet among its parents once in Start and forwards the landing event to it; other
 * event names are ignored.
 */
#include "progression/PetAnimEvent.h"

#include "progression/PetManager.h"

namespace wr {

void PetAnimEvent::Start() { petManager = GetComponentInParent<PetManager>(); }

void PetAnimEvent::OnGround() {
  if (petManager) petManager->OnGround();
}

void PetAnimEvent::OnAnimationEvent(const std::string& name) {
  if (name == kLandingEvent) OnGround();
}

}  // namespace wr
