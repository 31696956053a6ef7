#pragma once
#include "platform/ui/RectTransform.h"

namespace wr {

class MinigameRewardPopup;

// The slot machine in its hub slot: a cabinet with three masked reels, the lever, the payout
// table, the counters, the pull button and the prize popup.
namespace SlotMachineLayout {
GameObject* BuildGame(RectTransform* slot, MinigameRewardPopup* closing);
}  // namespace SlotMachineLayout

}  // namespace wr
