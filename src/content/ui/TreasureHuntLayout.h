#pragma once
#include "platform/ui/RectTransform.h"

namespace wr {

class MinigameRewardPopup;

// The treasure hunt in its hub slot: six loot boxes on a sandy shelf, the key and its count,
// and the results popup.
namespace TreasureHuntLayout {
GameObject* BuildGame(RectTransform* slot, MinigameRewardPopup* closing);
}  // namespace TreasureHuntLayout

}  // namespace wr
