#pragma once
#include "platform/ui/RectTransform.h"

namespace wr {

class MiniGameManager;

// The minigame hub's screens in the game's look: the fortune wheel in its slot and the
// closing reward popup, with every field filled in.
namespace FortuneWheelLayout {
MiniGameManager* BuildHub(RectTransform* parent);
}  // namespace FortuneWheelLayout

}  // namespace wr
