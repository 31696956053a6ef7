// MAP_02, the bomb arena: a checkerboard of floor tiles over the void. Everyone carries a
// bomb; one goes off 5 s after it is dropped and blasts the tiles under it away. Whoever
// falls through is out; the last one standing wins.
#include <algorithm>
#include <cmath>

#include "content/scenes/MapKit.h"
#include "content/ui/MatchHud.h"
#include "maps/FlatformDestruct.h"
#include "maps/MapManager_2.h"
#include "match/GameManager.h"
#include "match/Tags.h"
#include "platform/core/Scenes.h"
#include "platform/nav/NavCut.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace {

using namespace mapkit;

const Palette kBombPalette{
    ColorHex(0xFFF1A8),  // butter tiles
    ColorHex(0xA8E6FF),  // sky-blue tiles
    ColorHex(0xFF9ECD),  // bubblegum edge ring
    ColorHex(0xFFB347),  // tangerine towers
    ColorHex(0x1E2A5A),  // deep navy void
};

constexpr int kTilesPerSide = 12;
constexpr float kBombTile = 2;  // a bomb at a tile's middle breaks that tile alone
constexpr float kThickness = 0.8f;
// Neighbouring colliders overlap a hair, so a ground probe down a joint still finds floor.
constexpr float kOverlap = 0.02f;
constexpr float kSeam = 0.1f;  // drawn gap between tiles, so the grid reads
constexpr float kPieceMass = 20;

// One breakable floor tile, its top at height 0, and the navmesh cut that opens under it
// when it breaks (kept beside the tile, since the tile itself goes).
FlatformDestruct* Piece(Transform& floor, Transform& holes, Vec3 middle,
                        const std::shared_ptr<Material>& look) {
  GameObject* g = Point(floor, "Flatform", middle - Vec3(0, kThickness / 2, 0));
  g->SetTag(tags::kGround);
  g->AddComponent<BoxCollider>(Vec3(kBombTile + kOverlap, kThickness, kBombTile + kOverlap));
  const Vec3 drawn(kBombTile - kSeam, kThickness, kBombTile - kSeam);
  Look(*g, MeshLibrary::RoundedBox(drawn, 0.14f), look, vec3::zero, vec3::one);
  auto* body = g->AddComponent<Rigidbody>();
  body->SetMass(kPieceMass);
  body->SetKinematic(true);
  body->SetEnabled(false);
  auto* piece = g->AddComponent<FlatformDestruct>();
  piece->flatform = body;
  GameObject* hole = Point(holes, "Hole", middle);
  hole->AddComponent<NavCut>(Vec3(kBombTile, 2, kBombTile));
  hole->SetActive(false);
  piece->namvCut = hole;
  return piece;
}

// How many rings in from the arena's edge the tile at column i, row j lies.
int Ring(int i, int j) { return std::min({i, j, kTilesPerSide - 1 - i, kTilesPerSide - 1 - j}); }

// The outermost ring is drawn in the rim colour, so the edge of the arena reads at a glance.
// The manager's list runs ring by ring from the edge inwards: the order the floor crumbles.
void BuildFloor(MapFrame& frame) {
  auto* manager = frame.gameManager->gameObject().AddComponent<MapManager_2>();
  GameObject* floor = Group("Floor", *frame.map);
  GameObject* holes = Group("Holes", *frame.map);
  const auto a = Material::Make(kBombPalette.path), b = Material::Make(kBombPalette.pathAlt),
             rim = Material::Make(kBombPalette.rim);
  const float origin = -(kTilesPerSide - 1) * kBombTile / 2;
  for (int ring = 0; ring < (kTilesPerSide + 1) / 2; ++ring) {
    for (int i = 0; i < kTilesPerSide; ++i) {
      for (int j = 0; j < kTilesPerSide; ++j) {
        if (Ring(i, j) != ring) continue;
        const auto& look = ring == 0 ? rim : (i + j) % 2 ? b : a;
        const Vec3 middle(origin + i * kBombTile, 0, origin + j * kBombTile);
        manager->flatformList.emplace_back(Piece(floor->transform(), holes->transform(), middle, look));
      }
    }
  }
}

// Candy towers rising out of the void around the arena: scenery only, out of reach.
void BuildTowers(Transform& map) {
  const auto stripes = Material::Make(kBombPalette.accent, Pattern::Stripes, ColorHex(0xFFFFFF), 1.5f);
  const auto top = Material::Make(kBombPalette.rim);
  const float at = kTilesPerSide * kBombTile / 2 + 4;
  for (Vec3 p : {Vec3(-at, 0, -at), Vec3(at, 0, -at), Vec3(-at, 0, at), Vec3(at, 0, at)}) {
    GameObject* tower = Point(map, "Tower", p);
    Look(*tower, MeshLibrary::Cylinder(), stripes, Vec3(0, -6, 0), Vec3(2.4f, 16, 2.4f));
    Look(*tower, MeshLibrary::Sphere(), top, Vec3(0, 2.6f, 0), Vec3(3.2f));
  }
}

// Everyone starts on one ring round the middle, the player at its seat nearest the camera,
// so the round opens as a scramble rather than a pile-up.
constexpr float kSpawnRadius = 7;
const Vec3 kPlayerSeat(0, 0.1f, -kSpawnRadius);

std::vector<Vec3> BotSeats() {
  constexpr int kBots = 14;
  std::vector<Vec3> seats;
  for (int i = 1; i <= kBots; ++i) {
    const float angle = -1.5707963f + 6.2831853f * static_cast<float>(i) / (kBots + 1);
    seats.push_back(Vec3(kSpawnRadius * std::cos(angle), 0.1f, kSpawnRadius * std::sin(angle)));
  }
  return seats;
}

void BuildMap02() {
  MapFrame frame = Frame(MapID::MAP_02, 10, 300, kBombPalette);
  BuildFloor(frame);
  BuildTowers(*frame.map);
  Spawns(frame, BotSeats(), kPlayerSeat, 0);
  std::vector<Vec3> notes;
  for (int i = 0; i < 8; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / 8;
    notes.push_back(Vec3(7 * std::cos(angle), 0, 7 * std::sin(angle)));
  }
  WayPoints(frame, notes);
  matchhud::SetGoal("Blast the floor under your rivals and be the last one standing!");
  matchhud::AddHelpPage("Bomb", matchhud::kBombGlyph,
                        "Tap the bomb button (F) to drop a bomb next to a rival. It goes off after 5 s and "
                        "blasts the floor away!");
  ResultStage(frame, Vec3(60, 0, 0), kBombPalette);
}

}  // namespace
WR_REGISTER_SCENE(2, "MAP_02", BuildMap02);
}  // namespace wr
