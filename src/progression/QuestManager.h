#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "progression/QuestClock.h"

namespace wr {

class Button;
class DailyQuestLine;
class NewSkinManager;
class QuestButton;
class SkinPortrait;
class SkinShopController;
class Slider;
class Text;
class WeeklyQuestSlot;
struct playerInfo;

// The weekly star track's widgets.
struct WeeklyQuest {
  Ref<Text> text_currentStar;
  Ref<Slider> slider_Process;  // 0 to 5, one unit per slot
  Ref<Text> timeToReset;
  std::vector<Ref<WeeklyQuestSlot>> weeklyQuestSlots;
  Ref<SkinPortrait> skinWeenkly;
};

// The daily list's widgets.
struct DailyQuest {
  std::string questLineTemplate = "DailyQuestLine";
  Ref<GameObject> questListTransform;
  Ref<Text> timeToReset;
};

// The quest panel: daily quests paying stars, the weekly track paying coins, gems, tickets
// and a locked skin, and the two periods that reset them on the local clock.
class QuestManager : public Component {
 public:
  static constexpr const char* kDailyFreshText = "Reset in: 23h 59p";
  static constexpr const char* kWeeklyFreshText = "Reset in: 6d 24h";

  WeeklyQuest weeklyQuest;
  DailyQuest dailyQuest;
  bool isOpen = false;
  Ref<Button> btn_back;
  wr::playerInfo* playerInfo = nullptr;  // the loaded save record, taken at every Init
  bool isDailyInited = false;
  Ref<GameObject> starFxPoint;
  int warningPoint = 0;  // rewards that can be claimed now
  // The home screen's pieces the panel works with.
  Ref<QuestButton> questButton;
  Ref<GameObject> homeCamera;
  Ref<SkinShopController> skinShop;
  Ref<NewSkinManager> newSkinManager;
  std::function<LocalTime()> clock = QuestClock::Now;

  void Init();
  void OnOpen();
  void OnClose();
  void CheckTimeWeekly();
  void CheckTimeDaily();
  void ResetWeekly(LocalTime start);
  void ResetDaily(LocalTime start);
  void UpdateWeeklyStage();
  void UpdateDailyStage();
  void AddStar(int starValue);
  void AddStarTest();

 protected:
  void Awake() override;
  void Start() override;

 private:
  int CountClaimable() const;
  void ClearDailyLines();
  std::vector<Ref<DailyQuestLine>> dailyLines_;
};

}  // namespace wr
