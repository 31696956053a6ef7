#include "maps/FlatformDestruct.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace wr {

void FlatformDestruct::OnDestruct() {
  // Two blasts on one piece break it once.
  if (isDestroy) return;
  isDestroy = true;
  if (namvCut) namvCut->SetActive(true);
  // Standing pieces overlap their neighbours a hair, so the floor has no joints to slip
  // through; a breaking piece shrinks free of them to fall.
  transform().SetLocalScale(transform().localScale() * kFallingScale);
  if (flatform) {
    flatform->SetEnabled(true);
    flatform->SetKinematic(false);
    flatform->WakeUp();
  }
  GameObject::Destroy(&gameObject(), kRemoveSeconds);
}

}  // namespace wr
