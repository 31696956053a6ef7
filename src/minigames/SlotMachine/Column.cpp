/*
 * Spins one reel by moving its strip down a row at a time and reports the symbol it lands on.
 * StartRotating fixes the number of steps in advance, and RotateRoutine performs them before
 * deriving currentSlot from the strip's position. The strip has four resting positions, so the
 * steps to a target only work out for four symbols.
 */
#include "minigames/SlotMachine/Column.h"

#include <cmath>

#include "minigames/SlotMachine/MultiDimensionalArray.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "services/AudioObjectPlayer.h"

namespace wr::SlotMachine {
namespace slot_column {
void ShowIcon(const Ref<Image>& image, const RewardIcon& icon) {
  if (!image) return;
  image->icon = icon.glyph;
  image->color = icon.color;
}
}  // namespace slot_column

void Column::ShowSymbols(const std::vector<MultiDimensionalArray>& types) {
  for (std::size_t i = 0; i < types.size() && i < rowImages.size(); ++i)
    slot_column::ShowIcon(rowImages[i], types[i].slotIcon);
  if (types.empty()) return;
  slot_column::ShowIcon(wrapAbove, types.front().slotIcon);
  slot_column::ShowIcon(wrapBelow, types.back().slotIcon);
}

void Column::StartRotating(bool sureWin, int target, int symbolCount) {
  cellCount = 0;
  randomShiftCount = Random::IntExclusive(minShiftCount, maxShiftCount);
  // Cleared before the routine starts, so the reel counts as moving as soon as this call returns.
  columnStopped = false;
  timeInternal = kStepSeconds;
  if (sureWin) {
    // Whole turns past the target: always at least one turn, however close the target is.
    randomValue = (target - currentSlot + symbolCount) + symbolCount * (randomShiftCount / symbolCount);
  } else {
    // A sure win needs a nonzero symbolCount for the division above. From slot 3 to target 1 with
    // four symbols and a shift of 14, it takes (1 - 3 + 4) + 4 * 3 = 14 steps, and 3 + 14 lands on
    // 1 modulo 4. A free spin takes 12 to 19 steps with the default limits.
    randomValue = Random::IntExclusive(minShiftCount, maxShiftCount);
  }
  // A landing bounce may still be moving the strip; it is ended first so that it does not disturb
  // the steps.
  Tweens::Kill(&transform(), true);
  StartRoutine(RotateRoutine());
}

void Column::StepDown() {
  Vec3 p = transform().localPosition();
  // At -450 the last cell is showing, so the next step returns to 0. The half-unit tolerance
  // absorbs rounding in the position.
  if (std::abs(std::abs(p.y) - 3 * kRowHeight) < 0.5f)
    transform().SetLocalPosition({p.x, 0, 0});
  else
    transform().SetLocalPosition({p.x, p.y - kRowHeight, p.z});
}

Routine Column::RotateRoutine() {
  while (cellCount < randomValue) {
    co_await WaitSeconds(timeInternal);
    StepDown();
    ++cellCount;
  }
  // Read before the bounce shifts the strip: y = -300 gives slot 2. Rounding to the nearest row
  // hides small position errors.
  currentSlot = static_cast<int>(std::nearbyint(-transform().localPosition().y / kRowHeight));
  columnStopped = true;
  if (stopSound) stopSound->PlaySound();
  // The reel lands with a little bounce.
  ShakeParams bounce;
  bounce.duration = 0.25f;
  bounce.strength = {0, 18, 0};
  bounce.vibrato = 8;
  Tweens::ShakePosition(transform(), bounce);
}

}  // namespace wr::SlotMachine
