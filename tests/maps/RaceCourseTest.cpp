// The race courses' stage data: a bot heads for a random target of the stage it is in, so
// each stage's targets must stand on the course beyond the next stage's entry band (every
// course runs along +z), and the last stage's beyond the finish line.
#include <gtest/gtest.h>

#include "match/GameManager.h"
#include "match/OnHitFinish.h"
#include "match/TargetManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Physics.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class RaceCourseTest : public test::EngineTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::LoadSceneNow(GetParam());
    Frames(1);
  }
  // The entry band of a stage hangs under its first target point.
  static float EntryZ(TargetManager& stage) {
    for (Transform* point : stage.transform().children())
      for (Transform* zone : point->children())
        if (zone->gameObject().CompareTag("StagePos")) return zone->position().z;
    ADD_FAILURE() << "stage " << stage.idStage << " has no entry band";
    return 0;
  }
  test::FakeMatchServices services;
};

TEST_P(RaceCourseTest, EveryStageLeadsOnToTheNextAndTheLastOverTheFinish) {
  GameManager& gm = *GameManager::Instance;
  ASSERT_TRUE(gm.target.targetWithStage);
  const auto& stages = gm.target.targetWithStage->TargetManager;
  ASSERT_GE(stages.size(), 2u);
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const float beyond =
        i + 1 < stages.size() ? EntryZ(*stages[i + 1]) : gm.onHitFinish->transform().position().z;
    for (Transform* point : stages[i]->transform().children()) {
      const Vec3 at = point->position();
      EXPECT_GT(at.z, beyond) << "stage " << i;
      RaycastHit hit;
      EXPECT_TRUE(Physics::Raycast(at + Vec3(0, 0.5f, 0), -vec3::up, hit, 1.f))
          << "stage " << i << " target off the course";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Races, RaceCourseTest, ::testing::Values(3, 5, 12, 14));

}  // namespace
}  // namespace wr
