#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wr {

// One open daily quest on the result screen with its progress.
class QuestEndGameLine : public Component {
 public:
  Ref<Text> titleTxt;
  Ref<Text> progressTxt;
  Ref<Image> progressFill;  // a horizontal bar, filled to current / target over 1 s

  void Init(const std::string& title, int current, int target);
};

}  // namespace wr
