#pragma once
#include "platform/ui/RectTransform.h"

namespace wr {

class MiniGameManager;

// The minigame hub: one hidden slot per game in the hub's order and the closing reward popup.
namespace MiniGameHubLayout {
MiniGameManager* BuildHub(RectTransform* parent);
}  // namespace MiniGameHubLayout

}  // namespace wr
