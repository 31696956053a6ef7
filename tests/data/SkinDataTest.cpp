/*
 * Checks that each change made through SkinData reaches both the in-memory tree and the save file.
 * The fixture points Storage at a fresh directory, links a SkinData and a JsonConverter to each
 * other, and collects analytics events in a vector. A test changes data, calls an operation, then
 * reads the file back through Saved() and compares it with the tree. The remaining tests cover
 * lookups, random names, the daily reset, a failed write and the 32-bit limits.
 */
#include <algorithm>
#include <filesystem>
#include <limits>

#include "data/Catalogues.h"
#include "data/DataBaseJson.h"
#include "data/JsonConverter.h"
#include "data/SkinData.h"
#include "data/TempDataDir.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class SkinDataTest : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    GameObject* holder = GameObject::Create("Data");
    data = holder->AddComponent<SkinData>();
    store = holder->AddComponent<JsonConverter>();
    // The link runs both ways: the converter needs the tree it writes, and SkinData needs the
    // converter to write it.
    data->jsonConverter = store;
    store->skinData = data;
    data->sendEvent = [this](const std::string& e) { events.push_back(e); };
  }
  // Parses the file anew on each call, so it shows what is on disk and not what SkinData holds.
  // Text that does not parse yields an empty DataBase, so the caller's comparison fails instead of
  // dereferencing nothing.
  DataBase Saved() const {
    auto text = Storage::ReadFile(JsonConverter::DatabasePath());
    EXPECT_TRUE(text);
    return ReadDatabaseJson(text ? *text : "").database.value_or(DataBase{});
  }

  test::TempDataDir dir;
  SkinData* data = nullptr;
  JsonConverter* store = nullptr;
  std::vector<std::string> events;
};

TEST_F(SkinDataTest, StartsWithTheAuthoredContent) {
  EXPECT_GE(data->skinInfos.size(), 24u);
  EXPECT_EQ(data->botNames.size(), 233u);
  EXPECT_EQ(data->database.leaderboard.size(), 250u);
  EXPECT_EQ(data->database.playerInfo.skinStates.size(), data->skinInfos.size());
}

TEST_F(SkinDataTest, SpendingGemsWritesTheBalanceAndRefreshesTheCounter) {
  data->database.playerInfo.gem = 10;
  int refreshed = 0;
  data->updateGemCounter = [&] { ++refreshed; };
  // The flag decides only whether the counter refreshes; both calls write. 10 - 3 saves 7 with one
  // refresh, then 7 + 1 saves 8 and the refresh count stays at 1.
  data->AddGem(-3, true);
  EXPECT_EQ(Saved().playerInfo.gem, 7);
  EXPECT_EQ(refreshed, 1);
  data->AddGem(1, false);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(Saved().playerInfo.gem, 8);
}

TEST_F(SkinDataTest, EveryWritingOperationWritesTheWholeTree) {
  using Op = std::function<void(SkinData&)>;
  // The operations run in turn on the same tree. An operation added here should change something,
  // because otherwise the file left by the one before it would still match and hide a missing
  // write.
  const Op ops[] = {
      [](SkinData& d) { d.AddMoney(50, false); },  [](SkinData& d) { d.AddTicket(2, false); },
      [](SkinData& d) { d.AddCrown(3); },          [](SkinData& d) { d.UnlockSkin(5); },
      [](SkinData& d) { d.UnlockPet(2); },         [](SkinData& d) { d.SetStepTutorial(6); },
      [](SkinData& d) { d.AddQuestWonMatch(1); },  [](SkinData& d) { d.AddQuestPunch(4); },
      [](SkinData& d) { d.AddQuestPlayMatch(2); }, [](SkinData& d) { d.AddQuestPvp(1); },
      [](SkinData& d) { d.AddTimePvpPlay(); },
  };
  for (const Op& op : ops) {
    op(*data);
    EXPECT_EQ(Saved(), data->database);
  }
  // AddCrown(3) picks leaderboard entry 3 and raises it by one crown; the 3 is not an amount.
  EXPECT_EQ(data->database.leaderboard[3].score, DefaultDatabase::Get().leaderboard[3].score + 1);
  EXPECT_TRUE(data->GetSkinState(5)->isUnlock);
  EXPECT_TRUE(data->GetPetState(2)->isUnlock);
}

TEST_F(SkinDataTest, PvpRunsAreNumberedFromTheSecondRun) {
  struct Case {
    int before;
    std::vector<std::string> events;
  };
  // The event carries the count from before the increment, and a count of 0 sends none. Starting
  // at 4, the event is PVP_Play_4 while the saved count becomes 5.
  const Case cases[] = {{0, {}}, {1, {"PVP_Play_1"}}, {4, {"PVP_Play_4"}}};
  for (const Case& c : cases) {
    events.clear();
    data->database.playerInfo.playPvpTime = c.before;
    data->AddTimePvpPlay();
    EXPECT_EQ(events, c.events) << c.before;
    EXPECT_EQ(Saved().playerInfo.playPvpTime, c.before + 1);
  }
}

TEST_F(SkinDataTest, DailyResetClearsCountersAndGrowsShortClaimLists) {
  struct Case {
    std::size_t claims;
    std::size_t expected;
  };
  // Lists shorter than five grow to five, and a longer one keeps its length: 3 claims become 5 and
  // 7 stay 7, each reset to false.
  for (Case c : {Case{0, 5}, Case{3, 5}, Case{4, 5}, Case{5, 5}, Case{7, 7}}) {
    QuestDataInfo& q = data->database.playerInfo.questDataInfo;
    q.questDailyClaimed.assign(c.claims, true);
    // The braces build a complete temporary from q's own times and lists before it is assigned, so
    // reading q while replacing it is sound. The counters start non-zero, which makes the later
    // zero sum meaningful.
    q = {q.timeInitWeekly, q.timeInitDaily, 3, 2, q.questWeeklyClaimed, q.questDailyClaimed, 1, 2, 3, 4};
    data->ResetDataDailyQuest();
    EXPECT_EQ(q.questDailyClaimed, std::vector<bool>(c.expected, false)) << c.claims;
    EXPECT_EQ(q.dailyNumberOfMatchesWon + q.dailyNumberOfPunch + q.dailyNumberOfMatches + q.dailyNumberOfPvp,
              0);
    EXPECT_EQ(q.questCurrentStar, 3) << "weekly progress stays";
  }
  EXPECT_FALSE(Storage::Exists(JsonConverter::DatabasePath())) << "the caller writes";
}

TEST_F(SkinDataTest, LookupsFindTheFirstMatchingIdOrNothing) {
  data->database.playerInfo.skinStates = {{4, false}, {4, true}};
  // Both entries carry id 4, so comparing addresses proves that the first one was returned and
  // that it points into the tree itself, not at a copy.
  EXPECT_EQ(data->GetSkinState(4), &data->database.playerInfo.skinStates[0]);
  EXPECT_EQ(data->GetSkinState(99), nullptr);
  EXPECT_EQ(data->GetPetState(-1), nullptr);
}

TEST_F(SkinDataTest, RandomNamesComeFromTheList) {
  for (int i = 0; i < 50; ++i) {
    const std::string& name = data->GetRandomName();
    EXPECT_NE(std::find(data->botNames.begin(), data->botNames.end(), name), data->botNames.end());
  }
}

TEST_F(SkinDataTest, FailedWriteIsLoggedAndKeepsTheTree) {
  // A non-empty directory now sits where the save file belongs, so the write cannot succeed.
  std::filesystem::create_directories(JsonConverter::DatabasePath() + "/blocked");
  Log::Capture cap;
  data->AddMoney(5, false);
  EXPECT_EQ(cap.ErrorCount(), 1);
  EXPECT_EQ(data->database.playerInfo.money, DefaultDatabase::Get().playerInfo.money + 5);
  // With the path free again, the next write carries the whole tree: the 5 that failed to reach
  // the disk plus the new 1 gives 6.
  std::filesystem::remove_all(JsonConverter::DatabasePath());
  data->AddMoney(1, false);
  EXPECT_EQ(Saved().playerInfo.money, DefaultDatabase::Get().playerInfo.money + 6)
      << "the next write is whole";
}

// Balances and counters at the 32-bit top stay there rather than wrapping round to a debt.
TEST_F(SkinDataTest, CountersStopAtTheThirtyTwoBitLimits) {
  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();
  playerInfo& p = data->database.playerInfo;
  // Each value starts at or one step from its limit, so a plain 32-bit addition would overflow:
  // kTop - 1 + 5 must end at kTop, and kBottom + 1 - 5 at kBottom.
  p.money = kTop - 1;
  p.gem = kBottom + 1;
  p.goldTicket = kTop;
  p.playPvpTime = kTop;
  p.questDataInfo.dailyNumberOfPunch = kTop;
  data->database.leaderboard[3].score = kTop;
  data->AddMoney(5, false);
  data->AddGem(-5, false);
  data->AddTicket(kTop, false);
  data->AddTimePvpPlay();
  data->AddQuestPunch(1);
  data->AddCrown(3);
  EXPECT_EQ(p.money, kTop);
  EXPECT_EQ(p.gem, kBottom);
  EXPECT_EQ(p.goldTicket, kTop);
  EXPECT_EQ(p.playPvpTime, kTop);
  EXPECT_EQ(p.questDataInfo.dailyNumberOfPunch, kTop);
  EXPECT_EQ(data->database.leaderboard[3].score, kTop);
  EXPECT_EQ(Saved().playerInfo.money, kTop);
}

}  // namespace
}  // namespace wr
