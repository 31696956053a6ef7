#pragma once
#include <vector>

#include "platform/core/Engine.h"

namespace wr {

class Animator;

// Runs every enabled animator once a frame in the engine's animation stage.
struct AnimatorSystem : EngineService {
  AnimatorSystem();
  ~AnimatorSystem() override;
  void Add(Animator* a);
  void Remove(Animator* a);

 private:
  void Tick(float dt);
  std::vector<Animator*> animators_;  // removed entries are nulled while a tick runs
  int hook_ = 0;
  bool ticking_ = false;
};

}  // namespace wr
