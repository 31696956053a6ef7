// MAP_07, Rust Rumble: a junkyard deck of steel plates over the void. Striped plates sink
// away and come back on their own rhythm (the inner ring after a while, the outer ring
// later), pistons strike in from the edges, a sweeper turns on the one plate that never
// sinks, and bounce pads fling beans across. Whoever falls is out; the last one standing wins.
#include <cmath>

#include "content/scenes/MapKit.h"
#include "content/ui/MatchHud.h"
#include "maps/MoveUpDown.h"
#include "maps/RandomActiveAniamtor.h"
#include "maps/SetOffsetAnimation.h"
#include "maps/SinkingFloorSchedule.h"
#include "match/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavCut.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace map07_scene {

using namespace mapkit;

const Palette kRustPalette{
    ColorHex(0xF6DDB6),  // sandy steel plates
    ColorHex(0xA8E0D8),  // pale teal plates
    ColorHex(0xD9874A),  // copper rims and posts
    ColorHex(0x3FB8AF),  // teal machines
    ColorHex(0x22303A),  // dark slate void
};
const Vec4 kRustSky = ColorHex(0xFFC59E);

constexpr int kGrid = 5;  // plates a side
constexpr float kPlate = 5;
constexpr float kThickness = 1;
constexpr float kOverlap = 0.02f;  // neighbouring plates overlap a hair: no joint to slip through
constexpr float kFallDepth = 12;
constexpr float kInnerRingStart = 15;  // round seconds before the inner ring starts sinking
constexpr float kOuterRingStart = 40;  // ... and the outer ring, where everyone starts
constexpr float kHalfDeck = kGrid * kPlate / 2;

Vec3 PlateCentre(int i, int j) {
  const float origin = -(kGrid - 1) * kPlate / 2;
  return Vec3(origin + kPlate * static_cast<float>(i), 0, origin + kPlate * static_cast<float>(j));
}
// 0 for the middle plate, 1 for the ring round it, 2 for the outer ring.
int Ring(int i, int j) { return std::max(std::abs(i - kGrid / 2), std::abs(j - kGrid / 2)); }

// A plate that sinks out of the deck: its mount sits so far under the deck that the plate's
// raised height puts its top level with the deck. A warning-striped rim round its top says it
// sinks; its cut-out stays beside the deck.
MoveUpDown* SinkingPlate(Transform& deck, Transform& holes, Vec3 top, const std::shared_ptr<Material>& look,
                         const std::shared_ptr<Material>& warning) {
  GameObject* mount = Point(deck, "PlateMount", top - Vec3(0, MoveUpDown::kRaisedHeight + kThickness / 2, 0));
  GameObject* plate = Point(mount->transform(), "Plate", top - Vec3(0, kThickness / 2, 0));
  plate->AddComponent<BoxCollider>(Vec3(kPlate + kOverlap, kThickness, kPlate + kOverlap));
  GameObject* drawn = Group("Looks", plate->transform());
  const Vec3 rim(kPlate, kThickness, kPlate), face(kPlate - 0.7f, kThickness + 0.04f, kPlate - 0.7f);
  Look(*drawn, MeshLibrary::RoundedBox(rim, 0.12f), warning, vec3::zero, vec3::one);
  Look(*drawn, MeshLibrary::RoundedBox(face, 0.12f), look, vec3::zero, vec3::one);
  auto* sinking = plate->AddComponent<MoveUpDown>();
  sinking->look = drawn;
  GameObject* hole = Point(holes, "Hole", top);
  hole->AddComponent<NavCut>(Vec3(kPlate, 1, kPlate));
  hole->SetActive(false);
  sinking->navCut = hole;
  return sinking;
}

// The deck: the middle plate stands for good under the sweeper; the rings sink in waves.
void BuildDeck(MapFrame& frame) {
  GameObject* deck = Group("Deck", *frame.map);
  GameObject* holes = Group("Holes", *frame.map);
  auto* schedule = deck->AddComponent<SinkingFloorSchedule>();
  schedule->waves = {{kInnerRingStart, {}}, {kOuterRingStart, {}}};
  const auto sandy = Material::Make(kRustPalette.path), teal = Material::Make(kRustPalette.pathAlt);
  const auto warning = Material::Make(kHazard, Pattern::Stripes, kHazardStripe, 1.5f);
  for (int i = 0; i < kGrid; ++i)
    for (int j = 0; j < kGrid; ++j) {
      const int ring = Ring(i, j);
      if (ring == 0) {
        Tile(deck->transform(), PlateCentre(i, j) - Vec3(0, kThickness / 2, 0),
             Vec3(kPlate + kOverlap, kThickness, kPlate + kOverlap), kRustPalette.rim);
        continue;
      }
      MoveUpDown* plate = SinkingPlate(deck->transform(), holes->transform(), PlateCentre(i, j),
                                       (i + j) % 2 ? teal : sandy, warning);
      schedule->waves[static_cast<std::size_t>(ring - 1)].plates.emplace_back(plate);
      // Bounce pads ride the corner plates, and sink with them.
      if (std::abs(i - kGrid / 2) == 2 && std::abs(j - kGrid / 2) == 2)
        Instantiate("Trampoline", PlateCentre(i, j), kIdentityRotation, &plate->transform());
    }
}

// Three pistons a side strike in over the outer ring. The north and south banks strike as a
// wave, part-way through one another's stroke; the east and west ones each start at their own
// moment.
void BuildPistons(Transform& map) {
  const auto post = Material::Make(kRustPalette.rim);
  const float reach = kHalfDeck + 0.4f;
  const Vec3 sides[4] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}};
  for (int s = 0; s < 4; ++s) {
    const Vec3 out = sides[s];
    const Vec3 along(out.z, 0, -out.x);
    for (int k = -1; k <= 1; ++k) {
      const Vec3 at = out * reach + along * (kPlate * static_cast<float>(k)) + Vec3(0, 0.7f, 0);
      GameObject* piston = Instantiate("Piston", at, LookRotation(-out), &map);
      if (s < 2) {
        auto* wave = piston->AddComponent<SetOffsetAnimation>();
        wave->titleAnim = "Strike";
        wave->offsetAnim = static_cast<float>(k + 1) / 3;
      } else {
        piston->AddComponent<RandomActiveAniamtor>();
      }
      GameObject* stand = Point(map, "PistonPost", at + out * 0.6f - Vec3(0, 0.7f, 0));
      Look(*stand, MeshLibrary::Cylinder(), post, Vec3(0, -4, 0), Vec3(1.2f, 8, 1.2f));
    }
  }
}

// Rusty gears and smoke stacks round the junkyard: scenery only, out of reach.
void BuildScenery(Transform& map) {
  const auto copper = Material::Make(kRustPalette.rim, Pattern::Stripes, ColorHex(0xF6DDB6), 1);
  const auto teal = Material::Make(kRustPalette.accent);
  for (int k = 0; k < 6; ++k) {
    const float angle = 1.0471976f * static_cast<float>(k) + 0.3f;
    const Vec3 at(34 * std::cos(angle), -4 + 3 * static_cast<float>(k % 2), 34 * std::sin(angle));
    GameObject* gear = Point(map, "Gear", at);
    gear->transform().SetRotation(Euler(90, angle * 57.3f, 0));
    Look(*gear, MeshLibrary::Torus(4, 1.2f), copper, vec3::zero, vec3::one);
    Look(*gear, MeshLibrary::Cylinder(), teal, vec3::zero, Vec3(3, 1.4f, 3));
    GameObject* stack = Point(map, "Stack", at * 1.4f + Vec3(0, -10, 0));
    Look(*stack, MeshLibrary::Cylinder(), teal, Vec3(0, 8, 0), Vec3(3, 16, 3));
    Look(*stack, MeshLibrary::Torus(1.6f, 0.3f), copper, Vec3(0, 16, 0), vec3::one);
  }
}

// Seats on the outer ring, out of the sweeper's reach, beside the pistons' lanes and off the
// bounce pads: the bots of a round spread over every plate first (the PvP run brings fifty);
// the player starts on the south plate, just out of its piston's reach.
std::vector<Vec3> Seats() {
  std::vector<Vec3> plates;
  for (int i = 0; i < kGrid; ++i)
    for (int j = 0; j < kGrid; ++j)
      if (Ring(i, j) == 2) plates.push_back(PlateCentre(i, j));
  const Vec3 slots[4] = {{-1.8f, 0, -1.8f}, {1.8f, 0, 1.8f}, {1.8f, 0, -1.8f}, {-1.8f, 0, 1.8f}};
  std::vector<Vec3> seats;
  for (Vec3 slot : slots)
    for (Vec3 plate : plates) seats.push_back(plate + slot + Vec3(0, 0.1f, 0));
  return seats;
}

void BuildMap07() {
  MapFrame frame = Frame(MapID::MAP_07, kFallDepth, 300, kRustPalette);
  if (GameObject* eye = GameObject::Find("/Main Camera")) eye->GetComponent<Camera>()->skyTop = kRustSky;
  BuildDeck(frame);
  BuildPistons(*frame.map);
  Instantiate("Sweeper", Vec3(0, 0.5f, 0), kIdentityRotation, frame.map);
  BuildScenery(*frame.map);
  const Vec3 playerSeat = PlateCentre(kGrid / 2, 0) + Vec3(0, 0.1f, 2);
  Spawns(frame, Seats(), playerSeat, 0);
  // Points 0 and 1 are the middle plate; bots roam points 2 and up, one per plate.
  std::vector<Vec3> points{PlateCentre(kGrid / 2, kGrid / 2), PlateCentre(kGrid / 2, kGrid / 2)};
  for (int i = 0; i < kGrid; ++i)
    for (int j = 0; j < kGrid; ++j) points.push_back(PlateCentre(i, j));
  frame.gameManager->itemPosList = points;
  WayPoints(frame, std::vector<Vec3>(points.begin() + 2, points.end()));
  matchhud::AddHelpPage("Sinking plates", matchhud::kFallGlyph,
                        "Striped plates tremble, then sink and come back. Hop (SPACE) to solid steel!");
  matchhud::AddHelpPage("Machines", matchhud::kPistonGlyph,
                        "Pistons strike from the edges and the sweeper spins in the middle. Punch (E) rivals "
                        "into them!");
  ResultStage(frame, Vec3(80, 0, 0), kRustPalette);
  Instantiate("EliminatedShow", Vec3(-120, 0, 0), kIdentityRotation, frame.map);
}

// Registered from inside this file's namespace, so the registration's name is its own.
WR_REGISTER_SCENE(7, "MAP_07", BuildMap07);

}  // namespace map07_scene
}  // namespace wr
