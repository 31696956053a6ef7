/*
 * Fits the cable's height and centre to the gap between `topY` and the claw, keeping its width.
 */
#include "minigames/ClawMachine/ClawCable.h"

#include "platform/ui/RectTransform.h"

namespace wr::ClawMachine {

void ClawCable::LateUpdate(float) {
  auto* rect = GetComponent<RectTransform>();
  if (!claw || !rect) return;
  Vec3 end = claw->transform().localPosition();
  // With `topY` 200 and the claw at -100 the height is 300 and the centre 50; a claw above `topY`
  // gives height 0.
  rect->SetSizeDelta({rect->sizeDelta().x, std::max(topY - end.y, 0.f)});
  transform().SetLocalPosition({end.x, (topY + end.y) / 2, 0});
}

}  // namespace wr::ClawMachine
