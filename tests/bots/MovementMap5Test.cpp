// The monster-race strategy (MAP_05): a bot that sees a monster within 10 runs away from it,
// keeps fleeing while the monster stays near, and goes back to the course once it is out of
// sight or gone.
#include <gtest/gtest.h>

#include "bots/BotController.h"
#include "bots/MovementMap_5.h"
#include "bots/support/StrategyFixture.h"
#include "match/GameManager.h"
#include "match/Tags.h"
#include "match/TargetManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace wr {
namespace {

// Puts a bot on a course with a single stage point at (0, 0, 40), sets a monster near it and lets
// the timed searches run. The strategy's monsterTarget decides where the bot goes: while it is set
// the agent heads for a flee point, and once it is empty the agent returns to the stage point.
// Tests therefore advance frames past a search, then read monsterTarget and the destination
// together. The flee point itself is a static calculation, tested apart without a bot.
class MonsterRaceStrategyTest : public test::MovementMapTest {
 protected:
  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_05);
    auto* stages = GameObject::Create("Stages")->AddComponent<TargetWithStage>();
    stages->TargetManager = {Points({{0, 0, 40}})};
    stages->Awake();
    gm->target.targetWithStage = stages;
  }
  // Has the tag and a collider but no behaviour, so it stays where a test puts it.
  static GameObject* Monster(Vec3 at) {
    GameObject* g = GameObject::Create("Monster");
    g->SetTag(std::string(tags::kMonster));
    g->transform().SetPosition(at);
    g->AddComponent<CapsuleCollider>(0.8f, 2.6f);
    return g;
  }
  // One interval is cut to whole frames before it is multiplied; the two spare frames carry the
  // run past the last search.
  void Search(int times) { Frames(static_cast<int>(MovementMap_5::kSearchSeconds * 60) * times + 2); }
};

struct FleeCase {
  Vec3 here, monster, expected;
};
// GoogleTest finds this through the type's namespace; without it a failing case would be shown as
// raw bytes.
void PrintTo(const FleeCase& c, std::ostream* os) {
  *os << "monster at " << c.monster.x << "," << c.monster.z;
}

class FleePoint : public ::testing::TestWithParam<FleeCase> {};

// Straight away from the monster on the ground, never mirrored through the world's origin.
TEST_P(FleePoint, RunsFiveUnitsStraightAwayFromTheMonster) {
  const Vec3 p = MovementMap_5::FleePoint(GetParam().here, GetParam().monster);
  EXPECT_NEAR(p.x, GetParam().expected.x, 1e-4f);
  EXPECT_NEAR(p.y, GetParam().expected.y, 1e-4f);
  EXPECT_NEAR(p.z, GetParam().expected.z, 1e-4f);
}

// In the last case the offset from the monster is (-3, -2, -4). Height is left out, the flat
// length is 5, and the step (-3, 0, -4) leads from (10, 0, 50) to (7, 0, 46). The third case has
// no flat direction at all, so it falls back to running towards negative z.
INSTANTIATE_TEST_SUITE_P(Monsters, FleePoint,
                         ::testing::Values(FleeCase{{0, 0, 30}, {0, 0, 36}, {0, 0, 25}},
                                           FleeCase{{2, 0, 30}, {-1, 0, 30}, {7, 0, 30}},
                                           FleeCase{{0, 1, 30}, {0, 3, 30}, {0, 1, 25}},  // right under it
                                           FleeCase{{10, 0, 50}, {13, 2, 54}, {7, 0, 46}}));

TEST_F(MonsterRaceStrategyTest, FleesFromAMonsterInSightUntilItIsOutOfSight) {
  BotController* bot = Bot({0, 0, 30});
  auto* strategy = bot->GetComponent<MovementMap_5>();
  ASSERT_NE(strategy, nullptr);
  GameObject* monster = Monster({0, 0, 36});
  Frames(static_cast<int>(MovementMap_5::kFirstSearchSeconds * 60) + 2);
  EXPECT_EQ(strategy->monsterTarget.get(), monster);
  EXPECT_FALSE(bot->target);
  // The monster is 6 ahead, within sight, so the bot backs off by five: 30 - 5 = 25.
  EXPECT_EQ(Destination(bot), Vec3(0, 0, 25));

  Search(1);  // still near: still fleeing
  EXPECT_EQ(strategy->monsterTarget.get(), monster);

  // Well beyond the sight range of 10, both from the bot's start (25 away) and from its flee point
  // (30 away).
  monster->transform().SetPosition({0, 0, 55});
  Search(1);
  EXPECT_FALSE(strategy->monsterTarget);
  Frames(2);
  EXPECT_EQ(Destination(bot), Vec3(0, 0, 40)) << "back on the course";
}

TEST_F(MonsterRaceStrategyTest, AMonsterThatIsGoneIsNoLongerFled) {
  BotController* bot = Bot({0, 0, 30});
  auto* strategy = bot->GetComponent<MovementMap_5>();
  GameObject* monster = Monster({3, 0, 30});
  Frames(static_cast<int>(MovementMap_5::kFirstSearchSeconds * 60) + 2);
  ASSERT_TRUE(strategy->monsterTarget);
  // Here the monster vanishes instead of moving off, and three frames must be enough to drop it
  // and turn back to the course.
  GameObject::Destroy(monster);
  Frames(3);
  EXPECT_FALSE(strategy->monsterTarget);
  EXPECT_EQ(Destination(bot), Vec3(0, 0, 40));
}

}  // namespace
}  // namespace wr
