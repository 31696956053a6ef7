// MAP_01, the creature round-up: a fenced peach-and-lavender meadow with runaway critters and
// a cage in the middle. Catch one, bring it to the cage, score; best score after 60 s, or
// when the last critter is caged.
#include <cmath>

#include "content/scenes/MapKit.h"
#include "content/templates/EnemyTemplate.h"
#include "content/ui/MatchHud.h"
#include "maps/EnemyManager.h"
#include "match/GameManager.h"
#include "match/TargetManager.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"

namespace wr {
namespace {

using namespace mapkit;

const Palette kCritterPalette{
    ColorHex(0xFFD9B8),  // peach meadow
    ColorHex(0xE0CCFF),  // lavender squares
    ColorHex(0x8CD9FF),  // sky-blue fence
    ColorHex(0xFF8CBF),  // pink cage
    ColorHex(0x3A1F45),  // deep plum void
};

constexpr float kHalf = 18;  // the meadow is 36 x 36
constexpr float kCritterTile = 6;
constexpr int kCreatures = 30;

void BuildMeadow(Transform& map) {
  Floor(map, Vec3(0, -0.5f, 0), Vec3(2 * kHalf, 1, 2 * kHalf), Vec2(kCritterTile, kCritterTile),
        kCritterPalette.path, kCritterPalette.pathAlt);
  for (float side : {-1.f, 1.f}) {
    Tile(map, Vec3(side * (kHalf + 0.3f), 0.5f, 0), Vec3(0.6f, 1, 2 * kHalf + 1.2f), kCritterPalette.rim);
    Tile(map, Vec3(0, 0.5f, side * (kHalf + 0.3f)), Vec3(2 * kHalf, 1, 0.6f), kCritterPalette.rim);
  }
  for (Vec3 p : {Vec3(-9, 0, -9), Vec3(9, 0, -9), Vec3(-9, 0, 9), Vec3(9, 0, 9)}) Bumper(map, p, 0.6f, 1.4f);
}

// Drop points hug the cage's four sides, inside its mouth.
void BuildCritterCage(MapFrame& frame) {
  Instantiate("CageEnemy", vec3::zero, kIdentityRotation, frame.map);
  frame.gameManager->itemPosList = {{2.1f, 0, 0}, {-2.1f, 0, 0}, {0, 0, 2.1f}, {0, 0, -2.1f}};
}

// Critters start on two rings around the cage, away from the players' corner.
void BuildCreatures(MapFrame& frame) {
  GameObject* group = Group("Enemies", *frame.map);
  group->AddComponent<EnemyManager>();
  auto* targets = group->AddComponent<TargetManager>();
  for (int i = 0; i < kCreatures; ++i) {
    float radius = i % 2 ? 8.f : 13.f;
    float angle = 6.2831853f * static_cast<float>(i) / kCreatures;
    Vec3 at(radius * std::cos(angle), 0.05f, radius * std::sin(angle) + 1.5f);
    GameObject* critter = Instantiate("EnemyAnphabet", at, kIdentityRotation, &group->transform());
    PaintCreature(*critter, CreatureColors()[static_cast<std::size_t>(i) % CreatureColors().size()]);
  }
  frame.gameManager->target.targetManager = targets;
}

void BuildMap01() {
  MapFrame frame = Frame(MapID::MAP_01, 10, 300, kCritterPalette);
  BuildMeadow(*frame.map);
  BuildCritterCage(frame);
  BuildCreatures(frame);
  Spawns(frame, Grid(Vec3(0, 0.1f, -14.5f), 12, 5, 1.4f), Vec3(0, 0.1f, -10.5f), 0);
  std::vector<Vec3> notes;
  for (int i = 0; i < 12; ++i) {
    float a = 6.2831853f * static_cast<float>(i) / 12;
    notes.push_back(Vec3(14 * std::cos(a), 0, 14 * std::sin(a)));
  }
  WayPoints(frame, notes);
  matchhud::SetGoal("Catch critters and carry them to the cage!");
  matchhud::AddHelpPage(
      "Catch", matchhud::kPawGlyph,
      "Run into a critter to grab it, then carry it into the cage: each one scores a point.");
  matchhud::SetEarlyEndReason("All critters caught!");
  ResultStage(frame, Vec3(60, 0, 0), kCritterPalette);
}

}  // namespace
WR_REGISTER_SCENE(1, "MAP_01", BuildMap01);
}  // namespace wr
