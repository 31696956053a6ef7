#pragma once
#include "data/DataBase.h"
#include "frontend/CurrencyCounter.h"

namespace wr {

// The home screen's gems counter.
class GemInfo : public CurrencyCounter {
 public:
  void UpdateGem() { Refresh(); }

 protected:
  std::int32_t SavedValue(const playerInfo& player) const override { return player.gem; }
};

}  // namespace wr
