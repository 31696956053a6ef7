// Which nest a bot steals from: the fullest one not its own, ties to the earlier nest.
#include <gtest/gtest.h>

#include <vector>

#include "maps/EggManager.h"
#include "maps/HoldEggList.h"
#include "maps/HoldEggManager.h"
#include "match/Player.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

struct StealCase {
  std::vector<int> eggs;  // eggs lying in nests 0, 1, 2 (owned by slots 0, 1, 2)
  int asker;
  int expectedNest;  // -1: nothing to steal
};

class StealChoiceTest : public test::EngineTest, public ::testing::WithParamInterface<StealCase> {};

TEST_P(StealChoiceTest, TheFullestRivalNestIsRobbed) {
  auto* list = GameObject::Create("Nests")->AddComponent<HoldEggList>();
  for (std::size_t i = 0; i < GetParam().eggs.size(); ++i) {
    auto* owner = GameObject::Create("Owner")->AddComponent<Player>();
    owner->idInRound = static_cast<int>(i);
    auto* nest = GameObject::Create("Nest")->AddComponent<HoldEggManager>();
    nest->Init(*owner);
    for (int e = 0; e < GetParam().eggs[i]; ++e)
      GameObject::Create("Egg", &nest->transform())->AddComponent<EggManager>()->SetId(owner->idInRound);
    list->holdEggManagers.emplace_back(nest);
  }
  for (int draw = 0; draw < 5; ++draw) {
    GameObject* egg = list->GetPosEgg(GetParam().asker);
    if (GetParam().expectedNest < 0) {
      EXPECT_EQ(egg, nullptr);
      continue;
    }
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->transform().parent(),
              &list->holdEggManagers[static_cast<std::size_t>(GetParam().expectedNest)]->transform());
  }
}

INSTANTIATE_TEST_SUITE_P(Nests, StealChoiceTest,
                         ::testing::Values(StealCase{{2, 3, 3}, 5, 1},   // a tie goes to the earlier
                                           StealCase{{4, 1, 0}, 0, 1},   // never the asker's own
                                           StealCase{{4, 0, 0}, 0, -1},  // only its own has eggs
                                           StealCase{{0, 0, 0}, 1, -1}));

}  // namespace
}  // namespace wr
