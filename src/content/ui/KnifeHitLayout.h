#pragma once
#include "platform/ui/RectTransform.h"

namespace wr {

class MinigameRewardPopup;

// The knife hit in its hub slot: the spinning prize wheel on its stand with two knives
// already stuck in it, the knife waiting below, the counters, the throw button and the prize
// popup.
namespace KnifeHitLayout {
GameObject* BuildGame(RectTransform* slot, MinigameRewardPopup* closing);
}  // namespace KnifeHitLayout

}  // namespace wr
