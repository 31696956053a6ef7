#include "maps/FlatformDestruct.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace wr {

void FlatformDestruct::OnDestruct() {
  // Two blasts on one piece break it once.
  if (isDestroy) return;
  isDestroy = true;
  if (namvCut) namvCut->SetActive(true);
  if (flatform) {
    flatform->SetEnabled(true);
    flatform->SetKinematic(false);
    flatform->WakeUp();
  }
  GameObject::Destroy(&gameObject(), kRemoveSeconds);
}

}  // namespace wr
