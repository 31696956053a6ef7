#pragma once
#include <vector>

#include "match/IHoldEggList.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class HoldEggManager;

// The egg map's nests, one per participant slot.
class HoldEggList : public Component, public IHoldEggList {
 public:
  std::vector<Ref<HoldEggManager>> holdEggManagers;

  void InitPlayer(Player& player, int idInMatch) override;
  HoldEggManager* NestOf(int idInMatch) const;
  // An egg of the fullest nest not owned by slot `preventId` (ties to the earlier nest);
  // none when every other nest is empty.
  GameObject* GetPosEgg(int preventId) const;
};

}  // namespace wr
