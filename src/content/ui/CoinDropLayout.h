#pragma once
#include "platform/ui/RectTransform.h"

namespace wr {

class MinigameRewardPopup;

// The coin drop in its hub slot: a board of pegs over five prize slots, the sliding coin, the
// counters, the drop button, the button that frees a stuck coin, and the prize popup.
namespace CoinDropLayout {
GameObject* BuildGame(RectTransform* slot, MinigameRewardPopup* closing);
}  // namespace CoinDropLayout

}  // namespace wr
