#pragma once
#include <string>
#include <string_view>

#include "platform/services/AdService.h"

namespace wr {

// Settings of the ad and remote-settings services; values are ours, kept out of the code.
// Read from "ads_settings.json" in the data directory when present.
struct AdsSettings {
  std::string sdkKey;
  // The two ad units must differ: the service keeps one loaded ad per unit.
  std::string interAdsId = "5f1e0c7a9b3d2e01";
  std::string rewardAdsId = "5f1e0c7a9b3d2e02";
  std::string mediationName = "OfflineMediation";
  AdServiceSettings service;  // the ad stand-in: fill, load and ad lengths, consent region

  // The file's settings; a missing file gives the defaults, an unusable one the defaults
  // with one error line.
  static AdsSettings Load(const std::string& path);
  // The settings in `text`. A value of the wrong type or out of range keeps its default and
  // is named in `error`; text that is not a JSON object gives the defaults.
  static AdsSettings Parse(std::string_view text, std::string& error);
};

}  // namespace wr
