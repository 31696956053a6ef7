/*
 * Hooks into the engine's animation stage and passes each frame's time step to the registered
 * animators in the order they were added, through pointers it does not own.
 */
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"

namespace wr {

AnimatorSystem::AnimatorSystem() {
  hook_ = Engine::Get().AddStageHook(EngineStage::Animation, [this](float dt) { Tick(dt); });
}

AnimatorSystem::~AnimatorSystem() { Engine::Get().RemoveStageHook(hook_); }

void AnimatorSystem::Add(Animator* a) { animators_.push_back(a); }

void AnimatorSystem::Remove(Animator* a) {
  auto it = std::find(animators_.begin(), animators_.end(), a);
  if (it == animators_.end()) return;
  // Erasing during a tick would shift later entries under the running index and make one animator
  // miss its frame.
  if (ticking_)
    *it = nullptr;
  else
    animators_.erase(it);
}

void AnimatorSystem::Tick(float dt) {
  ticking_ = true;
  // Events may enable animators (appended, they start next frame) or disable them (nulled).
  std::size_t count = animators_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Animator* a = animators_[i]) a->Tick(dt);
  ticking_ = false;
  std::erase(animators_, nullptr);
}

}  // namespace wr
