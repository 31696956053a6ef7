/*
 * Keeps an interstitial and a rewarded ad loaded and turns ad events into game actions. Init
 * starts the remote settings fetch and the ad service side by side; once the service is ready,
 * listeners are registered and both formats load. From then on the listeners drive the cycle: a
 * closed or undisplayed ad is loaded again, and a failed load is retried after a delay. A rewarded
 * ad pays through rewardValue, which ShowRewardedAd sets and PayReward uses to find the handler.
 */
#include "services/AdsManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/services/AdService.h"
#include "platform/services/MainLoopDispatch.h"
#include "platform/services/RemoteSettings.h"

namespace wr {

// The exponent stops at 6, so attempt 3 waits 8 seconds and attempt 7 still waits 64.
float AdsManager::RetryDelay(int attempt) { return std::pow(2.f, static_cast<float>(std::min(6, attempt))); }

void AdsManager::SetRewardHandler(int kind, std::function<void()> handler) {
  rewardHandlers_[kind] = std::move(handler);
}

void AdsManager::Init() {
  Log::Info("Fetching data...");
  RemoteSettings::FetchAsync([this] { OnRemoteFetched(); });
  AdService::Initialize(sdkKey, [this] {
    // Listeners go in before the first loads so that the outcome of those loads is heard.
    RegisterListeners();
    AdService::Load(AdFormat::Interstitial, interAdsId);
    AdService::Load(AdFormat::Rewarded, rewardAdsId);
  });
}

void AdsManager::OnRemoteFetched() {
  if (!RemoteSettings::fetchCompleted()) {
    Log::Error("Retrieval hasn't finished.");
    return;
  }
  if (RemoteSettings::lastFetchStatus() != FetchStatus::Success) {
    Log::Error("FetchComplete was unsuccessful\nLastFetchStatus: " +
               RemoteSettings::StatusName(RemoteSettings::lastFetchStatus()));
    return;
  }
  // Fetched values are read only after activation has finished, hence the read in its callback.
  RemoteSettings::ActivateAsync([this] { ReadRemoteValues(); });
}

void AdsManager::ReadRemoteValues() {
  // A read that fails ends the reading; what was read before it stays.
  auto version = RemoteSettings::GetLong("CurrentVersion");
  if (!version) return;
  currentVersion = *version;
  auto wait = RemoteSettings::GetLong("TimeWaitMultiplay");
  // Stopping here keeps the new currentVersion, leaves timeWaitMultiplay as it was (20 by default)
  // and never reaches setSceneStart.
  if (!wait) return;
  timeWaitMultiplay = *wait;
  auto scene = RemoteSettings::GetLong("StartScene");
  if (!scene) return;
  if (setSceneStart) setSceneStart(*scene);
}

void AdsManager::RegisterListeners() {
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
    bool inter = f == AdFormat::Interstitial;
    AdListener l;
    // Both formats share retryAttempt, so a load of either one puts the next delay back to 2
    // seconds.
    l.onLoaded = [this](const std::string&) { retryAttempt = 0; };
    l.onLoadFailed = [this, inter](const std::string&, const std::string&) { OnLoadFailed(inter); };
    l.onDisplayFailed = [this, f](const std::string&) {
      AdService::Load(f, f == AdFormat::Interstitial ? interAdsId : rewardAdsId);
    };
    l.onClosed = [this, f](const std::string&) {
      AdService::Load(f, f == AdFormat::Interstitial ? interAdsId : rewardAdsId);
    };
    if (!inter) l.onRewardEarned = [this](const std::string&) { PayReward(); };
    l.onRevenuePaid = [this](const std::string& unit, const AdInfo& info) {
      SendRevenue(unit, info.networkName, info.formatName, info.revenue);
    };
    AdService::SetListener(f, std::move(l));
  }
}

void AdsManager::OnLoadFailed(bool interstitial) {
  ++retryAttempt;
  AdFormat f = interstitial ? AdFormat::Interstitial : AdFormat::Rewarded;
  std::string unit = interstitial ? interAdsId : rewardAdsId;
  // The delayed call holds its own copies of the format and unit and does not capture the manager.
  // The count is raised first, so the first failure waits 2 seconds, not 1.
  RunOnMainLoop([f, unit] { AdService::Load(f, unit); }, RetryDelay(retryAttempt));
}

void AdsManager::ShowInterstitial() {
  if (!AdService::IsReady(AdFormat::Interstitial, interAdsId)) return;
  AdService::Show(AdFormat::Interstitial, interAdsId);
  if (sendEvent) sendEvent("SHOW_INTER");
}

void AdsManager::ShowRewardedAd(int AdsNumber) {
  // The reward listener gets no reward kind, so the kind has to be stored before the ad is shown.
  rewardValue = AdsNumber;
  if (AdService::IsReady(AdFormat::Rewarded, rewardAdsId)) {
    AdService::Show(AdFormat::Rewarded, rewardAdsId);
    if (sendEvent) sendEvent("SHOW_REWARD");
    return;
  }
  if (showToast) showToast("Ads not available!");
  // The player has to ask again: this load only prepares an ad for a later call and shows nothing
  // when it completes.
  AdService::Load(AdFormat::Rewarded, rewardAdsId);
}

void AdsManager::PayReward() {
  auto it = rewardHandlers_.find(rewardValue);
  // Only kinds 1 to 4 with a registered handler pay; anything else ends without sound or event.
  if (rewardValue < 1 || rewardValue > 4 || it == rewardHandlers_.end()) return;
  if (rewardValue == 3 && sendEvent) sendEvent("Gold_ticker_rewardads");
  if (playSound) playSound(5);
  it->second();
}

void AdsManager::SendRevenue(const std::string& unit, const std::string& network, const std::string& format,
                             double revenue) {
  EventParams params = {
      {"ad_platform", mediationName}, {"ad_source", network}, {"ad_unit_name", unit},
      {"ad_format", format},          {"value", revenue},     {"currency", std::string("USD")}};
  if (!sendEventWithParams) return;
  // Both events carry the same parameters, so a new parameter reaches the two of them.
  sendEventWithParams("ad_max", params);
  sendEventWithParams("ad_impression", params);
}

bool AdsManager::IsGDPRRegion() const { return AdService::isGdprRegion(); }

void AdsManager::LoadAndShowCMPFlow(std::function<void(bool, const std::string&)> OnCompleted) {
  AdService::ShowConsentForm([OnCompleted](bool failed, const std::string& error) {
    if (!OnCompleted) return;
    // The error text is passed on only on failure; success gets a fixed message instead.
    OnCompleted(failed, failed ? error : "The CMP alert was show successfully.");
  });
}

}  // namespace wr
