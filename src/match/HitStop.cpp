/*
 * Slows the global time scale briefly and then puts it back. Freeze does nothing until
 * SetEnabled(true); after that it finds or creates the one holder object and starts or extends its
 * freeze.
 */
#include "match/HitStop.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace wr {
namespace hit_stop {
constexpr const char* kHitStopObject = "HitStop";
bool hitStopEnabled = false;
}  // namespace hit_stop

void HitStop::SetEnabled(bool on) { hit_stop::hitStopEnabled = on; }

void HitStop::Freeze() {
  if (!hit_stop::hitStopEnabled) return;
  GameObject* holder = GameObject::Find(std::string("/") + hit_stop::kHitStopObject);
  if (!holder) holder = GameObject::Create(hit_stop::kHitStopObject);
  HitStop* stop = holder->GetComponent<HitStop>();
  if (!stop) stop = holder->AddComponent<HitStop>();
  stop->Begin();
}

void HitStop::Begin() {
  // The scale is saved only on the first blow. Saving again mid-freeze would store the slowed
  // value, and End would restore that.
  if (!frozen_) {
    restoreScale_ = Time::timeScale();
    Time::SetTimeScale(restoreScale_ * kFrozenScale);
    frozen_ = true;
  }
  // Restarts the countdown instead of adding to it.
  left_ = kSeconds;
}

// Counted in real time: the scaled clock hardly moves while frozen.
void HitStop::Update(float) {
  if (!frozen_) return;
  left_ -= Time::unscaledDeltaTime();
  if (left_ <= 0) End();
}

void HitStop::OnDisable() { End(); }

void HitStop::End() {
  // OnDisable can follow a finished freeze; writing the saved scale again could then overwrite a
  // newer one.
  if (!frozen_) return;
  frozen_ = false;
  left_ = 0;
  Time::SetTimeScale(restoreScale_);
}

}  // namespace wr
