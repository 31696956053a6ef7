// Every score map seats a tournament round's fifty on solid floor: seats past the fifteen of
// an offline round are never used there, so one over the void would go unnoticed.
#include <gtest/gtest.h>

#include "bots/BotSpawnController.h"
#include "match/GameManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Physics.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class ScoreMapSeatsTest : public test::EngineTest, public ::testing::WithParamInterface<int> {
 protected:
  test::FakeMatchServices services;
};

TEST_P(ScoreMapSeatsTest, FiftySeatsOnSolidFloor) {
  SceneManager::LoadSceneNow(GetParam());
  Frames(1);
  auto* seats = GameObject::Find("/BOTList")->GetComponent<BotSpawnController>();
  ASSERT_NE(seats, nullptr);
  ASSERT_GE(seats->spawnPosition.spawnPos.size(), 50u);
  for (const Ref<GameObject>& seat : seats->spawnPosition.spawnPos) {
    RaycastHit hit;
    const Vec3 at = seat->transform().position();
    // The floor itself, not a bean already standing on the seat.
    EXPECT_TRUE(Physics::Raycast(at + Vec3(0, 0.5f, 0), {0, -1, 0}, hit, 2) && !hit.rigidbody)
        << seat->name();
  }
}

INSTANTIATE_TEST_SUITE_P(ScoreMaps, ScoreMapSeatsTest, ::testing::Values(4, 6, 8));

}  // namespace
}  // namespace wr
