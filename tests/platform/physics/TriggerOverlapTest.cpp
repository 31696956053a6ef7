// Triggers decide "inside or not" by a shape test of their own rather than Bullet's contact
// points: whatever can be inside one must still be seen, once, for as long as it stays.
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsScene.h"

namespace wr::test {
namespace {

class TriggerOverlapTest : public EngineTest {};

// A kinematic gumball: a body of its own whose only collider is a trigger, moved by code.
Rigidbody* MakeTriggerBall(Vec3 position) {
  GameObject* go = MakeObject("Gumball", position, "CandyBullet");
  auto* rb = go->AddComponent<Rigidbody>();
  rb->SetKinematic(true);
  go->AddComponent<SphereCollider>(0.25f)->SetTrigger(true);
  return rb;
}

struct SeenCase {
  const char* name;
  // Builds the scene and returns the side whose notices are checked.
  std::function<NoticeRecorder*()> build;
  std::string seenTag;
};
class TriggerSeesTest : public TriggerOverlapTest, public ::testing::WithParamInterface<SeenCase> {};

TEST_P(TriggerSeesTest, EntersOnceAndStaysInside) {
  NoticeRecorder* log = GetParam().build();
  Frames(200);
  EXPECT_EQ(log->triggerEnter, 1);
  EXPECT_EQ(log->triggerExit, 0);
  EXPECT_GT(log->triggerStay, 100);
  EXPECT_EQ(log->otherTags, std::vector<std::string>{GetParam().seenTag});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerSeesTest,
    ::testing::Values(
        SeenCase{"CharacterDeepInsideAZone",
                 [] {
                   MakeStaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
                   MakeCharacter("Bean", {0, 0, 0}, "Bot");
                   return MakeStaticBox("Zone", {0, 1, 0}, {8, 4, 8}, true, "Sunk")
                       ->gameObject()
                       .AddComponent<NoticeRecorder>();
                 },
                 "Bot"},
        SeenCase{"SecondShapeOfABodyInAZone",
                 [] {
                   MakeStaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
                   Rigidbody* cart = MakeBoxBody("Cart", {0, 0.5f, 0}, {1, 1, 1}, "Untagged");
                   GameObject* tail = MakeObject("Tail", {3, 0.5f, 0}, "Egg");
                   tail->transform().SetParent(&cart->transform(), true);
                   tail->AddComponent<BoxCollider>(Vec3(1, 1, 1));
                   return MakeStaticBox("Nest", {3, 0.5f, 0}, {1.5f, 2, 1.5f}, true, "Nest")
                       ->gameObject()
                       .AddComponent<NoticeRecorder>();
                 },
                 "Egg"},
        SeenCase{"BodyTriggerAgainstAWall",
                 [] {
                   MakeStaticBox("Wall", {0, 1, 0}, {1, 2, 1}, false, "Wall");
                   return MakeTriggerBall({0.6f, 1, 0})->gameObject().AddComponent<NoticeRecorder>();
                 },
                 "Wall"},
        SeenCase{"BodyTriggerAgainstAKinematicBody",
                 [] {
                   // A remote participant is held kinematic; a gumball must still hit it.
                   GameObject* remote = MakeObject("Remote", {0, 0, 0}, "Player");
                   remote->AddComponent<CapsuleCollider>(0.4f, 1.6f)->SetCenter({0, 0.8f, 0});
                   remote->AddComponent<Rigidbody>()->SetKinematic(true);
                   return MakeTriggerBall({0.5f, 1, 0})->gameObject().AddComponent<NoticeRecorder>();
                 },
                 "Player"},
        SeenCase{"ZoneOnAKinematicBodyAgainstAKinematicBody",
                 [] {
                   // MAP_18's water line rides a body; the towers sinking into it are held too.
                   GameObject* tower = MakeObject("Tower", {0, 0, 0}, "M18_Tower");
                   tower->AddComponent<BoxCollider>(Vec3(1, 1, 1));
                   tower->AddComponent<Rigidbody>()->SetKinematic(true);
                   GameObject* water = MakeObject("Sunk", {0, -0.8f, 0}, "Sunk");
                   water->AddComponent<Rigidbody>()->SetKinematic(true);
                   water->AddComponent<BoxCollider>(Vec3(6, 1, 6))->SetTrigger(true);
                   return tower->AddComponent<NoticeRecorder>();
                 },
                 "Sunk"},
        SeenCase{"BodyTriggerAgainstAMesh",
                 [] {
                   // One upright quad across the ball's place.
                   MakeObject("Ramp", {0, 0, 0}, "Wall")
                       ->AddComponent<MeshCollider>(
                           std::vector<Vec3>{{0, 0, -2}, {0, 0, 2}, {0, 3, 2}, {0, 3, -2}},
                           std::vector<unsigned>{0, 1, 2, 0, 2, 3});
                   return MakeTriggerBall({0.1f, 1, 0})->gameObject().AddComponent<NoticeRecorder>();
                 },
                 "Wall"}),
    [](const auto& info) { return std::string(info.param.name); });

// A still kinematic probe beside a 2 x 2 x 2 zone at the origin: inside exactly when the
// shapes overlap, whichever test (exact distance or GJK) decides it.
enum class Probe { Box, TurnedBox, Sphere, Capsule };
struct EdgeCase {
  Probe probe;
  float x;  // the probe's centre
  bool inside;
};
class TriggerEdgeTest : public TriggerOverlapTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(TriggerEdgeTest, InsideOnlyWhenTheShapesOverlap) {
  const EdgeCase& c = GetParam();
  GameObject* probe = MakeObject("Probe", {c.x, 0, 0}, "Bot");
  if (c.probe == Probe::TurnedBox) probe->transform().SetRotation(Euler(0, 45, 0));
  switch (c.probe) {
    case Probe::Box:
    case Probe::TurnedBox:
      probe->AddComponent<BoxCollider>(Vec3(1, 1, 1));
      break;
    case Probe::Sphere:
      probe->AddComponent<SphereCollider>(0.5f);
      break;
    case Probe::Capsule:
      probe->AddComponent<CapsuleCollider>(0.4f, 1.6f);
      break;
  }
  probe->AddComponent<Rigidbody>()->SetKinematic(true);
  auto* log =
      MakeStaticBox("Zone", {0, 0, 0}, {2, 2, 2}, true, "Sunk")->gameObject().AddComponent<NoticeRecorder>();
  Frames(10);
  EXPECT_EQ(log->triggerEnter, c.inside ? 1 : 0);
}

// Faces 0.05 into or away from the zone; the turned box reaches 0.69 (its rounded edge).
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerEdgeTest,
    ::testing::Values(EdgeCase{Probe::Box, 1.45f, true}, EdgeCase{Probe::Box, 1.55f, false},
                      EdgeCase{Probe::TurnedBox, 1.64f, true}, EdgeCase{Probe::TurnedBox, 1.74f, false},
                      EdgeCase{Probe::Sphere, 1.45f, true}, EdgeCase{Probe::Sphere, 1.55f, false},
                      EdgeCase{Probe::Capsule, 1.35f, true}, EdgeCase{Probe::Capsule, 1.45f, false}));

// A critter's senses (a sphere of radius 2 here) and a still character's capsule (radius
// 0.4, 1.6 tall, centred on `at`): inside exactly when the shapes overlap.
struct SenseCase {
  Vec3 at;
  bool inside;
};
class SenseEdgeTest : public TriggerOverlapTest, public ::testing::WithParamInterface<SenseCase> {};

TEST_P(SenseEdgeTest, InsideOnlyWhenTheShapesOverlap) {
  GameObject* bean = MakeObject("Bean", GetParam().at, "Bot");
  bean->AddComponent<CapsuleCollider>(0.4f, 1.6f);
  bean->AddComponent<Rigidbody>()->SetKinematic(true);
  GameObject* sense = MakeObject("Sense", {0, 0, 0});
  sense->AddComponent<SphereCollider>(2.f)->SetTrigger(true);
  auto* log = sense->AddComponent<NoticeRecorder>();
  Frames(10);
  EXPECT_EQ(log->triggerEnter, GetParam().inside ? 1 : 0);
}

// Beside: the side is 0.4 from the axis. Above: the lower cap's centre is 0.4 over the
// capsule's bottom, 0.4 under its centre.
INSTANTIATE_TEST_SUITE_P(Cases, SenseEdgeTest,
                         ::testing::Values(SenseCase{{2.35f, 0.5f, 0}, true},
                                           SenseCase{{2.45f, 0.5f, 0}, false}, SenseCase{{0, 2.75f, 0}, true},
                                           SenseCase{{0, 2.85f, 0}, false},
                                           SenseCase{{1.65f, 2.05f, 0}, true},
                                           SenseCase{{1.75f, 2.15f, 0}, false}));

TEST_F(TriggerOverlapTest, BodyAsleepInAZoneStaysAsleepAndInside) {
  MakeStaticBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* egg = MakeBoxBody("Egg", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, "Egg");
  auto* log = MakeStaticBox("Nest", {0, 0.5f, 0}, {3, 2, 3}, true, "Nest")
                  ->gameObject()
                  .AddComponent<NoticeRecorder>();
  Frames(300);
  EXPECT_TRUE(egg->isSleeping());
  EXPECT_EQ(log->triggerEnter, 1);
  EXPECT_EQ(log->triggerExit, 0);
}

// Zones wait for bodies: a gumball flying through a zone, or a critter's senses overlapping
// another's, is nobody's business.
TEST_F(TriggerOverlapTest, TriggersDoNotNoticeEachOther) {
  auto* zone = MakeStaticBox("Zone", {0, 1, 0}, {4, 2, 4}, true, "SavePos")
                   ->gameObject()
                   .AddComponent<NoticeRecorder>();
  auto* ball = MakeTriggerBall({0, 1, 0})->gameObject().AddComponent<NoticeRecorder>();
  auto* other = MakeTriggerBall({0.2f, 1, 0})->gameObject().AddComponent<NoticeRecorder>();
  Frames(10);
  EXPECT_EQ(zone->triggerEnter + ball->triggerEnter + other->triggerEnter, 0);
}

TEST_F(TriggerOverlapTest, NearbyButApartIsNotInside) {
  MakeStaticBox("Wall", {0, 1, 0}, {1, 2, 1}, false, "Wall");
  // Bounds overlap (the broad phase pairs them), shapes stay 0.1 apart.
  auto* log = MakeTriggerBall({0.85f, 1, 0})->gameObject().AddComponent<NoticeRecorder>();
  Frames(30);
  EXPECT_EQ(log->triggerEnter, 0);
}

}  // namespace
}  // namespace wr::test
