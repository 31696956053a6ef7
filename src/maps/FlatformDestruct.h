#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Rigidbody;

// A floor piece of the bomb map that a blast breaks: it drops out of the floor, bots stop
// planning across the hole, and the piece is gone a few seconds later.
class FlatformDestruct : public Component {
 public:
  static constexpr float kRemoveSeconds = 3;
  static constexpr float kFallingScale = 0.97f;

  // The piece's body. Switched off while the piece stands, so its collider is static floor
  // that the navmesh is baked from; switched on (not kinematic) when the piece falls.
  Ref<Rigidbody> flatform;
  // The navmesh cut over the piece's place, inactive until it breaks. It lives outside the
  // piece so the hole stays cut after the piece is removed.
  Ref<GameObject> namvCut;
  bool isDestroy = false;

  void OnDestruct();
};

}  // namespace wr
