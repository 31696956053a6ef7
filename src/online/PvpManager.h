#pragma once
#include <functional>
#include <vector>

#include "match/PvpRun.h"

namespace wr {

// The PvP run as the home screen starts it: counts the run, draws one map per round from
// that round's pool and opens the map selection on the first. The front end owns it and
// gives it the way to open the map selection.
class PvpManager : public PvpRun {
 public:
  std::function<void()> addQuestPvp;                  // the day's PvP counter of the round cache
  std::function<void(int barSeconds)> openSelectMap;  // loading bar, then the map selection

  // Starts a run: Init, the map draw, then the map selection.
  void DetectMapToPlay();
  void Init();
  void ShowSellectMap();

  // The scenes round `round` (0-4) may be played on.
  static const std::vector<int>& MapPool(int round);
};

}  // namespace wr
