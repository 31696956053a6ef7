/*
 * Marks a box as opened, fills in its prize and starts the opening tweens, which run side by side
 * after PlayOpen returns. isOpened is set first, so GameController refuses another press while
 * they still play.
 */
#include "minigames/TreasureHunt/Lootbox.h"

#include <string>

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wr::TreasureHunt {
namespace lootbox {
constexpr float kLidSeconds = 0.45f;
constexpr float kPrizeRise = 150;
}  // namespace lootbox

void Lootbox::PlayOpen(const RewardIcon& icon, int amount) {
  isOpened = true;
  if (rewardImage) {
    rewardImage->icon = icon.glyph;
    rewardImage->color = icon.color;
  }
  if (rewardText) rewardText->text = std::to_string(amount);
  ShakeParams shake;
  shake.duration = 0.3f;
  // Only the z axis shakes, so the box rocks without tilting out of its plane.
  shake.strength = {0, 0, 12};
  shake.vibrato = 20;
  Tweens::ShakeRotation(transform(), shake);
  if (lid) {
    Transform& l = lid->transform();
    // The lid pops off with a spin and is gone, so nothing hides the prize.
    Tweens::LocalMove(l, l.localPosition() + Vec3{120, 140, 0}, lootbox::kLidSeconds);
    Tweens::LocalRotate(l, {0, 0, -120}, lootbox::kLidSeconds, RotateMode::FastBeyond360);
    Tweens::Scale(l, 0.f, lootbox::kLidSeconds).SetEase(Ease::InBack);
  }
  if (prize) {
    prize->SetActive(true);
    Transform& p = prize->transform();
    p.SetLocalScale(Vec3{0.2f});
    Tweens::Scale(p, 1.f, 0.4f).SetEase(Ease::OutBack).SetDelay(0.15f);
    // The target is measured from the present height: a prize at y 10 ends at 160.
    Tweens::LocalMoveY(p, p.localPosition().y + lootbox::kPrizeRise, 0.4f)
        .SetEase(Ease::OutBack)
        .SetDelay(0.15f);
  }
}

}  // namespace wr::TreasureHunt
