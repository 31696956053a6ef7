#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class BoxCollider;
class Material;
class MeshRenderer;

// A tile of the tile rows. Every tile looks alike; only the row's solid tile bears weight.
// A fake tile is a trigger: whoever steps on it falls through while it sinks away and comes
// back. The solid tile glows yellow for a while when stood on, showing the others the way.
class FakeFlatform : public Component {
 public:
  static constexpr float kDropHeight = -20;
  static constexpr float kDropSeconds = 20;  // down, and the same again back up
  static constexpr float kLitSeconds = 10;

  bool isFixed = false;
  bool isDroping = false;
  Ref<BoxCollider> boxCollider;
  int idFlatform = 0;  // the column in its row
  std::shared_ptr<Material> matYellow, matNormal;
  Ref<MeshRenderer> meshRenderer;
  bool isChanging = false;

  void Awake() override;
  // Makes this the row's solid tile.
  void MakeSolid();
  void OnTriggerEnter(Collider& other) override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  void Drop();
  void Light();
};

}  // namespace wr
