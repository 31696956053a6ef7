/*
 * Checks the daily and weekly quest periods, the star track and the claims, with time under the
 * tests' control. QuestManager gets its clock as a callback returning `now`, so a test moves time
 * by assigning it and calling Init again, which resets a period whose saved start is too long ago.
 * Daily claims add stars, stars open weekly slots, and weekly claims pay coins, gems or a skin;
 * warningPoint counts the rewards waiting. The time format and the remaining-time split are tested
 * on their own.
 */
#include <chrono>

#include "content/ui/QuestLayout.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/CollectionFixture.h"
#include "progression/DailyQuestLine.h"
#include "progression/NewSkinManager.h"
#include "progression/QuestButton.h"
#include "progression/QuestClock.h"
#include "progression/QuestManager.h"
#include "progression/WeeklyQuestSlot.h"
#include "progression/WeeklyTrack.h"

namespace wr {
namespace {
using namespace std::chrono;
using namespace std::chrono_literals;

// Puts the wall-clock fields straight on the calendar with no time zone applied, so differences
// between two results are plain hours and days.
LocalTime At(int y, unsigned m, unsigned d, int h, int min) {
  return sys_days{year{y} / month{m} / day{d}} + hours{h} + minutes{min};
}

class QuestTest : public test::CollectionTest {
 protected:
  // The base SetUp resets HomeLinks, so the popup callback is set after it. Manager and button are
  // linked both ways by hand, and the quest data is blanked last, so a test begins without saved
  // start times.
  void SetUp() override {
    CollectionTest::SetUp();
    HomeLinks::Get().showRewardPopup = [this](int icon, int amount) { popups.push_back({icon, amount}); };
    screens = Build("CollectionScreens");
    quests = Find<QuestManager>(screens);
    button = QuestLayout::BuildButton(&canvas->rect(), {-830, -110});
    button->questManager = quests;
    quests->questButton = button;
    quests->clock = [this] { return now; };
    Player().questDataInfo = {};
  }
  QuestDataInfo& Quests() { return Player().questDataInfo; }
  // A save whose periods started at `start` and were played in.
  void StartedAt(LocalTime start) {
    // Both periods get the same start, and the other values are non-zero so that a reset shows.
    // With 900 stars two weekly slots are reached (at 350 and 850), the first of them already
    // claimed; two daily quests are claimed too, which leaves three to list.
    Quests().timeInitDaily = QuestClock::Format(start);
    Quests().timeInitWeekly = QuestClock::Format(start);
    Quests().questCurrentStar = 900;
    Quests().questWeeklyClaimed = {true, false, false, false, false};
    Quests().questDailyClaimed = {true, true, false, false, false};
    Quests().dailyNumberOfMatches = 4;
    Quests().dailyNumberOfPunch = 30;
  }
  std::vector<DailyQuestLine*> Lines() { return screens->GetComponentsInChildren<DailyQuestLine>(); }
  int ClaimButtonsShown() {
    int n = 0;
    for (auto& slot : quests->weeklyQuest.weeklyQuestSlots) n += slot->btn_claim->gameObject().activeSelf();
    return n;
  }

  LocalTime now = At(2026, 12, 23, 14, 5);
  GameObject* screens = nullptr;
  QuestManager* quests = nullptr;
  QuestButton* button = nullptr;
  std::vector<std::pair<int, int>> popups;
};

TEST_F(QuestTest, FirstRunStartsBothPeriodsWithFiveOpenSlotsEach) {
  // Three flags for five quests: Init has to replace the short list, not just clear it.
  Quests().questDailyClaimed = {true, true, true};
  quests->Init();
  EXPECT_EQ(quests->weeklyQuest.timeToReset->text, "Reset in: 7d 0h");
  EXPECT_EQ(quests->dailyQuest.timeToReset->text, QuestManager::kDailyFreshText);
  DataBase saved = Saved();
  const QuestDataInfo& q = saved.playerInfo.questDataInfo;
  EXPECT_EQ(q.timeInitWeekly, "2026-12-23 14:05:00");
  EXPECT_EQ(q.timeInitDaily, "2026-12-23 14:05:00");
  EXPECT_EQ(q.questCurrentStar, 0);
  EXPECT_EQ(q.questWeeklyClaimed, std::vector<bool>(5, false));
  EXPECT_EQ(q.questDailyClaimed, std::vector<bool>(5, false));
  EXPECT_EQ(Lines().size(), 5u);
  EXPECT_FALSE(button->warningDotObject->activeSelf());
}

TEST_F(QuestTest, TheDayResetsOnlyOnceItIsOver) {
  LocalTime start = now;
  StartedAt(start);
  now = start + 10h;
  quests->Init();
  EXPECT_EQ(quests->dailyQuest.timeToReset->text, "Reset in: 14h 0m");
  EXPECT_EQ(Quests().dailyNumberOfMatches, 4);
  EXPECT_EQ(Lines().size(), 3u) << "claimed quests are not listed";
  now = start + 24h + 1min;
  quests->Init();
  EXPECT_EQ(quests->dailyQuest.timeToReset->text, QuestManager::kDailyFreshText);
  // The reference binds to a part of the temporary that Saved() returns, which keeps the whole
  // DataBase alive to the end of the scope.
  const QuestDataInfo& q = Saved().playerInfo.questDataInfo;
  EXPECT_EQ(q.dailyNumberOfMatches, 0);
  EXPECT_EQ(q.dailyNumberOfPunch, 0);
  EXPECT_EQ(q.questDailyClaimed, std::vector<bool>(5, false));
  EXPECT_EQ(q.timeInitDaily, QuestClock::Format(now));
  EXPECT_EQ(q.questCurrentStar, 900) << "the week goes on";
  Frames(1);
  EXPECT_EQ(Lines().size(), 5u) << "a new day lists every quest again";
}

TEST_F(QuestTest, TheWeekResetsOnlyOnceItIsOverWithALockedSkinOnOffer) {
  LocalTime start = now;
  StartedAt(start);
  // Leaves every skin but 0 locked, so the weekly draw has candidates and a drawn skin 0 would
  // fail the last check.
  LockAllSkinsBut(0);
  now = start + days{3};
  quests->Init();
  EXPECT_EQ(quests->weeklyQuest.timeToReset->text, "Reset in: 4d 0h");
  EXPECT_EQ(Quests().questCurrentStar, 900);
  now = start + days{7} + 1h;
  quests->Init();
  const QuestDataInfo& q = Saved().playerInfo.questDataInfo;
  EXPECT_EQ(quests->weeklyQuest.timeToReset->text, QuestManager::kWeeklyFreshText);
  EXPECT_EQ(q.questCurrentStar, 0);
  EXPECT_EQ(q.questWeeklyClaimed, std::vector<bool>(5, false));
  EXPECT_EQ(q.timeInitWeekly, QuestClock::Format(now));
  EXPECT_FALSE(Player().skinStates[q.skinWeekly].isUnlock);
}

TEST_F(QuestTest, WithEverySkinOwnedTheWeeklyDrawEndsAndTheSkinSlotPaysGems) {
  for (SkinState& s : Player().skinStates) s.isUnlock = true;
  Quests().skinWeekly = 7;
  quests->Init();
  EXPECT_EQ(Quests().skinWeekly, 7) << "no locked skin to draw: the offer stays";
  // 2500 is the last threshold, so a single step from zero opens slot 4. Its prize is otherwise
  // the weekly skin; with skin 7 already owned it pays 3 gems, shown under icon 1.
  quests->AddStar(2500);
  int gems = Player().gem;
  quests->weeklyQuest.weeklyQuestSlots[4]->OnClaim();
  EXPECT_EQ(Saved().playerInfo.gem, gems + 3);
  EXPECT_EQ(popups.back(), (std::pair<int, int>{1, 3}));
}

TEST_F(QuestTest, UnreadableStartTimesBeginFreshPeriods) {
  const char* texts[] = {"garbage",
                         "2026-13-01 00:00:00",
                         "23/12/2026 14:05:09",
                         "2026-12-23 14:05:09 ",
                         "2026-02-30 10:00:00",
                         "2026-12-23 25:00:00"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    StartedAt(now);
    Quests().timeInitDaily = text;
    Quests().timeInitWeekly = text;
    // Opened inside the loop, so the count covers this text alone: one error for the daily time
    // and one for the weekly.
    Log::Capture log;
    quests->Init();
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(log.Contains("An error occurred during initialization: "));
    EXPECT_EQ(Quests().questCurrentStar, 0);
    EXPECT_EQ(Quests().dailyNumberOfMatches, 0);
    EXPECT_EQ(Quests().timeInitDaily, QuestClock::Format(now));
    EXPECT_EQ(Quests().timeInitWeekly, QuestClock::Format(now));
  }
}

TEST_F(QuestTest, StarsReachTheWeeklySlotsAtTheirThresholds) {
  // Most rows sit on a threshold or one star below it: 349 stars reach no slot, 350 the first; 849
  // still one, 850 two; 2499 four, 2500 all five.
  const std::pair<int, int> table[] = {{0, 0},   {349, 0},  {350, 1},  {849, 1},
                                       {850, 2}, {1750, 4}, {2499, 4}, {2500, 5}};
  StartedAt(now);
  Quests().questWeeklyClaimed.assign(5, false);
  // With the daily quests all claimed, warningPoint has just the weekly slots to count and must
  // equal `reached`.
  Quests().questDailyClaimed.assign(5, true);
  for (auto [stars, reached] : table) {
    SCOPED_TRACE(stars);
    // Hidden by hand first, so buttons left over from the previous row cannot add to the count.
    for (auto& slot : quests->weeklyQuest.weeklyQuestSlots) slot->btn_claim->gameObject().SetActive(false);
    Quests().questCurrentStar = stars;
    quests->Init();
    EXPECT_EQ(WeeklyTrack::For(stars).reached, reached);
    EXPECT_EQ(ClaimButtonsShown(), reached);
    EXPECT_EQ(quests->warningPoint, reached);
    EXPECT_EQ(button->warningDotObject->activeSelf(), reached > 0);
  }
}

TEST_F(QuestTest, ADailyQuestPastItsTargetIsClaimedOnceForItsStars) {
  StartedAt(now - 1h);
  Quests().questDailyClaimed.assign(5, false);
  Quests().questCurrentStar = 0;
  Quests().dailyNumberOfMatches = 7;  // "Play 3 matches"
  quests->Init();
  DailyQuestLine* line = Lines().front();
  EXPECT_EQ(line->text_target->text, "7/3");
  ASSERT_TRUE(line->btn_Claim->gameObject().activeSelf());
  int before = quests->warningPoint;
  line->OnClaim();
  // A second claim on the same line, made before it hides, must add no stars and lower the count
  // no further.
  line->OnClaim();
  EXPECT_EQ(quests->warningPoint, before - 1);
  const QuestDataInfo& q = Saved().playerInfo.questDataInfo;
  EXPECT_EQ(q.questCurrentStar, line->dailyQuestInfo.numberOfStarReward);
  EXPECT_TRUE(q.questDailyClaimed[0]);
  Seconds(1.5f);
  EXPECT_FALSE(line->gameObject().activeSelf()) << "the line hides once its stars have flown";
  EXPECT_EQ(quests->weeklyQuest.text_currentStar->text, std::to_string(q.questCurrentStar));
}

TEST_F(QuestTest, WeeklySlotsPayTheirRewards) {
  StartedAt(now - 1h);
  LockAllSkinsBut(0);
  Quests().questWeeklyClaimed.assign(5, false);
  Quests().questDailyClaimed.assign(5, true);
  // Skin 5 was locked above and the week is still running, so Init keeps it instead of drawing
  // another.
  int skin = Quests().skinWeekly = 5;
  quests->Init();
  EXPECT_EQ(quests->warningPoint, 2) << "900 stars reach two slots";
  // 900 + 1600 = 2500, the last threshold; the count moves from 2 to 5, and the three claims below
  // bring it back to 2.
  quests->AddStar(1600);
  EXPECT_EQ(quests->warningPoint, 5) << "and 2500 all five";
  Player().money = 0;
  quests->weeklyQuest.weeklyQuestSlots[0]->OnClaim();
  quests->weeklyQuest.weeklyQuestSlots[2]->OnClaim();
  quests->weeklyQuest.weeklyQuestSlots[4]->OnClaim();
  DataBase saved = Saved();
  EXPECT_EQ(saved.playerInfo.money, 100);
  EXPECT_TRUE(saved.playerInfo.skinStates[skin].isUnlock);
  EXPECT_EQ(saved.playerInfo.questDataInfo.questWeeklyClaimed,
            (std::vector<bool>{true, false, true, false, true}));
  // The coins of slot 0 and the prize of slot 2 use the popup; the skin of slot 4 goes to
  // NewSkinManager instead.
  EXPECT_EQ(popups, (std::vector<std::pair<int, int>>{{0, 100}, {2, 3}}));
  EXPECT_EQ(Find<NewSkinManager>(screens)->skinId, skin);
  EXPECT_EQ(quests->warningPoint, 2);
  quests->OnClose();
  EXPECT_EQ(button->text_warning->text, "2");
  EXPECT_FALSE(quests->weeklyQuest.weeklyQuestSlots[0]->btn_claim->gameObject().activeSelf());
}

TEST(QuestClock, SavedTimesReadBackAndOtherTextsDoNot) {
  LocalTime t = At(2027, 2, 28, 9, 7) + 3s;
  EXPECT_EQ(QuestClock::Format(t), "2027-02-28 09:07:03");
  EXPECT_EQ(QuestClock::Parse(QuestClock::Format(t)), t);
  EXPECT_FALSE(QuestClock::Parse(""));
  // A single-digit month is refused, since Format writes it with two digits.
  EXPECT_FALSE(QuestClock::Parse("2027-2-28 09:07:03"));
}

TEST(QuestClock, RemainingSplitsIntoTruncatedParts) {
  LocalTime end = At(2026, 12, 30, 12, 0);
  struct Case {
    LocalTime now;
    long long days, hours, minutes;
  };
  // Parts are cut towards zero: 59 seconds left gives all zeros, and 30 hours gives 1 day 6 hours.
  // Past the end the parts turn negative, so five hours late is 0 days and -5 hours, not -1 day
  // and 19 hours.
  const Case cases[] = {{end - 24h, 1, 0, 0},         {end - (3 * 24h + 5h + 30min), 3, 5, 30},
                        {end - 17h - 4min, 0, 17, 4}, {end - 59s, 0, 0, 0},
                        {end + 5h, 0, -5, 0},         {end - 30h, 1, 6, 0}};
  for (const Case& c : cases) {
    Remaining r = Remaining::Until(end, c.now);
    EXPECT_EQ(r.days, c.days);
    EXPECT_EQ(r.hours, c.hours);
    EXPECT_EQ(r.minutes, c.minutes);
  }
}

}  // namespace
}  // namespace wr
