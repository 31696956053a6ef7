#pragma once
#include <functional>
#include <string>

namespace wr {

enum class AdFormat { Interstitial, Rewarded };

struct AdInfo {
  std::string networkName;  // the network that paid
  std::string adUnitId;
  std::string formatName;  // "INTER" or "REWARDED"
  double revenue = 0;      // USD
};

// Notices of one ad unit, delivered on the main loop.
struct AdListener {
  std::function<void(const std::string& adUnitId)> onLoaded;
  std::function<void(const std::string& adUnitId, const std::string& errorName)> onLoadFailed;
  std::function<void(const std::string& adUnitId)> onDisplayFailed;
  std::function<void(const std::string& adUnitId)> onClosed;
  std::function<void(const std::string& adUnitId)> onRewardEarned;
  std::function<void(const std::string& adUnitId, const AdInfo& info)> onRevenuePaid;
};

// Settings of the ad stand-in. The desktop has no ad network: a "loaded" ad is shown as a
// full-screen in-game panel by the presenter the front end installs.
struct AdServiceSettings {
  bool fill = true;            // false: every load fails with "NO_FILL"
  float loadSeconds = 0.5f;    // time a load takes
  float adSeconds = 5.f;       // length of the ad
  bool gdprRegion = false;     // whether a consent form is required
  double revenuePerAd = 0.01;  // USD reported with each shown ad
};

// The ad mediation service, seen through the operations a real mediation SDK offers.
class AdService {
 public:
  using AdFinished = std::function<void(bool watchedToTheEnd)>;
  // Shows an ad for `seconds`, calling `done` when it closes (the player may close it early).
  using Presenter = std::function<void(AdFormat format, float seconds, AdFinished done)>;

  static void Configure(const AdServiceSettings& settings);
  static const AdServiceSettings& settings();
  static void Initialize(const std::string& sdkKey, std::function<void()> onInitialized);
  static bool isInitialized();
  static void SetListener(AdFormat format, AdListener listener);
  static void Load(AdFormat format, const std::string& adUnitId);
  static bool IsReady(AdFormat format, const std::string& adUnitId);
  static void Show(AdFormat format, const std::string& adUnitId);
  static void SetPresenter(Presenter presenter);
  static bool isGdprRegion();
  // The consent form; `done(failed, errorName)`.
  static void ShowConsentForm(std::function<void(bool failed, const std::string& errorName)> done);
  static void ResetForTests();
};

}  // namespace wr
