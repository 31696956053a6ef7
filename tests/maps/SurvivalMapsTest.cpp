// The last-standing maps MAP_07 (Rust Rumble) and MAP_09 (Hex Drop) on their real scenes:
// their anchors and rule, holes that bots stop planning across, and the fall rule when many
// fall in one physics step.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "bots/BotSpawnController.h"
#include "maps/HexagonController.h"
#include "maps/MoveUpDown.h"
#include "maps/NavCutManager.h"
#include "maps/SinkingFloorSchedule.h"
#include "match/GameManager.h"
#include "match/PlanceManager.h"
#include "match/Player.h"
#include "match/PlayerLeft.h"
#include "match/RoundResult.h"
#include "match/UIManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Collider.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class SurvivalMapTest : public test::EngineTest {
 protected:
  void Load(int scene) {
    SceneManager::LoadSceneNow(scene);
    Frames(2);
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
  }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
  // The walkable area has a polygon within half a unit of `p`.
  static bool Walkable(Vec3 p) {
    Vec3 found;
    return NavMesh::Get().SamplePosition(p, 0.5f, found) && Distance(found, p) < 0.5f;
  }

  test::FakeMatchServices services;
  GameManager* gm = nullptr;
};

class SurvivalMapScene : public SurvivalMapTest, public ::testing::WithParamInterface<int> {};

TEST_P(SurvivalMapScene, HasItsAnchorsItsRuleAndSeatsForAPvpRound) {
  Load(GetParam());
  for (const char* path : {"/Canvas", "/BOTList", "/MAP", "/MAP/Plane"})
    EXPECT_NE(GameObject::Find(path), nullptr) << path;
  ASSERT_TRUE(gm->planceManager);
  EXPECT_TRUE(gm->planceManager->isEliminated);
  EXPECT_FALSE(gm->planceManager->isMoveToPos);
  EXPECT_EQ(gm->winRule, WinRule::Final);
  EXPECT_TRUE(gm->mapMechanism.isPlayerRemainBanner);
  auto* seats = GameObject::Find("/BOTList")->GetComponent<BotSpawnController>();
  EXPECT_GE(seats->spawnPosition.spawnPos.size(), 50u);
  EXPECT_GT(gm->itemPosList.size(), 2u);
  EXPECT_TRUE(gm->winLandController);
  EXPECT_EQ(gm->playerList.size(), 15u);
}

// The player waits it out on a ledge of his own, out of everyone's reach: the map alone
// brings the bots down to the last one, well inside three minutes.
TEST_P(SurvivalMapScene, TheMapBringsTheBotsDownToTheLastOne) {
  std::optional<RoundResult> result;
  RoundResult::SetListener([&](const RoundResult& r) {
    if (!result) result = r;
  });
  services.prefs[GetParam() == 7 ? "MAP_07" : "MAP_09"] = 1;  // help pages read: the round opens by itself
  Load(GetParam());
  GameObject* ledge = GameObject::Create("Ledge");
  ledge->transform().SetPosition({60, -0.5f, 0});
  ledge->AddComponent<BoxCollider>(Vec3(4, 1, 4));
  gm->player->transform().SetPosition({60, 0.1f, 0});
  for (int f = 0; f < 200 * 60 && !result; ++f) Frames(1);
  RoundResult::SetListener(nullptr);
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(result->eliminated);
  EXPECT_TRUE(result->playerWin);
  EXPECT_EQ(gm->GetQuantilyPlayerAvailable(), 1);
  EXPECT_LT(result->seconds, 180.0);
}

INSTANTIATE_TEST_SUITE_P(Maps, SurvivalMapScene, ::testing::Values(7, 9));

TEST_F(SurvivalMapTest, HexDropHasSeveralFloorsOfTilesEachWithItsOwnCutOut) {
  Load(9);
  std::set<int> floors, cuts;
  for (HexagonController* tile : GameObject::Find("/MAP")->GetComponentsInChildren<HexagonController>()) {
    floors.insert(static_cast<int>(std::lround(tile->transform().position().y)));
    EXPECT_TRUE(tile->gameObject().CompareTag("Ground"));
    cuts.insert(tile->navOrder);
  }
  EXPECT_GE(floors.size(), 3u);
  EXPECT_EQ(cuts.size(), NavCutManager::Instance->navmeshCutList.size()) << "one cut-out per tile";
}

TEST_F(SurvivalMapTest, ABurstTileIsCutOutOfTheWalkableArea) {
  Load(9);
  HexagonController* tile = nullptr;
  for (HexagonController* t : GameObject::Find("/MAP")->GetComponentsInChildren<HexagonController>())
    if (Distance(t->transform().position(), Vec3(9, -8, 0)) < 2) tile = t;
  ASSERT_NE(tile, nullptr);
  const Vec3 top = tile->transform().position() + Vec3(0, 0.3f, 0);
  Ref<HexagonController> ref = tile;
  EXPECT_TRUE(Walkable(top));
  gm->isGameStart = true;
  tile->isActive = true;
  Seconds(HexagonController::kFuseSeconds + 0.3f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(Walkable(top));
  EXPECT_TRUE(Walkable(top + Vec3(0, 0, 5.2f))) << "the tiles around stay walkable";
}

TEST_F(SurvivalMapTest, ASinkingPlateIsCutOutWhileItIsAwayAndTheMiddleNeverSinks) {
  Load(7);
  auto* schedule = GameObject::Find("/MAP/Deck")->GetComponent<SinkingFloorSchedule>();
  ASSERT_NE(schedule, nullptr);
  ASSERT_EQ(schedule->waves.size(), 2u);
  EXPECT_LT(schedule->waves[0].startAfter, schedule->waves[1].startAfter);
  EXPECT_EQ(schedule->waves[0].plates.size(), 8u) << "the ring round the middle";
  EXPECT_EQ(schedule->waves[1].plates.size(), 16u) << "the outer ring";
  EXPECT_TRUE(Walkable({0, 0, 0}));
  MoveUpDown* plate = schedule->waves[0].plates.front().get();
  const Vec3 top = plate->transform().position() + Vec3(0, 0.5f, 0);
  EXPECT_TRUE(Walkable(top));
  plate->Active();
  Seconds(plate->pause + MoveUpDown::kMoveSeconds + 0.2f);
  EXPECT_LT(plate->transform().position().y, -10.f);
  EXPECT_FALSE(Walkable(top));
  EXPECT_TRUE(Walkable({0, 0, 0}));
  Seconds(plate->pause + MoveUpDown::kMoveSeconds);
  EXPECT_TRUE(Walkable(top)) << "back in the deck";
}

struct ManyFallsCase {
  const char* name;
  int botsFalling;
  bool playerFalls;
  int standing;                    // on the counter afterwards, when the player stays up
  std::optional<bool> eliminated;  // the round's verdict; none while it goes on
};
void PrintTo(const ManyFallsCase& c, std::ostream* os) { *os << c.name; }

class ManyFallsInOneStep : public SurvivalMapTest, public ::testing::WithParamInterface<ManyFallsCase> {};

// Everyone moved into the fall plane at once lands there in the same physics step.
TEST_P(ManyFallsInOneStep, CountEveryoneAndEndTheRoundOnce) {
  int results = 0;
  std::optional<RoundResult> result;
  RoundResult::SetListener([&](const RoundResult& r) {
    ++results;
    result = r;
  });
  Load(9);
  gm->isGameStart = true;
  const Vec3 plane = gm->planceManager->transform().position();
  int moved = 0;
  for (const Ref<Player>& p : gm->playerList) {
    const bool human = p.get() == gm->player.get();
    if (human ? GetParam().playerFalls : moved < GetParam().botsFalling) {
      p->transform().SetPosition(plane + Vec3(static_cast<float>(moved), 0, 0));
      moved += human ? 0 : 1;
    }
  }
  Frames(3);
  // When the player falls too, his own fall ends the round and whoever lands after him in
  // that step is no longer counted: only the verdict is certain.
  if (!GetParam().playerFalls) {
    EXPECT_EQ(gm->GetQuantilyPlayerAvailable(), GetParam().standing);
    EXPECT_EQ(gm->playerLeft()->playerleftText->text, PlayerLeft::FormatRemain(GetParam().standing));
  }
  EXPECT_EQ(gm->isEndGame, GetParam().eliminated.has_value());
  if (GetParam().eliminated) Seconds(12);  // banner and result stage
  RoundResult::SetListener(nullptr);
  ASSERT_EQ(results, GetParam().eliminated ? 1 : 0) << "one round over, however many fell";
  if (result) {
    EXPECT_EQ(result->eliminated, *GetParam().eliminated);
    EXPECT_EQ(result->playerWin, !*GetParam().eliminated);
  }
}

INSTANTIATE_TEST_SUITE_P(Falls, ManyFallsInOneStep,
                         ::testing::Values(ManyFallsCase{"AllButTwo", 13, false, 2, std::nullopt},
                                           ManyFallsCase{"EveryBot", 14, false, 1, false},
                                           ManyFallsCase{"ThePlayerWithOthers", 5, true, 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr
