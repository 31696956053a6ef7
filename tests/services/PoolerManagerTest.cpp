/*
 * Takes pooled copies through their full round: Inits fills the tag's queue with inactive copies,
 * SpawnFormPool takes the front one, places and activates it, and EnQueueObject or the copy's own
 * DestroyToPool puts it at the back. The pool holds just two copies, so that a test can run it
 * dry, and frames are stepped by hand to check the timed return.
 */
#include "data/SkinData.h"
#include "frontend/StageManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Templates.h"
#include "services/DestroyToPool.h"
#include "services/PoolerManager.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

WR_REGISTER_TEMPLATE("TestBoom", [](GameObject& root) {
  auto* sound = root.AddComponent<AudioSource>();
  sound->clip = std::make_shared<AudioClip>("boom", std::vector<short>(AudioClip::kSampleRate, 500));
  // The same tag as the pool's key below, so that a copy whose time is up rejoins the queue it
  // came from.
  root.AddComponent<DestroyToPool>()->tags = "ExplodeFx";
});

// A persistent front-end object with a pool of two explosions.
class PoolerManagerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    GameObject* root = GameObject::Create("StageManager");
    data = root->AddComponent<SkinData>();
    data->database.playerInfo.settingDatabase.isSoundEffect = true;
    pooler = root->AddComponent<PoolerManager>();
    pooler->listPool = {{"ExplodeFx", "TestBoom", 2}};
    root->AddComponent<StageManager>();
    pooler->Inits();
  }
  SkinData* data = nullptr;
  PoolerManager* pooler = nullptr;
};

TEST_F(PoolerManagerTest, CopiesAreMadeOnceInactiveUnderThePooler) {
  ASSERT_EQ(pooler->poolDic["ExplodeFx"].size(), 2u);
  for (auto& copy : pooler->poolDic["ExplodeFx"]) {
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), &pooler->transform());
  }
}

TEST_F(PoolerManagerTest, EmptyPoolLogsOverloadAndGivesNothing) {
  Log::Capture cap;
  GameObject* a = pooler->SpawnFormPool("ExplodeFx", {1, 0, 0});
  GameObject* b = pooler->SpawnFormPool("ExplodeFx", {2, 0, 0});
  EXPECT_NE(a, nullptr);
  EXPECT_NE(b, nullptr);
  EXPECT_NE(a, b);
  // Both copies are out by now, so only this third call finds the queue empty, and it alone logs a
  // line.
  EXPECT_EQ(pooler->SpawnFormPool("ExplodeFx", {3, 0, 0}), nullptr);
  EXPECT_EQ(cap.lines().size(), 1u);
  EXPECT_EQ(cap.Count("ExplodeFxOverload"), 1);
}

TEST_F(PoolerManagerTest, ReturnedCopyComesBackAtItsNewPlaceWithItsSound) {
  GameObject* copy = pooler->SpawnFormPool("ExplodeFx", {1, 2, 3});
  Frames(1);
  pooler->EnQueueObject("ExplodeFx", copy);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_FALSE(copy->GetComponent<AudioSource>()->isPlaying());
  // The returned copy went behind the unused one, so this call takes the other and the next call
  // gets the first copy again.
  pooler->SpawnFormPool("ExplodeFx", {0, 0, 0});
  EXPECT_EQ(pooler->SpawnFormPool("ExplodeFx", {7, 8, 9}), copy) << "first in, first out";
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_NEAR(copy->transform().position().x, 7, 1e-5);
  EXPECT_NEAR(copy->transform().position().z, 9, 1e-5);
  EXPECT_TRUE(copy->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(PoolerManagerTest, CopyGoesBackAfterItsTimeAlsoWithEffectsOff) {
  data->database.playerInfo.settingDatabase.isSoundEffect = false;
  GameObject* copy = pooler->SpawnFormPool("ExplodeFx", {0, 0, 0});
  EXPECT_FALSE(copy->GetComponent<AudioSource>()->isPlaying());
  // With the sound off, the return cannot depend on playback ending. The two checks bracket the
  // lifetime: still out after 170 frames, back by 190.
  Frames(170);
  EXPECT_TRUE(copy->activeSelf());
  Frames(20);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(pooler->poolDic["ExplodeFx"].size(), 2u);
}

TEST_F(PoolerManagerTest, CopyReturnedEarlyLivesItsFullTimeNextTime) {
  data->database.playerInfo.settingDatabase.isSoundEffect = false;
  GameObject* copy = pooler->SpawnFormPool("ExplodeFx", {0, 0, 0});
  Frames(120);
  pooler->EnQueueObject("ExplodeFx", copy);
  pooler->SpawnFormPool("ExplodeFx", {0, 0, 0});
  ASSERT_EQ(pooler->SpawnFormPool("ExplodeFx", {0, 0, 0}), copy);
  // A countdown left over from the first use would end by frame 190 of that use, only 70 frames
  // into this one, so a copy still active after 170 shows that its time began anew.
  Frames(170);
  EXPECT_TRUE(copy->activeSelf());
}

}  // namespace
}  // namespace wr
