#pragma once
#include "platform/core/Component.h"

namespace wr {

class EnemyAnphabet;

// The parent of all runaway creatures of a map.
class EnemyManager : public Component {
 public:
  int countEnemy = 0;

  void Awake() override;
  // A uniformly chosen creature, or nullptr when none is left.
  EnemyAnphabet* GetRandomEnemy() const;
  // The creature nearest to `position` (the first on equal distance), or nullptr.
  EnemyAnphabet* GetNearestEnemy(Vec3 position) const;

 private:
  std::vector<EnemyAnphabet*> Creatures() const;
};

}  // namespace wr
