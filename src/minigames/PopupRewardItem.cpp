/*
 * Fills one result line with a currency's glyph, colour and unformatted amount, leaving out an
 * unlinked widget.
 */
#include "minigames/PopupRewardItem.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wr {

void PopupRewardItem::Show(const RewardIcon& icon, int amount) {
  if (rewardIcon) {
    rewardIcon->icon = icon.glyph;
    rewardIcon->color = icon.color;
  }
  if (rewardAmount) rewardAmount->text = std::to_string(amount);
}

}  // namespace wr
