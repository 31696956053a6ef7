#include "progression/QuestEndGameLine.h"

#include <algorithm>

#include "platform/tween/UiTweens.h"

namespace wr {

void QuestEndGameLine::Init(const std::string& title, int current, int target) {
  if (titleTxt) titleTxt->text = title;
  if (progressTxt) progressTxt->text = std::to_string(current) + "/" + std::to_string(target);
  if (!progressFill) return;
  float done =
      target > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.f, 1.f) : 1.f;
  progressFill->fillMethod = FillMethod::Horizontal;
  Tweens::Fill(*progressFill, done, 1);
}

}  // namespace wr
