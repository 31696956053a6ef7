#pragma once
#include <cstdint>

#include "data/SkinData.h"
#include "services/AdsManager.h"
#include "services/AnalyticsEventManager.h"
#include "services/AudioManager.h"
#include "services/SharedManagers.h"

namespace wr::Stage {

// The persistent managers as the home-scene screens reach them; each is null until the
// persistent object exists (fixture scenes in tests may leave some out).
inline SkinData* Save() {
  return SharedManagers::Instance ? SharedManagers::Instance->skinData.get() : nullptr;
}
inline AudioManager* Audio() {
  return SharedManagers::Instance ? SharedManagers::Instance->audioManager.get() : nullptr;
}
inline AdsManager* Ads() {
  return SharedManagers::Instance ? SharedManagers::Instance->adsManager.get() : nullptr;
}
inline AnalyticsEventManager* Events() {
  return SharedManagers::Instance ? SharedManagers::Instance->analyticsEventManager.get() : nullptr;
}

inline std::int32_t Step() { return Save() ? Save()->GetStepTutorial() : 0; }
inline void SetStep(std::int32_t step) {
  if (SkinData* s = Save()) s->SetStepTutorial(step);
}
inline void PlaySfx(std::uint8_t index, float volume = 1) {
  if (AudioManager* a = Audio()) a->PlaySFX(index, volume);
}
inline void SendStep(std::int32_t step, const char* mess) {
  if (AnalyticsEventManager* e = Events()) e->SendEventStep(step, mess);
}

}  // namespace wr::Stage
