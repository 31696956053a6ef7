// The rules of a PvP run between its rounds, on their own.
#include <gtest/gtest.h>

#include "match/PlayAgain.h"
#include "match/PlayerLeft.h"
#include "match/PvpRun.h"
#include "match/QuitPopup.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// The state expected after `advances` calls of AdvanceRound on a fresh run.
struct RoundCounts {
  int advances;
  int currentRound;
  int numberBotRemain;
  int requestPlayer;
};
// gtest finds this printer through the namespace of RoundCounts, so the two have to stay together;
// without it a failing case is printed as raw bytes.
void PrintTo(const RoundCounts& c, std::ostream* os) { *os << "after " << c.advances << " shows"; }

class PvpRunBetweenRounds : public ::testing::TestWithParam<RoundCounts> {};

TEST_P(PvpRunBetweenRounds, EachShowCutsTheFieldToTheNextQualifiers) {
  PvpRun run;
  run.isPvpActive = true;
  // In each step that still advances, the old requestPlayer becomes the new field: two calls go
  // from 50/40 through 40/30 to 30/20. Four calls reach the final at 10/1, and a fifth has to
  // leave round, field and qualifiers as they are.
  for (int i = 0; i < GetParam().advances; ++i) run.AdvanceRound();
  EXPECT_EQ(run.currentRound, GetParam().currentRound);
  EXPECT_EQ(run.numberBotRemain, GetParam().numberBotRemain);
  EXPECT_EQ(run.requestPlayer, GetParam().requestPlayer);
}

// 50 -> 40 -> 30 -> 20 -> 10 -> 1; a show after the final (there is none) changes nothing.
INSTANTIATE_TEST_SUITE_P(Run, PvpRunBetweenRounds,
                         ::testing::Values(RoundCounts{0, 0, 50, 40}, RoundCounts{1, 1, 40, 30},
                                           RoundCounts{2, 2, 30, 20}, RoundCounts{3, 3, 20, 10},
                                           RoundCounts{4, 4, 10, 1}, RoundCounts{5, 4, 10, 1}));

TEST(PvpRun, ResetStartsOverAtFiftyWithFortyQualifying) {
  PvpRun run;
  run.isPvpActive = true;
  run.AdvanceRound();
  run.AdvanceRound();
  // Blank entries are enough here: they give the reset a list to empty, next to the round and the
  // two counts that the advances have moved.
  run.botIdList.resize(3);
  run.OnResetPvp();
  EXPECT_FALSE(run.isPvpActive);
  EXPECT_EQ(run.currentRound, 0);
  EXPECT_EQ(run.numberBotRemain, 50);
  EXPECT_EQ(run.requestPlayer, 40);
  EXPECT_TRUE(run.botIdList.empty());
}

// Builds one entrant of a finished round. The two flags are set after Init, so the values the test
// asks for are the ones that stand.
PlayerInfo Entrant(std::string name, int skin, int row, bool out, bool player = false) {
  PlayerInfo p;
  p.Init(std::move(name), skin, row);
  p.isEliminated = out;
  p.isPlayer = player;
  return p;
}

TEST(PvpRun, SurvivorsCarryTheirLeagueRowNameAndSkinAndLeaveTheFallenAndThePlayer) {
  PvpRun run;
  run.botIdList = {Entrant("Stale", 1, 200, false)};  // last round's list is replaced
  // Of the five entrants Bob and Dee have fallen and Me is the player, which leaves rows 17 and
  // 120, in their old order. Dee shares Ann's skin but has row 117, so a mix-up between the two
  // would show in idDatabase.
  run.CarrySurvivors({Entrant("Ann", 4, 17, false), Entrant("Bob", 2, 3, true), Entrant("Cid", 9, 120, false),
                      Entrant("Me", 0, 249, false, true), Entrant("Dee", 4, 17 + 100, true)});
  ASSERT_EQ(run.botIdList.size(), 2u);
  EXPECT_EQ(run.botIdList[0].idDatabase, 17);
  EXPECT_EQ(run.botIdList[0].botName, "Ann");
  EXPECT_EQ(run.botIdList[0].skinId, 4);
  EXPECT_EQ(run.botIdList[1].idDatabase, 120);
  EXPECT_EQ(run.botIdList[1].botName, "Cid");
  EXPECT_EQ(run.botIdList[1].skinId, 9);
  for (const PlayerInfo& p : run.botIdList) {
    EXPECT_FALSE(p.isEliminated);
    EXPECT_FALSE(p.isPlayer);
  }
}

struct DecisionCase {
  int requestPlayer;
  int standing;
  bool decided;
};
class PvpRoundDecision : public ::testing::TestWithParam<DecisionCase> {};

// Several falls in one step can leave fewer than the qualifiers: the round is decided too.
TEST_P(PvpRoundDecision, TheRoundEndsOnceNoMoreThanTheQualifiersStand) {
  // The qualifier count is set directly, so any pairing can be tried without playing up to that
  // round. With 40 wanted, 41 standing play on, while 40 or 37 end it.
  PvpRun run;
  run.requestPlayer = GetParam().requestPlayer;
  EXPECT_EQ(run.RoundDecided(GetParam().standing), GetParam().decided);
}

INSTANTIATE_TEST_SUITE_P(Run, PvpRoundDecision,
                         ::testing::Values(DecisionCase{40, 41, false}, DecisionCase{40, 40, true},
                                           DecisionCase{40, 37, true}, DecisionCase{1, 2, false},
                                           DecisionCase{1, 1, true}));

class PvpRunInstalled : public ::testing::Test {
 protected:
  // Install is given the address of a fixture member, so TearDown has to take it back before the
  // run is destroyed with the fixture.
  void SetUp() override { PvpRun::Install(&run); }
  void TearDown() override { PvpRun::Install(nullptr); }
  PvpRun run;
};

TEST_F(PvpRunInstalled, OnlyARunUnderWayIsActive) {
  // Being installed is not enough: Active gives null until isPvpActive is set.
  EXPECT_EQ(PvpRun::Active(), nullptr);
  run.isPvpActive = true;
  EXPECT_EQ(PvpRun::Active(), &run);
}

TEST_F(PvpRunInstalled, TheCounterShowsTheQualifiersOfTheRound) {
  // With no run under way the counter falls back to a single winner, even though the installed run
  // already holds 40 as its requestPlayer.
  EXPECT_EQ(PlayerLeft::FormatRemain(5), "5/1");
  run.isPvpActive = true;
  run.AdvanceRound();
  run.AdvanceRound();  // round 3: 30 in, 20 go through
  EXPECT_EQ(PlayerLeft::FormatRemain(26), "26/20");
}

class PvpQuit : public test::EngineTest {
 protected:
  // The engine comes up before the run is installed, and TearDown undoes the two in reverse order.
  void SetUp() override {
    test::EngineTest::SetUp();
    PvpRun::Install(&run);
  }
  void TearDown() override {
    PvpRun::Install(nullptr);
    test::EngineTest::TearDown();
  }
  PvpRun run;
  test::FakeMatchServices services;
};

TEST_F(PvpQuit, LeavingARoundGivesTheRunUp) {
  run.isPvpActive = true;
  // Moves the run to round 1 with 40 in and 30 wanted, so the 0, 50 and 40 checked below can come
  // only from a reset.
  run.AdvanceRound();
  QuitPopup* popup = GameObject::Create("QuitPopup")->AddComponent<QuitPopup>();
  popup->OnYes();
  EXPECT_FALSE(run.isPvpActive);
  EXPECT_EQ(run.currentRound, 0);
  EXPECT_EQ(run.numberBotRemain, 50);
  EXPECT_EQ(run.requestPlayer, 40);
  EXPECT_EQ(services.homeLoads, 1);
}

TEST_F(PvpQuit, PlayAgainAsksTheHomeScreenForANewRunOnlyOnYes) {
  PlayAgain* popup = GameObject::Create("PlayAgain")->AddComponent<PlayAgain>();
  popup->OnNo();
  EXPECT_FALSE(run.isRePlayPvp);
  popup->OnYes();
  EXPECT_TRUE(run.isRePlayPvp);
  // Both answers lead home, one load each; what sets Yes apart is the isRePlayPvp flag.
  EXPECT_EQ(services.homeLoads, 2);
}

}  // namespace
}  // namespace wr
