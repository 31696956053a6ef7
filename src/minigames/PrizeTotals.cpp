#include "minigames/PrizeTotals.h"

#include <string>

#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "progression/NumberText.h"

namespace wr {
namespace prize_totals {
constexpr float kCounterSeconds = 0.5f;

void CountTo(const Ref<Text>& text, int from, int to) {
  if (!text) return;
  Ref<Text> label = text;
  Tweens::Counter(from, to, kCounterSeconds, [label](int v) {
    if (label) label->text = WithThousands(v);
  }).SetTarget(*text, text.get());
}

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

void PrizeTotals::UpdateCounters() {
  prize_totals::CountTo(totalGoldText, previousGold, totalGold);
  prize_totals::CountTo(totalGemText, previousGem, totalGem);
  prize_totals::CountTo(totalTicketText, previousTicket, totalTicket);
  ShowEnergy();
  previousGold = totalGold;
  previousGem = totalGem;
  previousTicket = totalTicket;
}

}  // namespace wr
