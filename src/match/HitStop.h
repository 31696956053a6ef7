#pragma once
#include "platform/core/Component.h"

namespace wr {

// The blink of frozen time when a punch lands on or by the local player, so the blow reads.
// Time slows to a near stop for kSeconds of real time, then runs on at its old pace; whatever
// ends a freeze early (the round's scene unloading, the object going away) puts the time
// scale back as well. Only a game played on the real clock freezes (the app switches it on):
// headless runs and fixed-step screenshot runs play exactly the same simulated round without it.
class HitStop : public Component {
 public:
  static constexpr float kSeconds = 0.075f;
  static constexpr float kFrozenScale = 0.02f;

  static void SetEnabled(bool on);

  // Freezes the action, or keeps a freeze going for a fresh kSeconds. The scene's hit-stop
  // object is made on first use.
  static void Freeze();
  bool isFrozen() const { return frozen_; }

  void Update(float dt) override;
  void OnDisable() override;

 private:
  void Begin();
  void End();

  bool frozen_ = false;
  float left_ = 0;
  float restoreScale_ = 1;
};

}  // namespace wr
