#include "match/HitStop.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace wr {
namespace {
constexpr const char* kHitStopObject = "HitStop";
}  // namespace

void HitStop::Freeze() {
  if (Engine::Get().config().headless) return;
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
