// The elimination show between PvP rounds, on the podium rows the map scenes add: the round's
// podium set, who stands where, the fallen sinking, the qualifiers marked, the survivors carried
// into the next round and the fireworks' cadence.
#include <gtest/gtest.h>

#include <cmath>

#include "content/templates/BeanSkinView.h"
#include "data/Catalogues.h"
#include "match/EliminatedManager.h"
#include "match/LineScoreContent.h"
#include "match/PvpRun.h"
#include "match/support/MatchFixture.h"
#include "platform/anim/Animator.h"
#include "platform/core/Templates.h"

namespace wr {
namespace {

class EliminatedShow : public test::MatchTest {
 protected:
  void SetUp() override {
    test::MatchTest::SetUp();
    show = Instantiate("EliminatedShow")->GetComponent<EliminatedManager>();
    run.isPvpActive = true;
  }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
  // `bots` bots (league rows 0, 1, ...; skins counting through the catalogue), then the player.
  void Field(int bots) {
    const int skins = static_cast<int>(SkinCatalogue::Get().size());
    for (int row = 0; row < bots; ++row) AddParticipant(row)->playerInfo.skinId = (row * 7) % skins;
    local = AddParticipant(services.LeaderboardSize() - 1, true);
    local->playerInfo.skinId = 3 % skins;
    gm->player = local;
  }
  void KnockOut(std::initializer_list<int> places) {
    for (int i : places) gm->playerList[static_cast<std::size_t>(i)]->playerInfo.isEliminated = true;
  }
  const EliminatedFlatform& Podium(int i) const { return *show->newList[static_cast<std::size_t>(i)]; }

  EliminatedManager* show = nullptr;
  PvpRun run;
};

struct RoundSet {
  int round;
  int podiums;
};

class EliminatedShowRound : public EliminatedShow, public ::testing::WithParamInterface<RoundSet> {};

TEST_P(EliminatedShowRound, TheRoundPicksItsOwnPodiumSetAndHidesTheOthers) {
  const RoundSet set = GetParam();
  run.currentRound = set.round;
  Field(set.podiums - 1);
  show->Init(run);
  ASSERT_EQ(static_cast<int>(show->newList.size()), set.podiums);
  const auto& chosen = show->PodiumSet(set.round);
  ASSERT_EQ(static_cast<int>(chosen.size()), set.podiums);
  for (int i = 0; i < set.podiums; ++i) {
    EXPECT_EQ(show->newList[static_cast<std::size_t>(i)].get(), chosen[static_cast<std::size_t>(i)].get())
        << i;
    EXPECT_TRUE(chosen[static_cast<std::size_t>(i)]->gameObject().activeInHierarchy()) << i;
  }
  for (int other = 0; other < PvpRun::kRounds - 1; ++other) {
    if (other == set.round) continue;
    for (const Ref<EliminatedFlatform>& podium : show->PodiumSet(other))
      EXPECT_FALSE(podium->gameObject().activeInHierarchy()) << "round " << other + 1;
  }
  EXPECT_EQ(show->countPlayer->text, std::to_string(set.podiums));
}

INSTANTIATE_TEST_SUITE_P(Run, EliminatedShowRound,
                         ::testing::Values(RoundSet{0, 50}, RoundSet{1, 40}, RoundSet{2, 30},
                                           RoundSet{3, 20}));

TEST_F(EliminatedShow, EachPodiumShowsItsParticipantsSkinAndNameTheGoldOneIsThePlayer) {
  Field(39);
  run.currentRound = 1;
  show->Init(run);
  const auto& skins = SkinCatalogue::Get();
  for (int i = 0; i < 40; ++i) {
    const PlayerInfo& who = gm->playerList[static_cast<std::size_t>(i)]->playerInfo;
    const EliminatedFlatform& podium = Podium(i);
    EXPECT_EQ(podium.namePlayer->text, who.botName) << i;
    const Vec4 skin = BeanSkinOf(skins[static_cast<std::size_t>(who.skinId)].material).color;
    EXPECT_EQ(podium.mesh_character->material->color, skin) << i;
    const Vec4 nameColor = who.isPlayer ? kHighlightColor : Vec4(1, 1, 1, 1);
    EXPECT_EQ(podium.namePlayer->color, nameColor) << i;
  }
}

TEST_F(EliminatedShow, AShorterFieldLeavesTheSparePodiumsHidden) {
  Field(37);  // fell together: 38 came through to a round built for 40
  run.currentRound = 1;
  show->Init(run);
  EXPECT_EQ(show->newList.size(), 38u);
  EXPECT_EQ(show->countPlayer->text, "38");
  for (std::size_t i = 38; i < 40; ++i)
    EXPECT_FALSE(show->PodiumSet(1)[i]->gameObject().activeInHierarchy()) << i;
}

TEST_F(EliminatedShow, TheFallenSinkAwayTheRestAreQualifiedAndTheStandingBotsGoThrough) {
  Field(19);
  run.currentRound = 3;
  KnockOut({2, 5, 17});
  run.botIdList.assign(3, PlayerInfo{});  // the last show's field is replaced, not added to
  show->Init(run);
  EXPECT_TRUE(show->showCamera->activeSelf()) << "the show's camera frames the rows";

  std::vector<int> carried;
  for (const PlayerInfo& bot : run.botIdList) carried.push_back(bot.idDatabase);
  std::vector<int> expected;
  for (int row = 0; row < 19; ++row)
    if (row != 2 && row != 5 && row != 17) expected.push_back(row);
  EXPECT_EQ(carried, expected);

  Seconds(2.05f);  // the counter's pause, then the first of the fallen turns red
  EXPECT_EQ(Podium(2).mesh_flatform->material, Podium(2).mat_emilinated);
  EXPECT_NE(Podium(5).mesh_flatform->material, Podium(5).mat_emilinated);
  EXPECT_EQ(show->countPlayer->text, "20");
  Seconds(0.5f);
  EXPECT_EQ(show->countPlayer->text, "17");
  EXPECT_LT(Podium(17).transform().position().y, Podium(16).transform().position().y) << "sinking";
  EXPECT_FALSE(Podium(17).namePlayer->gameObject().activeInHierarchy());
  Seconds(1);  // a second after the last drop the qualifiers light up and cheer
  for (int i = 0; i < 20; ++i) {
    const EliminatedFlatform& podium = Podium(i);
    const bool out = i == 2 || i == 5 || i == 17;
    EXPECT_EQ(podium.mesh_flatform->material, out ? podium.mat_emilinated : podium.mat_quliated) << i;
    EXPECT_EQ(podium.playerAnimator->GetBool("Victory"), !out) << i;
  }
  EXPECT_TRUE(show->isActiveFireWork);
  EXPECT_EQ(run.currentRound, 4);
  Seconds(2);  // three seconds after its drop a fallen podium has reached the bottom and gone
  for (int i : {2, 5, 17}) {
    EXPECT_FLOAT_EQ(Podium(i).transform().position().y, EliminatedFlatform::kDropHeight) << i;
    EXPECT_FALSE(Podium(i).gameObject().activeInHierarchy()) << i;
    EXPECT_FALSE(Podium(i).namePlayer->gameObject().activeInHierarchy()) << i;
  }
  EXPECT_TRUE(Podium(4).gameObject().activeInHierarchy());
}

TEST_F(EliminatedShow, FireworksBurstOneSecondAfterTheyStartThenEveryTwoSeconds) {
  show->gameObject().SetActive(true);
  show->isActiveFireWork = true;
  std::vector<int> burstFrames;
  int sparks = 0;
  for (int frame = 1; frame <= 6 * 60; ++frame) {
    Frames(1);
    int now = 0;
    for (const Ref<ParticleSystem>& fx : show->fireworks) now += fx->particleCount();
    if (now > sparks) burstFrames.push_back(frame);
    sparks = now;
  }
  // The timer expires on the first frame past its period, so each wait is its period plus at
  // most one frame.
  ASSERT_EQ(burstFrames.size(), 3u);
  EXPECT_GE(burstFrames[0], 60);
  EXPECT_LE(burstFrames[0], 61);
  for (std::size_t i = 1; i < burstFrames.size(); ++i) {
    EXPECT_GE(burstFrames[i] - burstFrames[i - 1], 120) << i;
    EXPECT_LE(burstFrames[i] - burstFrames[i - 1], 121) << i;
  }
}

}  // namespace
}  // namespace wr
