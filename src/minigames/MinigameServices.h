#pragma once

namespace wr {

class AdsManager;

// What the minigames need from the front end that lives for the whole process: the ad
// manager and the prize multiplier a rewarded ad sets. The front end's side installs the real
// one; with none installed there are no ads and every prize is booked once.
class MinigameServices {
 public:
  virtual ~MinigameServices() = default;
  static void Install(MinigameServices* services);  // not owned; nullptr uninstalls

  // nullptr when there is no ad manager.
  static AdsManager* Ads();
  // The factor the next booking applies; set to 2 by a paid doubling ad.
  static int Multiplier();
  static void SetMultiplier(int value);
  // The factor for one booking, which sets it back to 1 at once, so a doubling applies once.
  static int TakeMultiplier();
  // A game's double-prize button: a rewarded ad of the minigame kind; the hub books the
  // doubled prize when it pays.
  static void RequestDoubling();
  static constexpr int kAdKind = 4;

 protected:
  virtual AdsManager* AdsManagerOfStage() = 0;
  virtual int& MultiplierOfStage() = 0;
};

}  // namespace wr
