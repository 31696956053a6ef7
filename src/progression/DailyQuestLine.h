#pragma once
#include "data/DailyQuestInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class AddStarFx;
class Button;
class QuestManager;
class Slider;
class Text;

// One daily quest in the quest panel: description, today's count against the target, the
// stars it pays, and its claim button once the target is reached.
class DailyQuestLine : public Component {
 public:
  Ref<Text> text_discrible;
  Ref<Text> text_target;
  Ref<Slider> slider_process;
  Ref<Text> text_rewardStar;
  Ref<Button> btn_Claim;
  DailyQuestInfo dailyQuestInfo;
  bool isEarn = false;  // claimed in this line's life
  Ref<AddStarFx> starFx;
  Ref<QuestManager> questManager;

  void Init(const DailyQuestInfo& info);
  void OnClaim();

 protected:
  void Awake() override;
};

}  // namespace wr
