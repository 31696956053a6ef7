#include "match/HitStop.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace wr {
namespace {
constexpr const char* kHitStopObject = "HitStop";
bool hitStopEnabled = false;
}  // namespace

void HitStop::SetEnabled(bool on) { hitStopEnabled = on; }

void HitStop::Freeze() {
  if (!hitStopEnabled) return;
  GameObject* holder = GameObject::Find(std::string("/") + kHitStopObject);
  if (!holder) holder = GameObject::Create(kHitStopObject);
  HitStop* stop = holder->GetComponent<HitStop>();
  if (!stop) stop = holder->AddComponent<HitStop>();
  stop->Begin();
}

void HitStop::Begin() {
  if (!frozen_) {
    restoreScale_ = Time::timeScale();
    Time::SetTimeScale(restoreScale_ * kFrozenScale);
    frozen_ = true;
  }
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
  if (!frozen_) return;
  frozen_ = false;
  left_ = 0;
  Time::SetTimeScale(restoreScale_);
}

}  // namespace wr
