#pragma once
#include "platform/ui/RectTransform.h"

namespace wr {

class MinigameRewardPopup;

// The fortune wheel in its hub slot, in the game's look, with every field filled in.
namespace FortuneWheelLayout {
// Builds the game into `slot` and returns the slot's object (the game's panel).
GameObject* BuildGame(RectTransform* slot, MinigameRewardPopup* closing);
// One sector of a wheel of `radius`: a wedge centred on the wheel's left, with its prize.
void BuildPiece(GameObject& root, float radius);
}  // namespace FortuneWheelLayout

}  // namespace wr
