/*
 * Plays an ad service on main-loop timers, with one static state behind the calls. Load marks a
 * unit as loading and later turns it into loaded or failed. Show uses up a loaded unit and hands
 * the presenter a callback that sends the reward, revenue and closed notices. Units are kept by id
 * alone; listeners are kept by format and looked up when a notice is sent, so one set during a
 * load still hears the result.
 */
#include "platform/services/AdService.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/services/MainLoopDispatch.h"

namespace wr {
namespace {
struct Unit {
  bool loading = false;
  bool loaded = false;
};
struct AdStateData {
  AdServiceSettings settings;
  bool initialized = false;
  std::map<AdFormat, AdListener> listeners;
  std::map<std::string, Unit> units;
  AdService::Presenter presenter;
};
AdStateData& AdState() {
  static AdStateData s;
  return s;
}

const AdListener* ListenerFor(AdFormat f) {
  auto it = AdState().listeners.find(f);
  return it == AdState().listeners.end() ? nullptr : &it->second;
}

// `member` picks the handler, as in Notify(f, &AdListener::onClosed, unitId). A missing listener
// or an empty handler drops the notice, since calling an empty std::function throws.
template <class... Args, class Fn>
void Notify(AdFormat f, Fn AdListener::*member, Args&&... args) {
  if (const AdListener* l = ListenerFor(f); l && l->*member) (l->*member)(std::forward<Args>(args)...);
}

const char* FormatName(AdFormat f) { return f == AdFormat::Interstitial ? "INTER" : "REWARDED"; }

// Without a screen to show it on, an ad simply runs its length and completes.
void DefaultPresenter(AdFormat, float seconds, AdService::AdFinished done) {
  RunOnMainLoop([done] { done(true); }, seconds);
}
}  // namespace

void AdService::Configure(const AdServiceSettings& s) { AdState().settings = s; }
const AdServiceSettings& AdService::settings() { return AdState().settings; }

void AdService::Initialize(const std::string& sdkKey, std::function<void()> onInitialized) {
  if (sdkKey.empty()) Log::Warning("no ad SDK key is set; the offline ad stand-in runs without one");
  RunOnMainLoop([onInitialized] {
    // Set before the callback, so code run from it already sees isInitialized() as true.
    AdState().initialized = true;
    if (onInitialized) onInitialized();
  });
}

bool AdService::isInitialized() { return AdState().initialized; }

void AdService::SetListener(AdFormat f, AdListener l) { AdState().listeners[f] = std::move(l); }

void AdService::Load(AdFormat f, const std::string& unitId) {
  Unit& u = AdState().units[unitId];
  // A unit that is loading or loaded ignores the request and sends no further notice for it.
  if (u.loading || u.loaded) return;
  u.loading = true;
  RunOnMainLoop(
      [f, unitId] {
        // Looked up again by id, as the map may have been reset while the load waited; `fill` is
        // likewise read now, not at the request.
        Unit& unit = AdState().units[unitId];
        unit.loading = false;
        unit.loaded = AdState().settings.fill;
        if (unit.loaded)
          Notify(f, &AdListener::onLoaded, unitId);
        else
          Notify(f, &AdListener::onLoadFailed, unitId, std::string("NO_FILL"));
      },
      AdState().settings.loadSeconds);
}

bool AdService::IsReady(AdFormat, const std::string& unitId) {
  auto it = AdState().units.find(unitId);
  return it != AdState().units.end() && it->second.loaded;
}

void AdService::Show(AdFormat f, const std::string& unitId) {
  if (!IsReady(f, unitId)) {
    RunOnMainLoop([f, unitId] { Notify(f, &AdListener::onDisplayFailed, unitId); });
    return;
  }
  // Cleared before the ad starts, so one load cannot be shown twice and a Load made from onClosed
  // is not ignored.
  AdState().units[unitId].loaded = false;
  auto finished = [f, unitId](bool watched) {
    // Closing early costs only the reward; revenue and onClosed follow in either case.
    if (watched && f == AdFormat::Rewarded) Notify(f, &AdListener::onRewardEarned, unitId);
    AdInfo info{"OfflineStandIn", unitId, FormatName(f), AdState().settings.revenuePerAd};
    Notify(f, &AdListener::onRevenuePaid, unitId, info);
    Notify(f, &AdListener::onClosed, unitId);
  };
  Presenter& p = AdState().presenter;
  (p ? p : DefaultPresenter)(f, AdState().settings.adSeconds, finished);
}

void AdService::SetPresenter(Presenter p) { AdState().presenter = std::move(p); }

bool AdService::isGdprRegion() { return AdState().settings.gdprRegion; }

void AdService::ShowConsentForm(std::function<void(bool, const std::string&)> done) {
  RunOnMainLoop([done] {
    if (done) done(false, "");
  });
}

void AdService::ResetForTests() { AdState() = AdStateData{}; }

}  // namespace wr
