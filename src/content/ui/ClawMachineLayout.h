#pragma once
#include "platform/ui/RectTransform.h"

namespace wr {

class MinigameRewardPopup;

// The claw machine in its hub slot: the glass box of prize tokens, the claw on its rail, the
// steering and pull buttons, the legend, the counters and the results popup.
namespace ClawMachineLayout {
GameObject* BuildGame(RectTransform* slot, MinigameRewardPopup* closing);
}  // namespace ClawMachineLayout

}  // namespace wr
