/*
 * Fills one quest line, letting its count and bar climb over the same time. A missing label or bar
 * is skipped.
 */
#include "progression/QuestEndGameLine.h"

#include <algorithm>

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace wr {
namespace {
constexpr float kQuestLineFillSeconds = 1;

std::string QuestProgressText(int current, int target) {
  return std::to_string(current) + "/" + std::to_string(target);
}
}  // namespace

void QuestEndGameLine::Init(const std::string& title, int current, int target) {
  if (titleTxt) titleTxt->text = title;
  if (progressTxt) {
    // The count climbs with the bar, so the round's progress reads as earned.
    progressTxt->text = QuestProgressText(0, target);
    // The callback keeps its own reference and tests it at each step, since the label may be gone
    // before the count ends.
    Ref<Text> label = progressTxt;
    Tweens::Counter(0, current, kQuestLineFillSeconds, [label, target](int v) {
      if (label) label->text = QuestProgressText(v, target);
    }).SetTarget(*progressTxt, progressTxt.get());
  }
  if (!progressFill) return;
  // A target of 0 or less counts as done, which also avoids a division by zero. 3 of 4 fills 0.75,
  // and 7 of 5 stops at 1.
  float done =
      target > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(target), 0.f, 1.f) : 1.f;
  progressFill->fillMethod = FillMethod::Horizontal;
  Tweens::Fill(*progressFill, done, kQuestLineFillSeconds);
}

}  // namespace wr
