/*
 * Copies a currency's glyph, colour and plain decimal amount into the linked widgets, skipping one
 * that is unset.
 */
#include "minigames/MinigameRewardContent.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wr {

void MinigameRewardContent::Show(const RewardIcon& picture, int value) {
  if (icon) {
    icon->icon = picture.glyph;
    icon->color = picture.color;
  }
  if (amount) amount->text = std::to_string(value);
}

}  // namespace wr
