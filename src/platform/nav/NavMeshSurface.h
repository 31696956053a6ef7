#pragma once
#include "platform/core/Component.h"
#include "platform/nav/NavBuildSettings.h"

namespace wr {

// The scene's walkable area, baked from every static collider once the scene is built
// (or when asked). One per scene, e.g. on "/MAP"; its settings are the scene's agent size.
class NavMeshSurface : public Component {
 public:
  NavBuildSettings settings;
  // Bakes now from the active static colliders; false when nothing is walkable.
  bool Build();

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int loadedListener_ = 0;
};

}  // namespace wr
