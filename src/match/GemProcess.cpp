/*
 * Animates the gem bar toward the carried share of a full load.
 */
#include "match/GemProcess.h"

#include "platform/tween/UiTweens.h"
#include "platform/ui/Image.h"

namespace wr {

void GemProcess::UpdateGem(int value) {
  if (!fill) return;
  // The cast keeps the fraction: 2 gems give 0.4, not 0.
  Tweens::Fill(*fill, static_cast<float>(value) / kFullLoad, 0.2f);
}

}  // namespace wr
