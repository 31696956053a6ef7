#pragma once
#include <cstdint>

#include "platform/core/Component.h"

namespace wr {

class SkinData;
class JsonConverter;
class AudioManager;
class AdsManager;
class AnalyticsEventManager;
class PoolerManager;
class AttPermissionRequest;

// The managers that live for the whole process, as every subsystem may reach them. The front
// end's StageManager is the one object that holds them (it derives from this); code below the
// front end reaches them here, so it never depends on the front end itself.
class SharedManagers : public Component {
 public:
  static inline SharedManagers* Instance = nullptr;

  Ref<SkinData> skinData;
  Ref<JsonConverter> jsonConverter;
  Ref<AudioManager> audioManager;
  Ref<AdsManager> adsManager;
  Ref<AnalyticsEventManager> analyticsEventManager;
  Ref<PoolerManager> poolerManager;
  Ref<AttPermissionRequest> attPermissionRequest;
  std::int32_t rewardMultiplier = 1;  // 2 while a minigame's doubling ad pays out

  // Whether the live save has sound effects on (scene objects ask before playing).
  static bool IsSoundEffectOn();
};

}  // namespace wr
