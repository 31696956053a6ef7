// The tilting platform eases back to its rest rotation every physics step.
#include <gtest/gtest.h>

#include "maps/BalanceFlatform.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Builds a kinematic platform at a chosen starting rotation, lets frames run and reads back how
// far it still leans. One test starts 12 degrees over about x and expects a gradual return to
// level; the other starts turned about y alone and expects that turn to survive.
class BalanceFlatformTest : public test::EngineTest {
 protected:
  BalanceFlatform* Platform(Quat tilt) {
    GameObject* g = GameObject::Create("Tilting");
    g->transform().SetRotation(tilt);
    g->AddComponent<BoxCollider>(Vec3(4, 0.5f, 4));
    auto* body = g->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    auto* platform = g->AddComponent<BalanceFlatform>();
    platform->speed = 2;
    return platform;
  }
  // Turns angles above 180 into negative ones, so 350 reads as -10; otherwise a slight lean past
  // level would look like a huge tilt.
  static float TiltX(const BalanceFlatform& p) {
    const float x = EulerAngles(p.transform().rotation()).x;
    return x > 180 ? x - 360 : x;
  }
};

TEST_F(BalanceFlatformTest, ATiltedPlatformEasesBackToRest) {
  BalanceFlatform* p = Platform(Euler(12, 0, 0));
  Frames(6);
  const float early = TiltX(*p);
  EXPECT_LT(early, 12.f);
  EXPECT_GT(early, 6.f) << "eases, does not snap";
  Frames(180);
  EXPECT_NEAR(TiltX(*p), 0, 0.2f);
}

TEST_F(BalanceFlatformTest, APlatformTurnedOnlyAboutYIsAtRestAndLeftAlone) {
  BalanceFlatform* p = Platform(Euler(0, 30, 0));
  Frames(60);
  EXPECT_NEAR(EulerAngles(p->transform().rotation()).y, 30, 0.01f);
}

}  // namespace
}  // namespace wr
