#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

// A candy a cannon fired, handed out by the object pool: it shows one of its looks, flies
// along the world's back vector spinning, and goes back to its pool after 3 s. Whoever it
// touches is knocked back by the character's own contact rules (it is tagged "CandyBullet").
class CandyBulletController : public Component {
 public:
  static constexpr float kSpeed = 15;
  static constexpr float kSpinDegrees = 150;
  static constexpr float kLifeSeconds = 3;

  std::vector<Ref<GameObject>> candyModes;  // alternative looks, all hidden in the template
  float timeDestroy = kLifeSeconds;
  std::string tags = "CandyBullet";  // its pool
  bool isLookShown = false;

  void Update(float dt) override;

 protected:
  void OnEnable() override;

 private:
  void ShowOneLook();
};

}  // namespace wr
