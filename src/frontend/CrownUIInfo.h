#pragma once
#include <string>

#include "platform/core/Component.h"

namespace wr {

class Text;

// The home screen's crown counter (rounds won).
class CrownUIInfo : public Component {
 public:
  Ref<Text> crowrnValue;
  void Init(const std::string& value);
};

}  // namespace wr
