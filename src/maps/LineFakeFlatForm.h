#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class FakeFlatform;

// One tile row: its tiles side by side, in column order.
class LineFakeFlatForm : public Component {
 public:
  std::vector<Ref<FakeFlatform>> fakeFlatforms;
};

}  // namespace wr
