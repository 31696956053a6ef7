#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace wr {

class Text;
struct playerInfo;

// A currency pill's number (coins, gems or tickets); the kinds differ only in the saved field
// they show.
class CurrencyCounter : public Component {
 public:
  Ref<Text> ticketValue;

  void Init(const std::string& text);
  // Shows the saved value again (the save operations call this after a change).
  void Refresh();

 protected:
  virtual std::int32_t SavedValue(const playerInfo& player) const = 0;
};

}  // namespace wr
