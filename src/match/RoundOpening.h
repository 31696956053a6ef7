#pragma once
#include "platform/core/Component.h"

namespace wr {

// What a round shows before its count-down: the first-run help pages, which belong to the
// front end. The round opens through this and the opening starts the count-down when done.
class RoundOpening : public Component {
 public:
  virtual void OpenRound() = 0;
};

}  // namespace wr
