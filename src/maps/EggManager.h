#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Material;
class MeshRenderer;

// An egg of the egg map (tag "Egg"): free, or lying in somebody's nest. A participant that
// touches it with empty hands picks it up, unless it lies in that participant's own nest.
class EggManager : public Component {
 public:
  static constexpr int kFree = 999;

  int playerIdHoldRound = kFree;
  Ref<MeshRenderer> meshRenderer;
  std::shared_ptr<Material> materialDefault;  // the free egg's look

  void OnCollisionEnter(const Collision& collision) override;
  void SetId(int id) { playerIdHoldRound = id; }
  void ResetMaterial();
  void ShowMaterial(std::shared_ptr<Material> material);
};

}  // namespace wr
