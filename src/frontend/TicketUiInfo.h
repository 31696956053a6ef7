#pragma once
#include "data/DataBase.h"
#include "frontend/CurrencyCounter.h"

namespace wr {

// The home screen's gold tickets counter.
class TicketUiInfo : public CurrencyCounter {
 public:
  void UpdateTicket() { Refresh(); }

 protected:
  std::int32_t SavedValue(const playerInfo& player) const override { return player.goldTicket; }
};

}  // namespace wr
