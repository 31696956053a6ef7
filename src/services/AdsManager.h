#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Component.h"
#include "platform/services/AdService.h"
#include "services/AdsSettings.h"

namespace wr {

// Loads and shows interstitial and rewarded ads, pays the reward the caller asked for, reports
// revenue, runs the consent form and reads the remote settings. Lives on the persistent
// front-end object.
class AdsManager : public Component {
 public:
  using EventValue = std::variant<std::string, double>;
  using EventParams = std::vector<std::pair<std::string, EventValue>>;

  std::string interAdsId;
  std::string rewardAdsId;
  int rewardValue = 0;
  int retryAttempt = 0;
  std::int64_t currentVersion = 0;
  std::int64_t timeWaitMultiplay = 20;
  std::string sdkKey;
  std::string mediationName;

  // Wiring to the rest of the game (set by the front-end object that owns this manager).
  std::function<void(const std::string&)> sendEvent;
  std::function<void(const std::string&, const EventParams&)> sendEventWithParams;
  std::function<void(const std::string&)> showToast;
  std::function<void(int)> playSound;
  std::function<void(std::int64_t)> setSceneStart;
  // What a completed rewarded ad of each kind pays (1 skin, 2 map, 3 PvP entry, 4 double prize);
  // registered by the screen that owns the reward.
  void SetRewardHandler(int kind, std::function<void()> handler);

  void Init();
  void ShowInterstitial();
  void ShowRewardedAd(int AdsNumber);
  bool IsGDPRRegion() const;
  void LoadAndShowCMPFlow(std::function<void(bool failed, const std::string& message)> OnCompleted);

  // Back-off after the n-th consecutive load failure: 2, 4, 8, 16, 32, then 64 seconds.
  static float RetryDelay(int attempt);

 private:
  void OnRemoteFetched();
  void ReadRemoteValues();
  void RegisterListeners();
  void OnLoadFailed(bool interstitial);
  void PayReward();
  void SendRevenue(const std::string& adUnitId, const std::string& networkName, const std::string& formatName,
                   double revenue);

  std::map<int, std::function<void()>> rewardHandlers_;
};

}  // namespace wr
