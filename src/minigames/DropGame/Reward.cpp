#include "minigames/DropGame/Reward.h"

#include <string>

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wr::DropGame {

void Reward::Show(const RewardIcon& picture, int amount) {
  if (icon) {
    icon->icon = picture.glyph;
    icon->color = picture.color;
  }
  if (rewardAmountText) rewardAmountText->text = std::to_string(amount);
}

void Reward::Fly() {
  isRewardFly = true;
  Transform& t = transform();
  Tweens::LocalMoveY(t, t.localPosition().y + 60, 0.35f).SetEase(Ease::OutBack);
  // It stays up, big, so the player sees the slot has paid.
  Tweens::Scale(t, 1.4f, 0.35f).SetEase(Ease::OutBack);
}

}  // namespace wr::DropGame
