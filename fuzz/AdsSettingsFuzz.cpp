// Arbitrary bytes as "ads_settings.json": the reader must never crash, and the lengths it
// gives the ad stand-in must be times it can count down.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/AdsSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  wr::AdsSettings s =
      wr::AdsSettings::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!(s.service.loadSeconds >= 0 && s.service.adSeconds >= 0 && s.service.revenuePerAd >= 0)) std::abort();
  return 0;
}
