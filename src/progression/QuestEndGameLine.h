#pragma once
#include <string>

#include "platform/core/Component.h"

namespace wr {

// One open daily quest on the result screen with its progress.
class QuestEndGameLine : public Component {
 public:
  std::string titleTxt;
  std::string progressTxt;
  float progressFill = 0;

  void Init(const std::string& title, int current, int target);
};

}  // namespace wr
