// Every map a PvP round before the final is drawn from carries the elimination show, out of
// sight of the course and hidden until the round ends.
#include <gtest/gtest.h>

#include "match/EliminatedManager.h"
#include "match/PvpRun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class PvpMapShow : public test::EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(PvpMapShow, TheMapHoldsHiddenPodiumsForEveryRoundOfTheRun) {
  SceneManager::LoadSceneNow(GetParam());
  GameObject* map = GameObject::Find("/MAP");
  ASSERT_NE(map, nullptr);
  Transform* podiums = map->transform().Find(EliminatedManager::kObjectName);
  ASSERT_NE(podiums, nullptr);
  EXPECT_FALSE(podiums->gameObject().activeSelf());
  EliminatedManager* show = podiums->gameObject().GetComponent<EliminatedManager>();
  ASSERT_NE(show, nullptr);
  const int sizes[] = {PvpRun::kEntrants, 40, 30, 20};
  for (int round = 0; round < PvpRun::kRounds - 1; ++round)
    EXPECT_EQ(static_cast<int>(show->PodiumSet(round).size()), sizes[round]) << "round " << round + 1;
  EXPECT_TRUE(show->showCamera);
  EXPECT_TRUE(show->countPlayer);
  EXPECT_FALSE(show->fireworks.empty());
}

INSTANTIATE_TEST_SUITE_P(Run, PvpMapShow, ::testing::Values(7, 10, 9, 13, 15));

}  // namespace
}  // namespace wr
