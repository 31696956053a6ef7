#pragma once
#include <string>

#include "platform/core/Component.h"

namespace wr {

class Text;

// A short message of the co-op screens that waits for the player's OK (its close button).
class CoopMessPopup : public Component {
 public:
  Ref<Text> mess;

  void OnOpen(const std::string& text);
};

}  // namespace wr
