// The moving walls of the wall map as pieces: launch order and speed per pass, the run
// along the path, and the safe way points they hand to bots.
#include <gtest/gtest.h>

#include "bots/support/StrategyFixture.h"
#include "maps/BoxMovement.h"
#include "maps/WallMomentManager.h"
#include "match/NoteListOnMap.h"
#include "platform/core/GameObject.h"
#include "platform/nav/BezierPath.h"

namespace wr {
namespace {

// Builds a running MAP_15 round with one manager and adds walls to it, each with its own straight
// track and three safe points. A test launches walls either by calling OnActive, which takes the
// next wall in the list, or by letting frames pass so that the manager and a moving wall do it
// themselves. AddWall appends in call order, and that order is the launch order the tests count
// on.
class MovingWallsTest : public test::MovementMapTest {
 protected:
  static constexpr float kPathLength = 10;

  void SetUp() override {
    MovementMapTest::SetUp();
    StartMap(MapID::MAP_15);
    manager = GameObject::Create("Walls")->AddComponent<WallMomentManager>();
  }
  // A wall with a straight path of kPathLength along +X at height `z`, and its own safe group.
  BoxMovement* AddWall(float z) {
    GameObject* track = GameObject::Create("Track");
    const Vec3 a(0, 0, z), b(kPathLength, 0, z);
    // All four control points lie on one line, so the curve is straight and a wall's x equals the
    // distance it has run.
    auto* path = track->AddComponent<BezierPath>(BezierCurve({a, a + Vec3(3, 0, 0), b - Vec3(3, 0, 0), b}),
                                                 BezierPath::Space::World);
    GameObject* g = GameObject::Create("Wall", &manager->transform());
    auto* wall = g->AddComponent<BoxMovement>();
    wall->pathCreator = path;
    GameObject* group = GameObject::Create("Safe");
    auto* notes = group->AddComponent<ListNoteManager>();
    for (int i = 0; i < 3; ++i)
      notes->noteTransform.emplace_back(GameObject::Create("Note", &group->transform()));
    wall->listNoteAllow.emplace_back(notes);
    manager->boxList.emplace_back(wall);
    // Hidden once it is listed, so a wall found active later can only have been shown by its
    // launch.
    g->SetActive(false);
    return wall;
  }
  // Rounds to the nearest frame at 60 a second, so a product just under a whole number does not
  // lose one.
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

  WallMomentManager* manager = nullptr;
};

TEST_F(MovingWallsTest, EachPassOverTheWallsIsHalfAUnitPerSecondFaster) {
  std::vector<BoxMovement*> walls;
  for (int i = 0; i < 4; ++i) walls.push_back(AddWall(static_cast<float>(i) * 5));
  struct Launch {
    int wall;
    float speed;
    int pass;
  };
  // Each row is the state after one more launch. The fourth leaves numberOfBox at 4 with the pass
  // still 0; the fifth wraps to wall 0, puts the count back to 1 and raises the speed from 2 to
  // 2.5.
  const Launch launches[] = {{0, 2, 0}, {1, 2, 0}, {2, 2, 0}, {3, 2, 0}, {0, 2.5f, 1}, {1, 2.5f, 1}};
  for (const Launch& l : launches) {
    manager->OnActive();
    EXPECT_TRUE(walls[static_cast<std::size_t>(l.wall)]->isActive);
    EXPECT_FLOAT_EQ(walls[static_cast<std::size_t>(l.wall)]->speed, l.speed);
    EXPECT_EQ(manager->round_, l.pass);
    EXPECT_EQ(manager->numberOfBox, l.wall + 1);
  }
}

TEST_F(MovingWallsTest, AWallRunsItsPathLaunchesTheNextPartWayAndHidesAtTheEnd) {
  BoxMovement* first = AddWall(0);
  BoxMovement* second = AddWall(5);
  // A share of the path: 0.5 of 10 units is 5 units, reached after 2.5 s at speed 2, between the
  // checks at 2.3 s and 2.6 s. The second wall would need 4.5 s more to reach its 0.9, and the
  // test stops at 5.2 s.
  first->callNextAtValue = 0.5f;
  second->callNextAtValue = 0.9f;  // the first is not launched again inside this test
  Frames(1);                       // the round is running: the manager launches the first wall on its own
  ASSERT_TRUE(manager->isInit);
  ASSERT_TRUE(first->isActive);
  EXPECT_TRUE(first->gameObject().activeSelf());
  Seconds(1);
  EXPECT_NEAR(first->transform().position().x, 2, 0.1f) << "2 units per second along the path";
  Seconds(1.3f);  // 2.3 s: 4.6 of 10 units
  EXPECT_FALSE(second->isActive);
  Seconds(0.3f);  // past half way
  EXPECT_TRUE(first->isCallNext);
  EXPECT_TRUE(second->isActive) << "launched while the first is still moving";
  Seconds(2.6f);  // 5.2 s: the first wall has run its 10 units
  EXPECT_FALSE(first->isActive);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_TRUE(second->isActive);
}

TEST_F(MovingWallsTest, WallsWaitForTheRound) {
  BoxMovement* wall = AddWall(0);
  gm->isGameStart = false;
  Frames(30);
  EXPECT_FALSE(manager->isInit);
  manager->OnActive();
  // Read after the launch, so a shift made by the launch itself would not count as movement.
  const Vec3 start = wall->transform().position();
  Frames(30);
  EXPECT_EQ(wall->transform().position(), start) << "a launched wall stands still until the round runs";
}

TEST_F(MovingWallsTest, ALaunchSendsBotsToTheNewWallsSafePointsOnly) {
  GameObject* anywhere = GameObject::Create("Anywhere");
  gm->noteListOnMap = anywhere->AddComponent<NoteListOnMap>();
  gm->noteListOnMap->notes.emplace_back(GameObject::Create("MapNote"));
  EXPECT_EQ(manager->RandomNote(), gm->noteListOnMap->notes[0].get()) << "before any wall, any way point";

  BoxMovement* first = AddWall(0);
  BoxMovement* second = AddWall(5);
  BotController* bot = Bot({0, 0, 0});
  gm->playerList.emplace_back(bot);
  auto drawsFrom = [&](BoxMovement* wall) {
    const auto& safe = wall->listNoteAllow[0]->noteTransform;
    // The draw is random, so one good result proves little. If the first wall's three points were
    // still mixed with the second's, thirty draws would miss them all only about once in 2^30.
    for (int i = 0; i < 30; ++i) {
      GameObject* p = manager->RandomNote();
      if (std::none_of(safe.begin(), safe.end(), [p](const Ref<GameObject>& s) { return s.get() == p; }))
        return false;
    }
    return true;
  };
  for (BoxMovement* wall : {first, second}) {
    // Set again before each launch, so the empty target afterwards is the work of that launch.
    bot->target = anywhere;
    manager->OnActive();
    EXPECT_FALSE(bot->target) << "every participant chooses again";
    EXPECT_TRUE(drawsFrom(wall));
  }
}

TEST_F(MovingWallsTest, AnEmptyWallListLaunchesNothing) {
  manager->OnActive();
  EXPECT_EQ(manager->numberOfBox, 0);
  EXPECT_TRUE(manager->listNoteSafe.empty());
}

}  // namespace
}  // namespace wr
