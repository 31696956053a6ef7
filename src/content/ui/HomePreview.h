#pragma once

namespace wr {
class GameObject;
class ViewManager;
}  // namespace wr

namespace wr::HomePreview {

// The 3D stage behind the home screen: light, camera on its pivot, a pedestal, the player's
// bean and one model per pet. Hands the character and pets to the preview `view`.
// Returns the camera pivot (the ranking turns it).
GameObject* Build(ViewManager& view);

}  // namespace wr::HomePreview
