// MAP_09, Hex Drop: four floors of hexagon tiles stacked over the void. A tile lights up
// under the first foot that touches it and bursts five seconds later, so the floors are eaten
// away under everyone who dawdles. Pistons strike in from the top floor's rim and sweepers
// turn on the middle floors; whoever falls through the last floor is out.
#include <cmath>

#include "content/scenes/MapKit.h"
#include "content/ui/MatchHud.h"
#include "maps/HexagonController.h"
#include "maps/NavCutManager.h"
#include "maps/RandomActiveAniamtor.h"
#include "match/GameManager.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavCut.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace wr {
namespace map09_scene {

using namespace mapkit;

const Palette kHexPalette{
    ColorHex(0xFFE66D),  // lemon top floor
    ColorHex(0x7CF0C8),  // mint middle floor
    ColorHex(0xC9A7FF),  // lilac rims and props
    ColorHex(0xFF5CA8),  // bubblegum accents
    ColorHex(0x2B1B4F),  // deep plum void
};
const Vec4 kBottomFloor = ColorHex(0x8FD3FF);  // sky-blue bottom floor
const Vec4 kHexSky = ColorHex(0xFF9ED2);

constexpr float kHexRadius = 1.5f;  // centre to corner
constexpr float kHexHeight = 0.6f;
constexpr float kHexSeam = 0.92f;  // drawn size of a tile, so the grid reads
constexpr int kRings = 5;          // rings of tiles round the middle one: 91 tiles a floor
constexpr float kFloorGap = 8;     // between floors: the follow camera fits in between
constexpr int kFloors = 4;
constexpr float kFallDepth = kFloorGap * kFloors;
const float kAcrossFlats = std::sqrt(3.f) * kHexRadius;

float FloorTop(int floor) { return -kFloorGap * static_cast<float>(floor); }

// The tile's collider: a hexagon prism a hair larger than the tile, so neighbours overlap
// and a ground probe along a joint still finds floor. Corners point along x. Convex: it
// collides as one hull, not twenty triangles.
MeshCollider* HexCollider(GameObject& tile) {
  constexpr float kOverlap = 1.01f;
  std::vector<Vec3> v;
  for (float y : {kHexHeight / 2, -kHexHeight / 2})
    for (int k = 0; k < 6; ++k) {
      const float a = 1.0471976f * static_cast<float>(k);
      v.push_back(Vec3(std::cos(a), 0, std::sin(a)) * (kHexRadius * kOverlap) + Vec3(0, y, 0));
    }
  std::vector<unsigned> idx;
  for (unsigned k = 1; k + 1 < 6; ++k) {
    idx.insert(idx.end(), {0u, k + 1, k});            // top, facing up
    idx.insert(idx.end(), {6u, 6u + k, 6u + k + 1});  // bottom, facing down
  }
  for (unsigned k = 0; k < 6; ++k) {
    const unsigned n = (k + 1) % 6;
    idx.insert(idx.end(), {k, n, 6 + n, k, 6 + n, 6 + k});
  }
  return tile.AddComponent<MeshCollider>(std::move(v), std::move(idx), true);
}

// The shower of warning-coloured shards a tile bursts into.
ParticleSystem* Shards(GameObject& at) {
  auto* fx = at.AddComponent<ParticleSystem>();
  fx->playOnStart = false;
  fx->radius = kHexRadius * 0.6f;
  fx->spreadDegrees = 70;
  fx->lifetime = {0.4f, 0.8f};
  fx->speed = {2, 5};
  fx->size = {0.2f, 0.4f};
  fx->palette = {kHazard, kHazardStripe};
  fx->shape = ParticleShape::Square;
  fx->spinSpeed = 8;
  return fx;
}

// One tile with its normal and lit looks, and its place's navmesh cut, kept beside the tile
// (inactive) since the tile itself goes.
void HexTile(Transform& floor, NavCutManager& cuts, Vec3 top, const std::shared_ptr<Material>& look,
             const std::shared_ptr<Material>& lit) {
  GameObject* tile = Point(floor, "Hexagon", top - Vec3(0, kHexHeight / 2, 0));
  tile->SetTag(tags::kGround);
  HexCollider(*tile);
  auto* hexagon = tile->AddComponent<HexagonController>();
  const Vec3 drawn(2 * kHexRadius * kHexSeam, kHexHeight, 2 * kHexRadius * kHexSeam);
  hexagon->hexagon = &Look(*tile, MeshLibrary::HexPrism(), look, vec3::zero, drawn)->gameObject();
  GameObject& glow = Look(*tile, MeshLibrary::HexPrism(), lit, vec3::zero, drawn)->gameObject();
  glow.SetActive(false);
  hexagon->higObject = &glow;
  GameObject* hole = Point(cuts.transform(), "Hole", top);
  hole->AddComponent<NavCut>(Vec3(kAcrossFlats, 1, kAcrossFlats));
  hole->SetActive(false);
  hexagon->navOrder = static_cast<int>(cuts.navmeshCutList.size());
  cuts.navmeshCutList.emplace_back(hole);
  hexagon->burstFx = Shards(*hole);
}

// Tiles in axial coordinates (q, r) within `kRings` of the middle, corners along x.
std::vector<Vec3> HexCentres(float top) {
  std::vector<Vec3> centres;
  for (int q = -kRings; q <= kRings; ++q)
    for (int r = -kRings; r <= kRings; ++r) {
      if (std::abs(q + r) > kRings) continue;
      const float x = 1.5f * kHexRadius * static_cast<float>(q);
      const float z = kAcrossFlats * (static_cast<float>(r) + static_cast<float>(q) / 2);
      centres.push_back(Vec3(x, top, z));
    }
  return centres;
}

void BuildFloors(MapFrame& frame) {
  GameObject* holes = Group("Holes", *frame.map);
  auto* cuts = holes->AddComponent<NavCutManager>();
  auto lit = Material::Make(kHazard, Pattern::Dots, kHazardStripe, 1.5f);
  lit->emission = Vec3(0.45f, 0.15f, 0.02f);
  const Vec4 colours[kFloors] = {kHexPalette.path, kHexPalette.pathAlt, kHexPalette.rim, kBottomFloor};
  for (int f = 0; f < kFloors; ++f) {
    GameObject* floor = Group("Floor_" + std::to_string(f), *frame.map);
    auto look = Material::Make(colours[f], Pattern::Dots, ColorHex(0xFFFFFF), 1.2f);
    for (Vec3 centre : HexCentres(FloorTop(f))) HexTile(floor->transform(), *cuts, centre, look, lit);
  }
}

// Pistons on posts round the top floor strike in over its outer ring, each starting at its own
// moment; sweepers turn over the middle floors, where nobody stands at the start. The bottom
// floor is left to the tiles alone, so the last ones standing are decided by their feet.
void BuildObstacles(Transform& map) {
  const float reach = kRings * kAcrossFlats + 2.2f;
  const auto post = Material::Make(kHexPalette.rim);
  for (int k = 0; k < 6; ++k) {
    const float angle = 0.5235988f + 1.0471976f * static_cast<float>(k);
    const Vec3 at(reach * std::cos(angle), FloorTop(0) + 0.7f, reach * std::sin(angle));
    const Quat facing = LookRotation(Vec3(-std::cos(angle), 0, -std::sin(angle)));
    GameObject* piston = Instantiate("Piston", at, facing, &map);
    piston->AddComponent<RandomActiveAniamtor>();
    GameObject* stand = Point(map, "PistonPost", at - Vec3(0, 0.7f, 0));
    Look(*stand, MeshLibrary::Cylinder(), post, Vec3(0, -3, 0), Vec3(1, 6, 1));
  }
  for (int f = 1; f + 1 < kFloors; ++f)
    Instantiate("Sweeper", Vec3(0, FloorTop(f) + 0.5f, 0), kIdentityRotation, &map);
}

// Big candy rings drifting round the arena: scenery only, out of reach.
void BuildScenery(Transform& map) {
  const Vec4 candy[3] = {kHexPalette.accent, kHexPalette.rim, kHexPalette.pathAlt};
  for (int k = 0; k < 6; ++k) {
    const float angle = 1.0471976f * static_cast<float>(k);
    GameObject* ring = Point(map, "Ring", Vec3(30 * std::cos(angle), -6 + 4 * (k % 3), 30 * std::sin(angle)));
    ring->transform().SetRotation(Euler(70, angle * 57.3f, 0));
    Look(*ring, MeshLibrary::Torus(4, 0.8f),
         Material::Make(candy[k % 3], Pattern::Stripes, ColorHex(0xFFFFFF), 1), vec3::zero, vec3::one);
  }
}

// Bots take the ring of seats round the middle first, then the inner and outer rings (the
// PvP run brings fifty); the player starts in the middle.
std::vector<Vec3> Seats() {
  std::vector<Vec3> seats;
  const struct {
    float radius;
    int count;
  } rings[] = {{5.5f, 14}, {3, 8}, {8, 28}};
  for (auto ring : rings)
    for (int i = 0; i < ring.count; ++i) {
      const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f) / static_cast<float>(ring.count);
      seats.push_back(Vec3(ring.radius * std::cos(angle), FloorTop(0) + 0.1f, ring.radius * std::sin(angle)));
    }
  return seats;
}

void BuildMap09() {
  MapFrame frame = Frame(MapID::MAP_09, kFallDepth, 300, kHexPalette);
  if (GameObject* eye = GameObject::Find("/Main Camera")) eye->GetComponent<Camera>()->skyTop = kHexSky;
  BuildFloors(frame);
  BuildObstacles(*frame.map);
  BuildScenery(*frame.map);
  Spawns(frame, Seats(), Vec3(0, FloorTop(0) + 0.1f, 0), 0);
  std::vector<Vec3> notes;
  for (int f = 0; f < kFloors; ++f)
    for (int k = 0; k < 6; ++k) {
      const float angle = 1.0471976f * static_cast<float>(k);
      notes.push_back(Vec3(6 * std::cos(angle), FloorTop(f), 6 * std::sin(angle)));
    }
  WayPoints(frame, notes);
  frame.gameManager->itemPosList = notes;
  matchhud::AddHelpPage("Hexagons", matchhud::kHexGlyph,
                        "Tiles burst 5 s after you step on them: keep moving! Fall through all four floors "
                        "and you are out.");
  matchhud::AddHelpPage("Machines", matchhud::kPistonGlyph,
                        "Pistons strike from the rim, bars sweep the lower floors. Jump them (SPACE), punch "
                        "rivals (E)!");
  ResultStage(frame, Vec3(80, 0, 0), kHexPalette);
  Instantiate("EliminatedShow", Vec3(-120, 0, 0), kIdentityRotation, frame.map);
}

// Registered from inside this file's namespace, so the registration's name is its own.
WR_REGISTER_SCENE(9, "MAP_09", BuildMap09);

}  // namespace map09_scene
}  // namespace wr
