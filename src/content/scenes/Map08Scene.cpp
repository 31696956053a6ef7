// MAP_08, the crown chase: a royal courtyard floating in the sky, with a raised dais in the
// middle, golden posts that knock over whoever runs into them, and open edges. One bot starts
// with the crown; bump into its wearer to steal it. Whoever wears it when the 90 s run out wins.
#include <cmath>

#include "content/scenes/MapKit.h"
#include "content/ui/MatchHud.h"
#include "maps/CrownHoldScore.h"
#include "match/GameManager.h"
#include "platform/core/Scenes.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace map08_scene {

using namespace mapkit;

const Palette kCourtPalette{
    ColorHex(0xFFF4D6),  // cream flagstones
    ColorHex(0xDCCBFF),  // lilac flagstones
    ColorHex(0x7FA8FF),  // royal-blue dais and ramps
    ColorHex(0xFFC93C),  // gold towers
    ColorHex(0x24164A),  // deep violet void
};

constexpr float kHalf = 20;       // the courtyard is 40 x 40
constexpr float kDaisHalf = 4;    // the dais in the middle is 8 x 8
constexpr float kDaisTop = 0.8f;  // reached by four ramps
constexpr float kRampLength = 4;
constexpr float kTwoPi = 6.2831853f;

void BuildCourtyard(Transform& map) {
  Floor(map, Vec3(0, -0.5f, 0), Vec3(2 * kHalf, 1, 2 * kHalf), Vec2(5, 5), kCourtPalette.path,
        kCourtPalette.pathAlt);
  // Warning stripes along the open edges: past them is the void.
  const auto lip = Material::Make(kHazard, Pattern::Checks, kHazardStripe, 2);
  for (float side : {-1.f, 1.f}) {
    for (bool alongX : {true, false}) {
      const Vec3 at = alongX ? Vec3(0, 0.01f, side * (kHalf - 0.3f)) : Vec3(side * (kHalf - 0.3f), 0.01f, 0);
      const Vec3 size = alongX ? Vec3(2 * kHalf, 0.02f, 0.6f) : Vec3(0.6f, 0.02f, 2 * kHalf);
      Look(*Point(map, "Lip", at), MeshLibrary::Box(), lip, vec3::zero, size)->castShadows = false;
    }
  }
}

// The dais: one block with a ramp up each side, a carpet cross on top.
void BuildDais(Transform& map) {
  Tile(map, Vec3(0, kDaisTop / 2, 0), Vec3(2 * kDaisHalf, kDaisTop, 2 * kDaisHalf), kCourtPalette.rim);
  for (int i = 0; i < 4; ++i) {
    const Quat turn = Euler(0, 90.f * static_cast<float>(i), 0);
    Ramp(map, turn * Vec3(0, 0, -kDaisHalf - kRampLength), turn * Vec3(0, kDaisTop, -kDaisHalf), 3, 0.5f,
         kCourtPalette.rim);
  }
  const auto carpet = Material::Make(ColorHex(0xFF5D8F), Pattern::Stripes, kCourtPalette.accent, 3);
  GameObject* top = Point(map, "Carpet", Vec3(0, kDaisTop + 0.01f, 0));
  for (Vec3 size : {Vec3(2.4f, 0.02f, 2 * kDaisHalf - 0.4f), Vec3(2 * kDaisHalf - 0.4f, 0.02f, 2.4f)})
    Look(*top, MeshLibrary::Box(), carpet, vec3::zero, size)->castShadows = false;
}

// Posts in a pinwheel round the dais: a crown wearer who runs into one goes down and can be
// caught.
void BuildPosts(Transform& map) {
  for (int i = 0; i < 4; ++i) {
    const Quat turn = Euler(0, 90.f * static_cast<float>(i), 0);
    Bumper(map, turn * Vec3(10, 0, 10), 0.6f, 1.6f);
    Bumper(map, turn * Vec3(6, 0, 14.5f), 0.5f, 1.4f);
  }
}

// Castle towers standing in the void at the corners: scenery, out of reach.
void BuildTowers(Transform& map) {
  const auto wall = Material::Make(kCourtPalette.accent, Pattern::Stripes, ColorHex(0xFFFFFF), 1.5f);
  const auto roof = Material::Make(ColorHex(0xFF5D8F));
  const float at = kHalf + 5;
  for (Vec3 p : {Vec3(-at, 0, -at), Vec3(at, 0, -at), Vec3(-at, 0, at), Vec3(at, 0, at)}) {
    GameObject* tower = Point(map, "Tower", p);
    Look(*tower, MeshLibrary::Cylinder(), wall, Vec3(0, -4, 0), Vec3(4, 14, 4));
    Look(*tower, MeshLibrary::Cone(), roof, Vec3(0, 5, 0), Vec3(5, 4, 5));
  }
}

// The player sits nearest the camera on the inner ring; the first fourteen bots spread round
// the same ring, the other seats (for the fifty of a tournament round) on an outer one.
constexpr float kInnerRing = 11;
constexpr float kOuterRing = 15.5f;
constexpr int kInnerSeats = 14;
constexpr int kSeats = 50;

Vec3 Seat(float radius, float turn) {
  const float angle = -kTwoPi / 4 + kTwoPi * turn;
  return Vec3(radius * std::cos(angle), 0.1f, radius * std::sin(angle));
}

std::vector<Vec3> BotSeats() {
  std::vector<Vec3> seats;
  for (int i = 1; i <= kInnerSeats; ++i)
    seats.push_back(Seat(kInnerRing, static_cast<float>(i) / (kInnerSeats + 1)));
  const int outer = kSeats - kInnerSeats;
  for (int i = 0; i < outer; ++i) seats.push_back(Seat(kOuterRing, (i + 0.5f) / static_cast<float>(outer)));
  return seats;
}

// Way points on a grid over the courtyard, inside its edges; the middle one is on the dais.
std::vector<Vec3> CourtNotes() {
  std::vector<Vec3> notes = Grid(vec3::zero, 5, 5, 7);
  for (Vec3& p : notes)
    if (std::abs(p.x) < kDaisHalf && std::abs(p.z) < kDaisHalf) p.y = kDaisTop;
  return notes;
}

void BuildMap08() {
  MapFrame frame = Frame(MapID::MAP_08, 10, 300, kCourtPalette);
  BuildCourtyard(*frame.map);
  BuildDais(*frame.map);
  BuildPosts(*frame.map);
  BuildTowers(*frame.map);
  frame.gameManager->gameObject().AddComponent<CrownHoldScore>();
  Spawns(frame, BotSeats(), Seat(kInnerRing, 0), 0);
  WayPoints(frame, CourtNotes());
  matchhud::AddHelpPage(
      "Crown", 0xf091,
      "Bump into the crown wearer to steal the crown. Wear it when the clock runs out to win!");
  ResultStage(frame, Vec3(60, 0, 0), kCourtPalette);
}

}  // namespace map08_scene
WR_REGISTER_SCENE(8, "MAP_08", map08_scene::BuildMap08);
}  // namespace wr
