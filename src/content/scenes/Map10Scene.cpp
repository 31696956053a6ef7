// MAP_10, the candy blaster arena: a ring of floor tiles round a hole, everyone armed with a
// gumball gun that fires every 10 s. A hit throws the victim across the floor; the floor
// itself melts away tile by tile from the outside in. The last one standing wins.
#include <algorithm>
#include <cmath>

#include "content/scenes/MapKit.h"
#include "content/sounds/SoundLibrary.h"
#include "content/ui/MatchHud.h"
#include "maps/MapManager_10.h"
#include "maps/NavCutManager.h"
#include "match/GameManager.h"
#include "match/NoteListOnMap.h"
#include "platform/audio/Audio.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavCut.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace map10_scene {

using namespace mapkit;

const Palette kCandyArena{
    ColorHex(0xB8F5D0),  // mint tiles
    ColorHex(0xFFD1E6),  // strawberry-milk tiles
    ColorHex(0x9ED8FF),  // blueberry edge ring
    ColorHex(0xFF6FB5),  // bubblegum cover blocks and lollipop
    ColorHex(0x2B1B4A),  // grape void
};

constexpr int kSide = 6;
constexpr float kTile = 3.6f;
constexpr float kThickness = 1;
constexpr float kOverlap = 0.02f;  // neighbours overlap a hair, so no probe slips down a joint
constexpr float kSeam = 0.12f;
constexpr float kEdgeMargin = 0.8f;

struct Slot {
  int i, j;
};

bool IsCorner(Slot s) { return (s.i == 0 || s.i == kSide - 1) && (s.j == 0 || s.j == kSide - 1); }
bool IsHole(Slot s) { return s.i >= 2 && s.i <= 3 && s.j >= 2 && s.j <= 3; }
bool IsOuter(Slot s) { return s.i == 0 || s.j == 0 || s.i == kSide - 1 || s.j == kSide - 1; }
Vec3 Middle(Slot s) {
  const float origin = -(kSide - 1) * kTile / 2;
  return {origin + s.i * kTile, 0, origin + s.j * kTile};
}

// The tiles of one ring in the order they melt: round the ring by angle, then taken so each
// next tile lies across the arena from the last, and the floor shrinks evenly.
std::vector<Slot> MeltOrder(bool outer) {
  std::vector<Slot> ring;
  for (int i = 0; i < kSide; ++i)
    for (int j = 0; j < kSide; ++j)
      if (Slot s{i, j}; !IsCorner(s) && !IsHole(s) && IsOuter(s) == outer) ring.push_back(s);
  auto angle = [](Slot s) { return std::atan2(Middle(s).z, Middle(s).x); };
  std::sort(ring.begin(), ring.end(), [&](Slot a, Slot b) { return angle(a) < angle(b); });
  std::vector<Slot> order;
  const std::size_t half = ring.size() / 2;
  for (std::size_t k = 0; k < half; ++k) {
    order.push_back(ring[k]);
    order.push_back(ring[k + half]);
  }
  return order;
}

std::vector<Slot> AllMeltOrder() {
  std::vector<Slot> order = MeltOrder(true);
  for (Slot s : MeltOrder(false)) order.push_back(s);
  return order;
}

// One floor tile (top at height 0) with its way point on top and its navigation cut beside it,
// inactive until the tile melts.
GameObject* Platform(MapFrame& frame, Transform& floor, Transform& holes, Slot s,
                     const std::shared_ptr<Material>& look) {
  const Vec3 middle = Middle(s);
  GameObject* tile = Point(floor, "Flatform", middle - Vec3(0, kThickness / 2, 0));
  tile->AddComponent<BoxCollider>(Vec3(kTile + kOverlap, kThickness, kTile + kOverlap));
  const Vec3 drawn(kTile - kSeam, kThickness, kTile - kSeam);
  Look(*tile, MeshLibrary::RoundedBox(drawn, 0.18f), look, vec3::zero, vec3::one);
  auto* notes = frame.map->gameObject().GetComponent<NoteListOnMap>();
  notes->notes.emplace_back(Point(tile->transform(), "Note", middle + Vec3(0.6f, 0, 0.6f)));
  GameObject* hole = Point(holes, "Hole", middle);
  hole->AddComponent<NavCut>(Vec3(kTile, 2, kTile));
  hole->SetActive(false);
  frame.map->gameObject().GetComponent<NavCutManager>()->navmeshCutList.emplace_back(hole);
  return tile;
}

// Gumdrop blocks to duck behind: a shot that meets one stops there. They sit on inner tiles
// and melt away with them.
void Cover(Transform& tile, Vec3 middle, const std::shared_ptr<Material>& look) {
  GameObject* block = Tile(tile, middle + Vec3(0, 0.6f, 0), Vec3(1.2f, 1.2f, 1.2f), look);
  block->SetName("Cover");
}

void BuildArena(MapFrame& frame) {
  auto* manager = frame.gameManager->gameObject().AddComponent<MapManager_10>();
  manager->navCutManager = frame.map->gameObject().AddComponent<NavCutManager>();
  manager->warningMaterial = Material::Make(kHazard, Pattern::Stripes, kHazardStripe, 2.5f);
  auto* crack = frame.gameManager->gameObject().AddComponent<AudioSource>();
  crack->clip = SoundLibrary::Get("fall");
  crack->SetVolume(0.6f);
  manager->removeSound = crack;

  GameObject* floor = Group("Floor", *frame.map);
  GameObject* holes = Group("Holes", *frame.map);
  const auto a = Material::Make(kCandyArena.path), b = Material::Make(kCandyArena.pathAlt),
             rim = Material::Make(kCandyArena.rim), gum = Material::Make(kCandyArena.accent);
  for (Slot s : AllMeltOrder()) {
    const auto& look = IsOuter(s) ? rim : (s.i + s.j) % 2 ? b : a;
    GameObject* tile = Platform(frame, floor->transform(), holes->transform(), s, look);
    manager->flatformList.emplace_back(tile);
    const bool coverSlot = !IsOuter(s) && (s.i == 1 || s.i == kSide - 2) && (s.j == 1 || s.j == kSide - 2);
    if (coverSlot) Cover(tile->transform(), Middle(s), gum);
  }
}

// A giant lollipop rising out of the hole in the middle: the arena's landmark.
void BuildLollipop(Transform& map) {
  GameObject* pop = Point(map, "Lollipop", Vec3(0, 0, 0));
  Look(*pop, MeshLibrary::Cylinder(), Material::Make(ColorHex(0xFFFFFF)), Vec3(0, -7, 0),
       Vec3(0.4f, 14, 0.4f));
  Look(*pop, MeshLibrary::Sphere(),
       Material::Make(kCandyArena.accent, Pattern::Stripes, ColorHex(0xFFF3A0), 2.f), Vec3(0, 0.9f, 0),
       Vec3(2.2f, 2.2f, 0.8f));
}

// Two seats on every tile, one round the arena before the second, so the first fifteen
// start spread all over the floor.
std::vector<Vec3> Seats() {
  std::vector<Vec3> seats;
  for (float side : {-1.f, 1.f})
    for (Slot s : AllMeltOrder()) seats.push_back(Middle(s) + Vec3(side * 0.9f, 0.1f, -side * 0.9f));
  seats.resize(50);
  return seats;
}

void BuildMap10() {
  MapFrame frame = Frame(MapID::MAP_10, 10, 200, kCandyArena);
  // Paths keep well in from every edge: a bot swinging round the hole's corner stays on the floor.
  frame.map->gameObject().GetComponent<NavMeshSurface>()->settings.agentRadius = kEdgeMargin;
  BuildArena(frame);
  BuildLollipop(*frame.map);
  Spawns(frame, Seats(), Middle({2, 0}) + Vec3(0, 0.1f, 0), 0);
  matchhud::AddHelpPage(
      "Gun", matchhud::kGunGlyph,
      "Your candy blaster fires every 10 s: press F or the crosshair button to knock a rival "
      "off the floor!");
  matchhud::AddHelpPage("Melt", matchhud::kGunGlyph,
                        "Tiles flash orange before they melt away. Keep off them!");
  ResultStage(frame, Vec3(80, 0, 0), kCandyArena);
  Instantiate("EliminatedShow", Vec3(-120, 0, 0), kIdentityRotation, frame.map);
}

}  // namespace map10_scene

WR_REGISTER_SCENE(10, "MAP_10", map10_scene::BuildMap10);
}  // namespace wr
