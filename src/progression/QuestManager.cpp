/*
 * Runs the daily and weekly quests: it starts new periods, fills the panel and counts the rewards
 * waiting for the home button's badge. The lasting state is the player's questDataInfo, whose
 * claimed flags are matched by index to the weekly slots and the daily catalogue. Init must come
 * first because it sets playerInfo, which the other steps read. It checks each period's time
 * before drawing that period, so an expired one is reset before it is shown. OnOpen calls Init
 * again, so each opening brings the panel up to date.
 */
#include "progression/QuestManager.h"

#include <exception>

#include "data/SkinData.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/AddStarFx.h"
#include "progression/DailyProgress.h"
#include "progression/DailyQuestLine.h"
#include "progression/LiveSave.h"
#include "progression/LockedSkinDraw.h"
#include "progression/NumberText.h"
#include "progression/QuestButton.h"
#include "progression/ScreenFitSlide.h"
#include "progression/SkinPortrait.h"
#include "progression/WeeklyQuestSlot.h"
#include "progression/WeeklyTrack.h"

namespace wr {
namespace {
using namespace std::chrono_literals;
constexpr std::size_t kMinClaimSlots = 5;
constexpr float kQuestSlide = 0.5f;
constexpr float kQuestOpenX = -300;
constexpr float kQuestParkedX = -1430;

std::string Count(long long n) { return std::to_string(n); }

void SetText(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

void QuestManager::Awake() {
  if (btn_back) btn_back->AddListener([this] { OnClose(); });
}

void QuestManager::Init() {
  playerInfo = &LivePlayer();
  SetText(weeklyQuest.text_currentStar, Count(playerInfo->questDataInfo.questCurrentStar));
  CheckTimeWeekly();
  UpdateWeeklyStage();
  CheckTimeDaily();
  UpdateDailyStage();
  // Counted last, because the time checks above may have cleared stars, progress and claims.
  warningPoint = CountClaimable();
  if (questButton) questButton->Init(warningPoint);
}

// A weekly slot that is reached but has no saved flag counts as unclaimed, while a daily quest
// without a flag is passed over. With 3 slots reached and the flags {true, false}, the weekly part
// gives 2: the false one and the missing third.
int QuestManager::CountClaimable() const {
  const QuestDataInfo& q = playerInfo->questDataInfo;
  int count = 0;
  int reached = WeeklyTrack::For(q.questCurrentStar).reached;
  for (int i = 0; i < reached; ++i)
    if (static_cast<std::size_t>(i) >= q.questWeeklyClaimed.size() ||
        !q.questWeeklyClaimed[static_cast<std::size_t>(i)])
      ++count;
  const auto& quests = LiveSave()->dailyQuestInfos;
  for (std::size_t i = 0; i < quests.size() && i < q.questDailyClaimed.size(); ++i)
    if (!q.questDailyClaimed[i] && DailyProgress(q, quests[i].type) >= quests[i].numberOfTarget) ++count;
  return count;
}

void QuestManager::Start() { screenfitslide::ParkNow(transform(), kQuestParkedX); }

void QuestManager::OnOpen() {
  if (homeCamera) Tweens::LocalRotate(homeCamera->transform(), {0, -18, 0}, kQuestSlide);
  Tweens::LocalMoveX(transform(), screenfitslide::OpenX(transform(), kQuestOpenX), kQuestSlide)
      .SetEase(Ease::OutBounce);
  isOpen = true;
  Init();
}

// The badge gets warningPoint as it stands, without a recount, so whatever changes the number of
// waiting rewards while the panel is open has to keep that field current.
void QuestManager::OnClose() {
  Tweens::LocalMoveX(transform(), screenfitslide::ParkedX(transform(), kQuestParkedX), kQuestSlide);
  if (homeCamera) Tweens::LocalRotate(homeCamera->transform(), {0, 0, 0}, kQuestSlide);
  isOpen = false;
  if (questButton) questButton->Init(warningPoint);
}

// `start` begins as now, so a first run or an unreadable date resets the week and then shows a
// full seven days left.
void QuestManager::CheckTimeWeekly() {
  LocalTime now = clock();
  QuestDataInfo& q = playerInfo->questDataInfo;
  LocalTime start = now;
  if (q.timeInitWeekly.empty()) {
    ResetWeekly(now);
  } else if (std::optional<LocalTime> saved = QuestClock::Parse(q.timeInitWeekly)) {
    start = *saved;
  } else {
    Log::Error("An error occurred during initialization: unreadable weekly start \"" + q.timeInitWeekly +
               "\"");
    ResetWeekly(now);
  }
  Remaining left = Remaining::Until(start + std::chrono::days{7}, now);
  // The days are truncated, so the week turns over once less than one whole day remains: 6 days
  // and 1 hour after the start, 23 hours are left, days is 0 and the reset runs.
  if (left.days <= 0) {
    Log::Info("WeeklyOut");
    ResetWeekly(now);
    SetText(weeklyQuest.timeToReset, kWeeklyFreshText);
    return;
  }
  SetText(weeklyQuest.timeToReset, "Reset in: " + Count(left.days) + "d " + Count(left.hours) + "h");
}

void QuestManager::CheckTimeDaily() {
  LocalTime now = clock();
  QuestDataInfo& q = playerInfo->questDataInfo;
  std::optional<LocalTime> start;
  if (!q.timeInitDaily.empty()) {
    start = QuestClock::Parse(q.timeInitDaily);
    if (!start) Log::Error("Unreadable daily start \"" + q.timeInitDaily + "\"");
  }
  // A missing start and an unreadable one both end up here and begin a new day now; only the
  // unreadable one has been logged.
  if (!start) {
    start = now;
    ResetDaily(now);
  }
  Remaining left = Remaining::Until(*start + 24h, now);
  // Decided by the truncated hour part: 23 hours and 10 minutes after the start, 50 minutes are
  // left, hours is 0 and the day is reset.
  if (left.hours <= 0) {
    Log::Info("DailyOut");
    ResetDaily(now);
    SetText(dailyQuest.timeToReset, kDailyFreshText);
    return;
  }
  SetText(dailyQuest.timeToReset, "Reset in: " + Count(left.hours) + "h " + Count(left.minutes) + "m");
}

// An exception is logged and stops here, so the caller can go on filling the panel. Fields
// assigned before it was thrown keep their new values.
void QuestManager::ResetWeekly(LocalTime start) {
  try {
    QuestDataInfo& q = playerInfo->questDataInfo;
    // With every skin owned the old weekly skin stays; its slot then pays gems.
    if (std::optional<int> skin = DrawLockedSkin(playerInfo->skinStates)) q.skinWeekly = *skin;
    q.timeInitWeekly = QuestClock::Format(start);
    q.questCurrentStar = 0;
    // Grows a short list to five flags but does not cut a longer one; the fill below then clears
    // the whole list, old and new flags alike.
    if (q.questWeeklyClaimed.size() < kMinClaimSlots) q.questWeeklyClaimed.resize(kMinClaimSlots);
    std::fill(q.questWeeklyClaimed.begin(), q.questWeeklyClaimed.end(), false);
    SetText(weeklyQuest.text_currentStar, "0");
    if (weeklyQuest.slider_Process) weeklyQuest.slider_Process->SetValue(0);
    LiveSave()->Save();
  } catch (const std::exception& e) {
    Log::Error(std::string("Weekly reset failed: ") + e.what());
  }
}

// The new start is stored before the save, so it is written together with the reset quest data.
void QuestManager::ResetDaily(LocalTime start) {
  playerInfo->questDataInfo.timeInitDaily = QuestClock::Format(start);
  LiveSave()->ResetDataDailyQuest();
  LiveSave()->Save();
  // A new day brings its quests back, so the list is built again at the next update.
  ClearDailyLines();
}

// Lowering isDailyInited belongs with removing the lines: while it stays true, UpdateDailyStage
// returns at once and the list would remain empty.
void QuestManager::ClearDailyLines() {
  for (auto& line : dailyLines_)
    if (line) GameObject::Destroy(&line->gameObject());
  dailyLines_.clear();
  isDailyInited = false;
}

void QuestManager::UpdateWeeklyStage() {
  const QuestDataInfo& q = playerInfo->questDataInfo;
  WeeklyTrack::Progress progress = WeeklyTrack::For(q.questCurrentStar);
  const auto& slots = weeklyQuest.weeklyQuestSlots;
  for (int i = 0; i < progress.reached && static_cast<std::size_t>(i) < slots.size(); ++i) {
    WeeklyQuestSlot* slot = slots[static_cast<std::size_t>(i)].get();
    if (!slot) continue;
    if (slot->completeObject) slot->completeObject->SetActive(true);
    // A slot beyond the saved flags is treated as unclaimed, as in CountClaimable, so the claim
    // buttons and the badge agree.
    bool claimed = static_cast<std::size_t>(i) < q.questWeeklyClaimed.size() &&
                   q.questWeeklyClaimed[static_cast<std::size_t>(i)];
    if (!claimed && slot->btn_claim) slot->btn_claim->gameObject().SetActive(true);
  }
  // The slider runs in slots and not in stars: two slots reached and half the way to the third
  // give 2.5.
  if (weeklyQuest.slider_Process)
    Tweens::SliderValue(*weeklyQuest.slider_Process, static_cast<float>(progress.reached) + progress.fraction,
                        1);
  const auto& skins = LiveSave()->skinInfos;
  // An index outside the catalogue, such as -1, leaves the picture as it was.
  if (weeklyQuest.skinWeenkly && q.skinWeekly >= 0 && static_cast<std::size_t>(q.skinWeekly) < skins.size())
    weeklyQuest.skinWeenkly->Show(skins[static_cast<std::size_t>(q.skinWeekly)]);
}

// Init runs at each opening, so the flag keeps the lines from being added twice. Claimed quests
// get no line, which means a position in dailyLines_ need not match the quest's index.
void QuestManager::UpdateDailyStage() {
  if (isDailyInited) return;
  isDailyInited = true;
  const auto& quests = LiveSave()->dailyQuestInfos;
  const auto& claimed = playerInfo->questDataInfo.questDailyClaimed;
  for (std::size_t i = 0; i < quests.size() && i < claimed.size(); ++i) {
    if (claimed[i]) continue;
    GameObject* obj =
        Instantiate(dailyQuest.questLineTemplate, vec3::zero, kIdentityRotation,
                    dailyQuest.questListTransform ? &dailyQuest.questListTransform->transform() : nullptr);
    auto* line = obj ? obj->GetComponent<DailyQuestLine>() : nullptr;
    if (!line) continue;
    // The manager and the star target are set before the line's Init, so both are in place when it
    // runs.
    line->questManager = this;
    if (line->starFx) line->starFx->target = starFxPoint;
    line->Init(quests[i]);
    dailyLines_.emplace_back(line);
  }
}

// Adds stars and raises warningPoint by the number of slots newly reached. One award can pass
// several: going from 1 reached slot to 3 adds 2, and an award that stays within a slot adds none.
// OnClose later shows the result on the badge.
void QuestManager::AddStar(int starValue) {
  QuestDataInfo& q = playerInfo->questDataInfo;
  int old = q.questCurrentStar;
  q.questCurrentStar = old + starValue;
  int newlyReached = WeeklyTrack::For(q.questCurrentStar).reached - WeeklyTrack::For(old).reached;
  if (newlyReached > 0) warningPoint += newlyReached;
  if (weeklyQuest.text_currentStar) {
    // The callback holds its own reference to the label and tests it, as the label may vanish
    // while the count still runs.
    Ref<Text> label = weeklyQuest.text_currentStar;
    Tweens::Counter(old, q.questCurrentStar, 1, [label](int v) {
      if (label) label->text = WithThousands(v);
    }).SetTarget(*label, label.get());
  }
  UpdateWeeklyStage();
  LiveSave()->Save();
}

// Takes the same path as a real award, including the save, so these 500 stars stay with the
// player.
void QuestManager::AddStarTest() { AddStar(500); }

}  // namespace wr
