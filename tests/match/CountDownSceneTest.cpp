// The opening of a round on a real map: the bots stand on their spawn points while the count-down
// runs and set off only at "GO!".
#include <gtest/gtest.h>

#include <cmath>

#include "bots/BotController.h"
#include "match/CountDownManager.h"
#include "match/GameManager.h"
#include "match/UIManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/nav/NavAgent.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

constexpr int kCountDownScene = 2;

class CountDownScene : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MatchServices::Install(&services);
    services.prefs["MAP_02"] = 1;  // help pages read: the count-down follows the opening shot
    SceneManager::LoadSceneNow(kCountDownScene);
    Frames(2);
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    // The cast keeps the bots and skips other participants. bots and spawnedAt grow together, so
    // index i means the same bot in both, and FarthestFromSpawn relies on that pairing.
    for (const Ref<Player>& p : gm->playerList)
      if (auto* bot = dynamic_cast<BotController*>(p.get())) {
        bots.push_back(bot);
        spawnedAt.push_back(Flat(bot->transform().position()));
      }
    ASSERT_EQ(bots.size(), 14u);
  }
  // The engine goes first, while the fake services are still installed, so whatever the scene's
  // objects do as they are destroyed can still reach them.
  void TearDown() override {
    engine.reset();
    MatchServices::Install(nullptr);
    EngineTest::TearDown();
  }
  // Drops the height, so a bot settling onto the ground does not count as having left its spawn
  // point.
  static Vec2 Flat(Vec3 p) { return {p.x, p.z}; }
  float FarthestFromSpawn() const {
    float farthest = 0;
    for (std::size_t i = 0; i < bots.size(); ++i)
      farthest = std::max(farthest, glm::distance(Flat(bots[i]->transform().position()), spawnedAt[i]));
    return farthest;
  }
  // Tests the condition before each frame, so no frame runs if it already holds; 10 * 60 allows
  // ten seconds. The ASSERT leaves only this helper, so a test that times out here still runs its
  // next lines.
  void FramesUntil(const std::function<bool()>& done, int most) {
    for (int f = 0; f < most && !done(); ++f) Frames(1);
    ASSERT_TRUE(done());
  }

  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  std::vector<BotController*> bots;
  std::vector<Vec2> spawnedAt;
};

TEST_F(CountDownScene, BotsStandOnTheirSpawnPointsUntilGoThenSetOff) {
  CountDownManager* countDown = gm->uiManager->countDownManager.get();
  ASSERT_NE(countDown, nullptr);
  FramesUntil([&] { return countDown->isCounting; }, 10 * 60);
  Frames(60);  // into the count-down
  ASSERT_FALSE(gm->isGameStart);
  for (BotController* bot : bots) {
    EXPECT_TRUE(bot->gameObject().activeInHierarchy());
    EXPECT_FALSE(bot->isRagdoll);
    EXPECT_TRUE(bot->ai->isStopped());
  }
  // The largest distance bounds every bot here. The check above 2 after GO is weaker: one bot that
  // far from its spawn point satisfies it.
  EXPECT_LT(FarthestFromSpawn(), 0.3f) << "the bots wait where they were seated";

  FramesUntil([&] { return gm->isGameStart; }, 4 * 60);
  Frames(2 * 60);
  EXPECT_GT(FarthestFromSpawn(), 2.f) << "at GO they set off";
}

}  // namespace
}  // namespace wr
