#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class NavAgent;
class NavLocalGraph;

// Keeps its character's agent planning on a platform's own graph while one is set, so the
// paths are laid on the platform and move with it; back on the scene's navmesh without one.
class LocalSpaceAIpart : public Component {
 public:
  Ref<NavLocalGraph> graph;
  Ref<NavAgent> ai;

  void Awake() override;
  void Start() override { Refresh(); }
  void Update(float) override { Refresh(); }
  // Switches at once, so a path asked for next is planned on the new ground.
  void SetGraph(NavLocalGraph* onto);

 private:
  void Refresh();
};

}  // namespace wr
