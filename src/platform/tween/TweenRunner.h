#pragma once
#include <memory>
#include <vector>

#include "platform/core/Engine.h"

namespace wr {

class TweenCore;

// Advances every free-standing tween once per frame, after LateUpdate. Tweens whose target
// was destroyed are dropped without completing.
class TweenRunner : public EngineService {
 public:
  TweenRunner();
  ~TweenRunner() override;
  static TweenRunner& Get() { return Engine::Get().Service<TweenRunner>(); }

  void Add(std::shared_ptr<TweenCore> tween);
  // Kills the tweens whose target id is `target`; with complete they jump to their end first.
  int Kill(const void* target, bool complete);
  void KillAll();
  bool IsTweening(const void* target) const;

 private:
  void Tick(float dt);

  std::vector<std::shared_ptr<TweenCore>> tweens_;
  int hook_ = 0;
};

}  // namespace wr
