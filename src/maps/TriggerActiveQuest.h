#pragma once
#include "platform/core/Component.h"

namespace wr {

// A zone at the edge of the tile rows: a bot walking in starts (on) or ends (off) its
// crossing, beginning again from the first row.
class TriggerActiveQuest : public Component {
 public:
  bool switchOnOff = true;
};

}  // namespace wr
