/*
 * Keeps a run's winnings and remaining tries, and brings their on-screen counters up to date. Book
 * changes only the numbers; the texts follow when UpdateCounters runs, so callers book first and
 * update afterwards.
 */
#include "minigames/PrizeTotals.h"

#include <string>

#include "minigames/CounterText.h"
#include "platform/ui/Text.h"
#include "progression/NumberText.h"

namespace wr {
namespace prize_totals {
void ShowAtOnce(const Ref<Text>& text, int value) {
  if (text) text->text = WithThousands(value);
}
}  // namespace prize_totals

bool PrizeTotals::Book(RewardEnum category, int amount) {
  switch (category) {
    case RewardEnum::Gold:
      totalGold += amount;
      return true;
    case RewardEnum::Gem:
      totalGem += amount;
      return true;
    case RewardEnum::Ticket:
      totalTicket += amount;
      return true;
    case RewardEnum::Energy:
      totalEnergy += amount;
      return true;
    // None leaves the switch without a change, and the false result lets the caller report a prize
    // with no category.
    case RewardEnum::None:
      break;
  }
  return false;
}

void PrizeTotals::Reset(int tries) {
  totalGold = totalGem = totalTicket = 0;
  previousGold = previousGem = previousTicket = 0;
  totalEnergy = tries;
  prize_totals::ShowAtOnce(totalGoldText, 0);
  prize_totals::ShowAtOnce(totalGemText, 0);
  prize_totals::ShowAtOnce(totalTicketText, 0);
  ShowEnergy();
}

void PrizeTotals::ShowEnergy() const { prize_totals::ShowAtOnce(totalEnergyText, totalEnergy); }

// The previous values move only after the count-ups have started from them. With 100 shown and 250
// booked, the counter runs from 100 to 250, and 250 becomes the next starting point.
void PrizeTotals::UpdateCounters() {
  CountUp(totalGoldText, previousGold, totalGold);
  CountUp(totalGemText, previousGem, totalGem);
  CountUp(totalTicketText, previousTicket, totalTicket);
  ShowEnergy();
  previousGold = totalGold;
  previousGem = totalGem;
  previousTicket = totalTicket;
}

}  // namespace wr
