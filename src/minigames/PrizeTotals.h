#pragma once
#include "minigames/RewardEnum.h"
#include "platform/core/Object.h"

namespace wr {

class Text;

// What one minigame run has collected (coins, gems, gold tickets) and the tries it has left,
// with the counters that show them. The currency totals are what the closing popup pays.
struct PrizeTotals {
  int totalGold = 0;
  int totalGem = 0;
  int totalTicket = 0;
  int totalEnergy = 0;  // tries left
  int previousGold = 0;
  int previousGem = 0;
  int previousTicket = 0;
  Ref<Text> totalGoldText;
  Ref<Text> totalGemText;
  Ref<Text> totalTicketText;
  Ref<Text> totalEnergyText;

  // Adds `amount` to the total of its category; false (nothing added) for `None`.
  bool Book(RewardEnum category, int amount);
  // Starts a run: no currency yet and `tries` tries, shown at once.
  void Reset(int tries);
  void ShowEnergy() const;
  // Counts the currency counters up from their previous values in 0.5 s (with thousands
  // separators), shows the tries at once, and keeps the totals as the new previous values.
  void UpdateCounters();
};

}  // namespace wr
