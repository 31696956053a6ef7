/*
 * Reads the ad settings from JSON, starting from the defaults and replacing only what the text
 * gives correctly. Load reads the file and hands its text to Parse, which passes each key to
 * AdsSettingsReader. The reader leaves the target alone when a key is absent or refused, and
 * collects the refused keys so that Load can log them in one line.
 */
#include "services/AdsSettings.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace wr {
namespace {
using json = nlohmann::json;

// An ad or a load longer than this is a typing slip, not a setting.
constexpr double kLongestAdSeconds = 3600;

// Holds a reference to the JSON object, which must outlive the reader.
class AdsSettingsReader {
 public:
  explicit AdsSettingsReader(const json& object) : object_(object) {}

  void Text(const char* key, std::string& out) {
    const json* v = Find(key);
    if (!v) return;
    if (v->is_string())
      out = v->get<std::string>();
    else
      Refuse(key);
  }
  void Flag(const char* key, bool& out) {
    const json* v = Find(key);
    if (!v) return;
    if (v->is_boolean())
      out = v->get<bool>();
    else
      Refuse(key);
  }
  void Seconds(const char* key, float& out) {
    // Number writes a double, so the value goes through a local and the float setting changes only
    // on success: 3600 is accepted, 3601 is refused.
    double seconds = 0;
    if (Number(key, seconds, kLongestAdSeconds)) out = static_cast<float>(seconds);
  }
  void Amount(const char* key, double& out) { Number(key, out, std::numeric_limits<double>::max()); }
  const std::string& refused() const { return refused_; }

 private:
  const json* Find(const char* key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
  }
  // A number from 0 to `most`; anything else keeps `out` and is refused.
  bool Number(const char* key, double& out, double most) {
    const json* v = Find(key);
    if (!v) return false;
    // A value that is not a number becomes -1, so the range test below refuses it along with real
    // negatives.
    double d = v->is_number() ? v->get<double>() : -1;
    // Written as a negated range so that a NaN, which fails both comparisons, would be refused
    // too.
    if (!(d >= 0 && d <= most)) {
      Refuse(key);
      return false;
    }
    out = d;
    return true;
  }
  void Refuse(const char* key) { refused_ += std::string(refused_.empty() ? "" : ", ") + key; }

  const json& object_;
  std::string refused_;
};
}  // namespace

AdsSettings AdsSettings::Parse(std::string_view text, std::string& error) {
  AdsSettings s;
  // The false turns parse exceptions off; bad text comes back as a discarded value, tested next.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return s;
  }
  AdsSettingsReader read(j);
  read.Text("sdkKey", s.sdkKey);
  read.Text("interAdsId", s.interAdsId);
  read.Text("rewardAdsId", s.rewardAdsId);
  read.Text("mediationName", s.mediationName);
  read.Flag("fill", s.service.fill);
  read.Seconds("loadSeconds", s.service.loadSeconds);
  read.Seconds("adSeconds", s.service.adSeconds);
  read.Flag("gdprRegion", s.service.gdprRegion);
  read.Amount("revenuePerAd", s.service.revenuePerAd);
  // Parse writes error only when something is wrong and never clears it, so callers pass an empty
  // string. A loadSeconds of -1 gives "wrong type or range: loadSeconds".
  if (!read.refused().empty()) error = "wrong type or range: " + read.refused();
  return s;
}

AdsSettings AdsSettings::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file is a normal case and is not logged.
  if (!in) return AdsSettings{};
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  AdsSettings settings = Parse(text, error);
  if (!error.empty()) Log::Error("ad settings in " + path + ": " + error + "; using the defaults there");
  return settings;
}

}  // namespace wr
