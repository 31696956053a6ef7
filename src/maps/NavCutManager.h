#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class GameObject;

// The walkable-area cut-outs of a map, in its map manager's order. A manager that removes a
// platform switches the platform's cut on, so agents stop planning across the hole at once.
class NavCutManager : public Component {
 public:
  static NavCutManager* Instance;

  // Objects holding a `NavCut`, kept inactive until their platform goes.
  std::vector<Ref<GameObject>> navmeshCutList;

  // Switches cut-out `navOrder` on; an order outside the list is ignored.
  void ShowNav(int navOrder);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace wr
