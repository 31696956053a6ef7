#pragma once

namespace wr {

class Player;

// A bullet or grenade learns who fired it (hits remember the shooter).
class IProjectile {
 public:
  virtual ~IProjectile() = default;
  virtual void Init(Player& owner) = 0;
};

}  // namespace wr
