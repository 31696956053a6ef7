#pragma once
#include <string>

#include "match/MapID.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wr {

class MatchServices;
class PlayAgain;
struct PvpRun;

// The round-over banner, then the result stage, then home.
class RoundOverManager : public Component {
 public:
  static constexpr double kResultSeconds = 5;
  // Online, a player knocked out of a last-standing round watches the others this long at
  // most before his result names the one left.
  static constexpr double kWatchOthersSeconds = 60;

  // The look the banner takes when the player was eliminated.
  struct Pictures {
    Vec4 bannerColor{0.9f, 0.2f, 0.25f, 1};
    std::string text = "ELIMINATED!";
  };

  Ref<Image> banner;     // a ribbon that fills in from the left
  Ref<Text> textSprite;  // the headline over it
  Ref<Text> reasonText;  // why the round ended, under the headline
  // The map's own words for its rule ending the round before the clock ("All critters caught!").
  std::string earlyEndReason;
  Pictures eliminated;
  bool isEliminated = false;

  Routine ShowBanner(bool isEliminated);
  // Participants besides this peer's player still in the round.
  static int OthersStanding();

 private:
  static void SendTutorialEnd(MatchServices& services, MapID map);
  Routine WatchOthersPlayOn();
  // A survived PvP round before the last: its line, then the elimination show.
  void ShowElimination(PvpRun& run, bool eliminated);
  static PlayAgain* PlayAgainPopup();
  void OpenBanner();
  void CloseBanner();
};

}  // namespace wr
