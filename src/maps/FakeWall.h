#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Rigidbody;

// A wall that only looks solid: it stands held in place until the first participant bumps
// it, then topples under physics (or is shoved aside).
class FakeWall : public Component {
 public:
  Ref<Rigidbody> rg;

  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace wr
