#pragma once
#include <memory>

namespace wr {

class GameObject;
class Material;

// The tell before a map manager takes a platform away: its drawn parts tremble and turn to
// the warning colour for `seconds`, while its collider stays still under whoever stands on it.
void ShakeBeforeRemoval(GameObject& platform, float seconds, const std::shared_ptr<Material>& warning);

}  // namespace wr
