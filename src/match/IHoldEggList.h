#pragma once

namespace wr {

class Player;

// The egg map's nests, as a participant registering for its own sees them.
class IHoldEggList {
 public:
  virtual ~IHoldEggList() = default;
  // Gives nest `idInMatch` to `player`.
  virtual void InitPlayer(Player& player, int idInMatch) = 0;
};

}  // namespace wr
