/*
 * Runs a particle system inside the test engine and looks at its particles after a counted number
 * of frames. Make builds an emitter at height 5, each test then sets the fields it cares about,
 * emits by burst or by rate, and steps time with Frames. The colour and size test needs no frames,
 * since it passes in a particle made by hand.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class ParticleSystemTest : public test::EngineTest {
 protected:
  ParticleSystem* Make() {
    GameObject* o = GameObject::Create("Effect");
    o->transform().SetPosition({0, 5, 0});
    auto* ps = o->AddComponent<ParticleSystem>();
    // Equal ends of the range take chance out of the lifetime, so the exact counts below hold.
    ps->lifetime = {0.5f, 0.5f};
    return ps;
  }
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeThenIsGone) {
  ParticleSystem* ps = Make();
  ps->Emit(20);
  EXPECT_EQ(ps->particleCount(), 20);
  Frames(20);  // 0.33 s
  EXPECT_EQ(ps->particleCount(), 20);
  Frames(15);  // past 0.5 s
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, StreamEmitsAtItsRateUpToTheCap) {
  ParticleSystem* ps = Make();
  ps->rate = 60;
  // Outlasts the whole test, so that the count changes by emission alone.
  ps->lifetime = {10, 10};
  Frames(30);  // half a second
  EXPECT_NEAR(ps->particleCount(), 30, 2);
  ps->maxParticles = 40;
  // A further second at 60 per second would bring about 90 particles without the cap.
  Frames(60);
  EXPECT_EQ(ps->particleCount(), 40);
  ps->Stop();
  const int before = ps->particleCount();
  Frames(10);
  EXPECT_EQ(ps->particleCount(), before);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
  ParticleSystem* ps = Make();
  // With no starting speed, any change in height comes from gravity.
  ps->speed = {0, 0};
  ps->Emit(5);
  Frames(20);
  for (const Particle& p : ps->particles()) EXPECT_LT(p.position.y, 5 - 0.2f);
  ps->Clear();
  ps->gravityScale = 0;
  ps->Emit(5);
  Frames(20);
  for (const Particle& p : ps->particles()) EXPECT_NEAR(p.position.y, 5, 1e-4f);
}

TEST_F(ParticleSystemTest, ColourAndSizeBlendOverLife) {
  ParticleSystem* ps = Make();
  ps->startColor = {1, 0, 0, 1};
  ps->endColor = {0, 0, 1, 0};
  ps->size = {2, 2};
  ps->endSizeFactor = 0;
  Particle p;
  p.lifetime = 1;
  p.age = 0.5f;
  p.startColor = ps->startColor;
  p.startSize = 2;
  // Age 0.5 of lifetime 1 is half-way: red and blue meet at 0.5, alpha falls from 1 to 0.5, and
  // size goes from 2 towards 2 * 0 = 0, giving 1.
  EXPECT_EQ(ps->ColorOf(p), Vec4(0.5f, 0, 0.5f, 0.5f));
  EXPECT_FLOAT_EQ(ps->SizeOf(p), 1);
}

TEST_F(ParticleSystemTest, ParticlesLeaveWithinTheirCone) {
  ParticleSystem* ps = Make();
  ps->direction = {1, 0, 0};
  ps->spreadDegrees = 30;
  ps->speed = {4, 4};
  ps->Emit(200);
  for (const Particle& p : ps->particles())
    EXPECT_GE(glm::dot(glm::normalize(p.velocity), Vec3(1, 0, 0)), std::cos(glm::radians(30.f)) - 1e-4f);
}

TEST_F(ParticleSystemTest, FireAndForgetEffectRemovesItsObjectWhenEmpty) {
  ParticleSystem* ps = Make();
  ps->destroyWhenDone = true;
  Ref<GameObject> effect(&ps->gameObject());
  Frames(5);
  EXPECT_TRUE(effect);  // nothing emitted yet
  ps->Emit(3);
  // 40 frames are about 0.67 s, past the 0.5 s lifetime, so the effect empties and its object goes
  // with it.
  Frames(40);
  EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace wr
