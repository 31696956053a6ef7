// MAP_04, the gem mine: a sandstone mesa over the void, split by a pit with a bridge on each
// side. Dig five gems at the glowing crystal mine, carry them back across to the deposit for a
// point, and keep clear of the rumbling rocks on the east ledge. Best score after 90 s.
#include <cmath>

#include "content/scenes/MapKit.h"
#include "content/ui/MatchHud.h"
#include "maps/MineHomeManager.h"
#include "match/GameManager.h"
#include "platform/core/Scenes.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace wr {
namespace map04_scene {

using namespace mapkit;

const Palette kMinePalette{
    ColorHex(0xFFE2B0),  // sandstone
    ColorHex(0xFFC98A),  // amber flags
    ColorHex(0xE8915A),  // terracotta rims and deposit
    ColorHex(0xB388FF),  // amethyst gems
    ColorHex(0x2B1840),  // deep plum void
};
const Vec4 kGemColor = ColorHex(0xB388FF);

constexpr float kHalfWidth = 15;     // the mesa runs x -15..15
constexpr float kHalfLength = 22;    // and z -22..22
constexpr float kPitHalfWidth = 6;   // the pit in the middle: x -6..6,
constexpr float kPitHalfLength = 4;  // z -4..4
constexpr float kJoint = 0.1f;       // neighbouring slabs overlap, so no probe falls between

const Vec3 kDanger(18, 0, 2);  // the rumbling rocks on the east ledge
const Vec3 kHome(0, 0, -19);
const Vec3 kMine(0, 0, 14);
constexpr float kDigRing = 2.1f;
constexpr int kDigSpots = 8;

void Slab(Transform& map, float x0, float x1, float z0, float z1) {
  Floor(map, Vec3((x0 + x1) / 2, -0.5f, (z0 + z1) / 2), Vec3(x1 - x0, 1, z1 - z0), Vec2(4, 4),
        kMinePalette.path, kMinePalette.pathAlt);
}

// The mesa: a south half with the deposit, a north half with the mine, a bridge either side
// of the pit between them, and a ledge jutting out east and west.
void BuildMesa(Transform& map) {
  Slab(map, -kHalfWidth, kHalfWidth, -kHalfLength, -kPitHalfLength);
  Slab(map, -kHalfWidth, kHalfWidth, kPitHalfLength, kHalfLength);
  for (float side : {-1.f, 1.f}) {
    const float inner = side * kPitHalfWidth, outer = side * kHalfWidth;
    Slab(map, std::min(inner, outer), std::max(inner, outer), -kPitHalfLength - kJoint,
         kPitHalfLength + kJoint);
    const float ledge = side * (kHalfWidth + 6);
    Slab(map, std::min(outer, ledge) - kJoint, std::max(outer, ledge) + kJoint, -3, 7);
  }
  // Warning stripes round the pit's rim.
  const auto lip = Material::Make(kHazard, Pattern::Checks, kHazardStripe, 2);
  for (float side : {-1.f, 1.f}) {
    GameObject* g = Point(map, "PitLip", Vec3(0, 0.01f, side * (kPitHalfLength + 0.3f)));
    Look(*g, MeshLibrary::Box(), lip, vec3::zero, Vec3(2 * kPitHalfWidth, 0.02f, 0.6f))->castShadows = false;
  }
}

// A crystal cluster: glowing amethyst prisms leaning out of a dark rock.
void Crystal(Transform& parent, Vec3 at, float height, float lean, float turn) {
  auto gem = Material::Make(kGemColor);
  gem->emission = Vec3(0.25f, 0.12f, 0.45f);
  GameObject* g = Point(parent, "Crystal", at);
  g->transform().SetRotation(Euler(lean, turn, 0));
  Look(*g, MeshLibrary::HexPrism(), gem, Vec3(0, height / 2, 0), Vec3(0.5f, height, 0.5f));
  Look(*g, MeshLibrary::Cone(), gem, Vec3(0, height + 0.2f, 0), Vec3(0.5f, 0.4f, 0.5f));
}

void BuildMine(Transform& map) {
  GameObject* rock = Tile(map, kMine + Vec3(0, 0.8f, 0), Vec3(1.6f, 1.6f, 1.6f), ColorHex(0x5B4A6B));
  rock->SetName("Mine");
  Crystal(rock->transform(), kMine + Vec3(0, 0.8f, 0), 1.6f, 0, 0);
  for (int i = 0; i < 5; ++i) {
    const float turn = 72.f * static_cast<float>(i);
    Crystal(rock->transform(), kMine + Euler(0, turn, 0) * Vec3(0, 0.6f, 0.5f), 1.f, 25, turn);
  }
}

// The deposit: a terracotta dais behind the delivery zone where the delivered gems pile up.
void BuildHome(Transform& map) {
  Tile(map, kHome + Vec3(0, 0.15f, -2.2f), Vec3(6, 0.3f, 1.6f), kMinePalette.rim);
  GameObject* zone = Zone(map, "Deposit", "Untagged", kHome + Vec3(0, 1, 0), Vec3(4, 2, 3));
  auto* home = zone->AddComponent<MineHomeManager>();
  auto gem = Material::Make(kGemColor);
  gem->emission = Vec3(0.2f, 0.1f, 0.35f);
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 8 - 2 * row; ++i) {
      const Vec3 at = kHome + Vec3(-2.1f + 0.6f * static_cast<float>(i + row), 0.5f + 0.35f * row, -2.2f);
      GameObject* figure = Point(map, "DeliveredGem", at);
      Look(*figure, MeshLibrary::HexPrism(), gem, vec3::zero, Vec3(0.45f, 0.35f, 0.45f));
      figure->SetActive(false);
      home->gems.emplace_back(figure);
    }
  }
  auto* sparkle = zone->AddComponent<ParticleSystem>();
  sparkle->radius = 1.2f;
  sparkle->speed = {2, 4};
  sparkle->size = {0.12f, 0.25f};
  sparkle->palette = {kGemColor, ColorHex(0xFFFFFF), ColorHex(0xFFD23F)};
  sparkle->gravityScale = 0.4f;
  // A banner over the deposit so home reads from the far side of the pit.
  for (float x : {-3.2f, 3.2f})
    Tile(map, kHome + Vec3(x, 1.5f, -2.2f), Vec3(0.4f, 3, 0.4f), kMinePalette.rim);
  Tile(map, kHome + Vec3(0, 3.2f, -2.2f), Vec3(7, 0.6f, 0.4f),
       Material::Make(kGemColor, Pattern::Stripes, ColorHex(0xFFFFFF), 1.5f));
}

// The rumbling rocks: a ring of warning posts on the east ledge that knock over whoever
// wanders in; bots keep their distance.
void BuildDanger(Transform& map) {
  GameObject* plate = Point(map, "Rumble", kDanger + Vec3(0, 0.01f, 0));
  Look(*plate, MeshLibrary::Cylinder(), Material::Make(kHazard, Pattern::Stripes, kHazardStripe, 3),
       vec3::zero, Vec3(5, 0.02f, 5))
      ->castShadows = false;
  for (int i = 0; i < 5; ++i)
    Bumper(map, kDanger + Euler(0, 72.f * static_cast<float>(i), 0) * Vec3(0, 0, 1.6f), 0.45f, 1.4f);
}

// A posts on each bridge, to dodge with a full load.
void BuildPosts(Transform& map) {
  for (Vec3 p : {Vec3(-10.5f, 0, 0), Vec3(10.5f, 0, -1.5f), Vec3(-4, 0, 9), Vec3(4, 0, -9)})
    Bumper(map, p, 0.5f, 1.5f);
}

// The west ledge's crystal garden: scenery, and where bots run from the rumbling rocks.
void BuildGarden(Transform& map) {
  for (Vec3 p : {Vec3(-20, 0, 5.5f), Vec3(-20.2f, 0, -1.5f), Vec3(-19.4f, 0, 2)})
    Crystal(map, p, 1.2f, 15, p.z * 40);
}

// The item points the mining bots read: 0 danger, 1 deposit, 2 mine, 3 to 11 spare lookout
// points (the mesa's corners and bridge ends), 12 to 19 the digging spots round the mine.
std::vector<Vec3> ItemPoints() {
  std::vector<Vec3> points{kDanger, kHome, kMine};
  for (Vec3 p : {Vec3(-12, 0, -19), Vec3(12, 0, -19), Vec3(-12, 0, 19), Vec3(12, 0, 19), Vec3(-10, 0, -6),
                 Vec3(10, 0, -6), Vec3(-10, 0, 6), Vec3(10, 0, 6), Vec3(-18, 0, 2)})
    points.push_back(p);
  for (int i = 0; i < kDigSpots; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kDigSpots;
    points.push_back(kMine + Vec3(kDigRing * std::sin(angle), 0, -kDigRing * std::cos(angle)));
  }
  return points;
}

std::vector<Vec3> MesaNotes() {
  std::vector<Vec3> notes;
  for (Vec3 p : Grid(vec3::zero, 4, 6, 8)) {
    const bool inPit = std::abs(p.x) < kPitHalfWidth + 1 && std::abs(p.z) < kPitHalfLength + 1;
    if (!inPit) notes.push_back(p);
  }
  return notes;
}

void BuildMap04() {
  MapFrame frame = Frame(MapID::MAP_04, 10, 300, kMinePalette);
  BuildMesa(*frame.map);
  BuildMine(*frame.map);
  BuildHome(*frame.map);
  BuildDanger(*frame.map);
  BuildPosts(*frame.map);
  BuildGarden(*frame.map);
  frame.gameManager->itemPosList = ItemPoints();
  Spawns(frame, Grid(Vec3(0, 0.1f, -13), 10, 5, 1.4f), Vec3(0, 0.1f, -8.5f), 0);
  WayPoints(frame, MesaNotes());
  matchhud::AddHelpPage("Mine", 0xf0e3,
                        "Swing at the glowing mine (F) to dig gems. With five, run them home for a point!");
  ResultStage(frame, Vec3(70, 0, 0), kMinePalette);
}

}  // namespace map04_scene
WR_REGISTER_SCENE(4, "MAP_04", map04_scene::BuildMap04);
}  // namespace wr
