#pragma once
#include "platform/core/Component.h"

namespace wr {

// The quest progress shown after a round's result, which belongs to the collection screens.
// The round's end calls it through this; it commits the round's quest counters.
class RoundQuestDisplay : public Component {
 public:
  virtual void Init() = 0;
};

}  // namespace wr
