#include "progression/QuestEndGameLine.h"

#include <algorithm>

namespace wr {

void QuestEndGameLine::Init(const std::string& title, int current, int target) {
  titleTxt = title;
  progressTxt = std::to_string(current) + "/" + std::to_string(target);
  progressFill = target > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.f, 1.f) : 1.f;
}

}  // namespace wr
