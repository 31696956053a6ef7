// MAP_18, Tower Topple: a field of candy towers over a pool of syrup. Every few seconds some
// towers pop up a step; the syrup rises faster and faster and swallows whoever is left
// below. Jump up from tower to tower; the last one above the syrup wins.
#include <cmath>

#include "content/scenes/MapKit.h"
#include "content/sounds/SoundLibrary.h"
#include "content/ui/MatchHud.h"
#include "maps/M18_Tower.h"
#include "maps/MapManager_18.h"
#include "match/GameManager.h"
#include "match/Tags.h"
#include "platform/audio/Audio.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace map18_scene {

using namespace mapkit;

const Palette kTowerField{
    ColorHex(0xFFF4B8),  // lemon tops
    ColorHex(0xD9C8FF),  // lavender tops
    ColorHex(0xFFB8A0),  // peach columns
    ColorHex(0x7FD8FF),  // blue podium
    ColorHex(0x1B2250),  // midnight void
};

constexpr int kColumns = 8, kRows = 7;  // 56 towers: the list reaches past index 50
constexpr float kTower = 2.4f;
constexpr float kOverlap = 0.02f;
constexpr float kCap = 1;           // the top slab that is the tower's collider
constexpr float kColumnDepth = 24;  // the column under the cap, down into the syrup
constexpr float kSyrupDepth = 8;    // the kill plane's middle under the starting tops
constexpr float kPlaneSize = 120;
constexpr float kSunkMargin = 0.6f;  // a tower this near the syrup counts as sunk

Vec3 TowerMiddle(int i, int j) {
  return {(i - (kColumns - 1) * 0.5f) * kTower, 0, (j - (kRows - 1) * 0.5f) * kTower};
}

// One tower: its top at the object's height, so raising it is moving it. Towers are kinematic
// bodies, so whoever stands on one rides it up and a tower shooting up beside someone lifts
// them rather than swallowing them.
M18_Tower* Tower(Transform& field, int i, int j, const std::shared_ptr<Material>& top,
                 const std::shared_ptr<Material>& column) {
  GameObject* g = Point(field, "Tower", TowerMiddle(i, j));
  g->SetTag("M18_Tower");
  g->AddComponent<Rigidbody>()->SetKinematic(true);
  g->AddComponent<BoxCollider>(Vec3(kTower + kOverlap, kCap, kTower + kOverlap))
      ->SetCenter({0, -kCap / 2, 0});
  const Vec3 cap(kTower - 0.1f, kCap, kTower - 0.1f);
  Look(*g, MeshLibrary::RoundedBox(cap, 0.22f), top, Vec3(0, -kCap / 2, 0), vec3::one);
  // The column under the cap is solid too, so nobody walks in under a taller neighbour's cap.
  // It is a body of its own: only the cap tells whether the syrup has reached the tower.
  GameObject* pillar =
      Point(g->transform(), "Pillar", TowerMiddle(i, j) - Vec3(0, kCap + kColumnDepth / 2, 0));
  pillar->AddComponent<Rigidbody>()->SetKinematic(true);
  pillar->AddComponent<BoxCollider>(Vec3(kTower + kOverlap, kColumnDepth, kTower + kOverlap));
  const Vec3 drawn(kTower - 0.5f, kColumnDepth, kTower - 0.5f);
  Look(*pillar, MeshLibrary::RoundedBox(drawn, 0.3f), column, vec3::zero, vec3::one);
  auto* tower = g->AddComponent<M18_Tower>();
  tower->centerPos = Point(g->transform(), "CenterPos", TowerMiddle(i, j));
  return tower;
}

// The navmesh is baked from static floors only, and the towers move: a static slab hidden
// inside the columns gives the bots the field's plan. Heights do not matter to it; the
// strategy decides where a bot may go.
void NavFloor(Transform& field) {
  const Vec3 size(kColumns * kTower - 0.2f, 0.2f, kRows * kTower - 0.2f);
  Point(field, "NavFloor", Vec3(0, -kCap - 0.5f, 0))->AddComponent<BoxCollider>(size);
}

// Side neighbours first, then the corners: a bot looks straight ahead before it looks askew.
void LinkNeighbours(const std::vector<M18_Tower*>& grid) {
  static constexpr int kSteps[8][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  for (int i = 0; i < kColumns; ++i)
    for (int j = 0; j < kRows; ++j)
      for (const auto& step : kSteps) {
        const int ni = i + step[0], nj = j + step[1];
        if (ni < 0 || nj < 0 || ni >= kColumns || nj >= kRows) continue;
        grid[static_cast<std::size_t>(i * kRows + j)]->towerAroundList.emplace_back(
            grid[static_cast<std::size_t>(ni * kRows + nj)]);
      }
}

void BuildTowers(MapFrame& frame) {
  auto* manager = frame.gameManager->gameObject().AddComponent<MapManager_18>();
  auto* pop = frame.gameManager->gameObject().AddComponent<AudioSource>();
  pop->clip = SoundLibrary::Get("grab");
  pop->SetVolume(0.4f);
  manager->riseSound = pop;
  GameObject* field = Group("Towers", *frame.map);
  const auto lemon = Material::Make(kTowerField.path), lavender = Material::Make(kTowerField.pathAlt);
  const auto column = Material::Make(kTowerField.rim, Pattern::Stripes, ColorHex(0xFFFFFF), 1.2f);
  std::vector<M18_Tower*> grid;
  for (int i = 0; i < kColumns; ++i)
    for (int j = 0; j < kRows; ++j) {
      M18_Tower* tower = Tower(field->transform(), i, j, (i + j) % 2 ? lavender : lemon, column);
      grid.push_back(tower);
      manager->towerList.emplace_back(tower);
    }
  LinkNeighbours(grid);
  NavFloor(field->transform());
}

// The kill plane is a pool of hot syrup in the warning colour that rises with the towers. A
// volume just over it marks the towers it is about to swallow as sunk.
void BuildSyrup(MapFrame& frame) {
  GameObject* plane = &frame.map->Find("Plane")->gameObject();
  frame.gameManager->GetComponent<MapManager_18>()->plane = plane;
  auto syrup = Material::Make(kHazard, Pattern::Dots, kHazardStripe, 1.5f);
  syrup->emission = Vec3(0.25f, 0.08f, 0.02f);
  Look(*plane, MeshLibrary::Plane(), syrup, Vec3(0, 1, 0), Vec3(kPlaneSize * 0.6f, 1, kPlaneSize * 0.6f))
      ->castShadows = false;
  constexpr float kSunkHeight = 40;
  GameObject* sunk = Point(plane->transform(), "Sunk",
                           plane->transform().position() + Vec3(0, 1 + kSunkMargin - kSunkHeight / 2, 0));
  sunk->SetTag(tags::kSunk);
  sunk->AddComponent<Rigidbody>()->SetKinematic(true);
  sunk->AddComponent<BoxCollider>(Vec3(kPlaneSize * 0.6f, kSunkHeight, kPlaneSize * 0.6f))->SetTrigger(true);
}

// A seat on every other tower first, so the first fifteen start spread over the field; the
// player's tower is kept for the player, near the camera.
const Vec3 kPlayerSeat = TowerMiddle(3, 0) + Vec3(0, 0.1f, 0);

std::vector<Vec3> Seats() {
  std::vector<Vec3> seats;
  for (int parity : {0, 1})
    for (int j = 0; j < kRows; ++j)
      for (int i = 0; i < kColumns; ++i)
        if ((i + j) % 2 == parity && !(i == 3 && j == 0))
          seats.push_back(TowerMiddle(i, j) + Vec3(0, 0.1f, 0));
  seats.resize(50);
  return seats;
}

void BuildMap18() {
  MapFrame frame = Frame(MapID::MAP_18, kSyrupDepth, kPlaneSize, kTowerField);
  BuildTowers(frame);
  BuildSyrup(frame);
  Spawns(frame, Seats(), kPlayerSeat, 0);
  WayPoints(frame, {TowerMiddle(1, 1), TowerMiddle(6, 1), TowerMiddle(1, 5), TowerMiddle(6, 5)});
  matchhud::AddHelpPage("Towers", matchhud::kTowerGlyph,
                        "Towers pop up a step every 3 s. Jump (space) onto a higher one: the syrup below "
                        "rises faster and faster!");
  ResultStage(frame, Vec3(90, 0, 0), kTowerField);
}

}  // namespace map18_scene

WR_REGISTER_SCENE(18, "MAP_18", map18_scene::BuildMap18);
}  // namespace wr
