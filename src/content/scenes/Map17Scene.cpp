// MAP_17, capture the flags: a square arena with three capture zones across the middle, seven
// beans a side, every one with a bazooka. Stand in a zone with more team-mates than rivals to
// raise your flag; each zone held is a point, and the team holding more at the end wins.
// Blue (stripes) starts on the near side, pink (dots) on the far one.
#include <cmath>
#include <vector>

#include "bots/BotSpawnController.h"
#include "content/scenes/MapKit.h"
#include "content/ui/MatchHud.h"
#include "maps/M17_FlagManager.h"
#include "maps/MapManager_17.h"
#include "match/GameManager.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace wr {
namespace map17_scene {

using namespace mapkit;

const Palette kFortPalette{
    ColorHex(0xFFF1C9),  // sand
    ColorHex(0xFFE3A3),  // warm sand tiles
    ColorHex(0xB9A6FF),  // lilac cover blocks
    ColorHex(0xFFE45C),  // sunny podium
    ColorHex(0x2A2350),  // dusk void
};
// Blue against pink differ in lightness for every kind of colour blindness; stripes against
// dots tell the teams apart without colour at all.
constexpr Vec4 kBlue{0.2f, 0.5f, 1.f, 1.f};
constexpr Vec4 kPink{1.f, 0.35f, 0.75f, 1.f};

constexpr float kHalf = 18;  // the arena is 36 x 36
constexpr float kZoneRadius = 3;
constexpr float kZoneSpacing = 11;
constexpr float kPoleHeight = 3.9f;
constexpr float kTwoPi = 6.2831853f;

std::shared_ptr<Material> BlueLook() {
  return Material::Make(kBlue, Pattern::Stripes, ColorHex(0xFFFFFF), 3);
}
std::shared_ptr<Material> PinkLook() { return Material::Make(kPink, Pattern::Dots, ColorHex(0xFFFFFF), 3); }

// One progress ring segment (hidden until the zone shows it).
GameObject* Segment(Transform& zone, int k, float lift, const std::shared_ptr<Material>& look) {
  const float angle = kTwoPi * static_cast<float>(k) / M17_FlagManager::kSegments;
  const Vec3 at(std::sin(angle) * (kZoneRadius + 0.4f), lift, std::cos(angle) * (kZoneRadius + 0.4f));
  GameObject* segment = Point(zone, "Segment", zone.position() + at);
  segment->transform().SetRotation(Euler(0, glm::degrees(angle), 0));
  Look(*segment, MeshLibrary::RoundedBox({1.4f, 0.1f, 0.45f}, 0.04f), look, vec3::zero, vec3::one);
  segment->SetActive(false);
  return segment;
}

M17_FlagManager* BuildZone(Transform& map, Vec3 center) {
  GameObject* zone = Point(map, "FlagZone", center);
  zone->AddComponent<BoxCollider>(Vec3(2 * kZoneRadius, 3, 2 * kZoneRadius))->SetCenter({0, 1.5f, 0});
  zone->GetComponent<BoxCollider>()->SetTrigger(true);
  auto* flag = zone->AddComponent<M17_FlagManager>();
  flag->neutralMat = Material::Make(ColorHex(0xFFFFFF));
  flag->blueMat = BlueLook();
  flag->pinkMat = PinkLook();
  Look(*zone, MeshLibrary::Cylinder(),
       Material::Make(ColorHex(0xFFFFFF), Pattern::Checks, ColorHex(0xE6E0FF), 2), Vec3(0, 0.01f, 0),
       Vec3(2 * kZoneRadius, 0.02f, 2 * kZoneRadius));
  Look(*zone, MeshLibrary::Cylinder(), Material::Make(ColorHex(0x6B5B95)), Vec3(0, kPoleHeight / 2, 0),
       Vec3(0.14f, kPoleHeight, 0.14f));
  GameObject* banner = Point(zone->transform(), "Flag", center + Vec3(0, M17_FlagManager::Map(0), 0));
  flag->flag = banner->AddComponent<MeshRenderer>(MeshLibrary::RoundedBox({1.3f, 0.8f, 0.1f}, 0.04f),
                                                  flag->neutralMat);
  for (int k = 0; k < M17_FlagManager::kSegments; ++k) {
    flag->arrowBlue[static_cast<std::size_t>(k)] = Segment(zone->transform(), k, 0.05f, flag->blueMat);
    flag->arrowPink[static_cast<std::size_t>(k)] = Segment(zone->transform(), k, 0.07f, flag->pinkMat);
  }
  for (Vec3 p : Grid(center, 3, 3, 1.6f)) flag->point.emplace_back(Point(zone->transform(), "Point", p));
  auto* confetti = zone->AddComponent<ParticleSystem>();
  confetti->playOnStart = false;
  confetti->radius = kZoneRadius;
  confetti->spreadDegrees = 30;
  confetti->speed = {4, 8};
  confetti->palette = {kBlue, kPink, ColorHex(0xFFE45C), ColorHex(0xFFFFFF)};
  confetti->shape = ParticleShape::Square;
  confetti->spinSpeed = 8;
  flag->fx = confetti;
  return flag;
}

void BuildArena(MapFrame& frame) {
  Floor(*frame.map, Vec3(0, -0.5f, 0), Vec3(2 * kHalf, 1, 2 * kHalf), Vec2(4, 4), kFortPalette.path,
        kFortPalette.pathAlt);
  // Warning stripes along the edges: a bazooka blast near them sends you over.
  const auto edge = Material::Make(kHazard, Pattern::Stripes, kHazardStripe, 2.5f);
  for (float side : {-1.f, 1.f}) {
    GameObject* x = Point(*frame.map, "Edge", Vec3(side * (kHalf - 0.4f), 0.01f, 0));
    Look(*x, MeshLibrary::Box(), edge, vec3::zero, Vec3(0.8f, 0.02f, 2 * kHalf));
    GameObject* z = Point(*frame.map, "Edge", Vec3(0, 0.01f, side * (kHalf - 0.4f)));
    Look(*z, MeshLibrary::Box(), edge, vec3::zero, Vec3(2 * kHalf, 0.02f, 0.8f));
  }
  // Cover blocks between the zones and in front of each team's side.
  for (Vec3 p : {Vec3(-5.5f, 0, 0), Vec3(5.5f, 0, 0), Vec3(-11, 0, -7), Vec3(11, 0, 7), Vec3(11, 0, -7),
                 Vec3(-11, 0, 7), Vec3(0, 0, -8), Vec3(0, 0, 8)})
    Tile(*frame.map, p + Vec3(0, 0.7f, 0), Vec3(1.6f, 1.4f, 1.6f), kFortPalette.rim);
}

void BuildZones(MapFrame& frame) {
  auto* manager = frame.gameManager->gameObject().AddComponent<MapManager_17>();
  manager->team1Mat = BlueLook();
  for (float x : {-kZoneSpacing, 0.f, kZoneSpacing})
    manager->flagManager.emplace_back(BuildZone(*frame.map, Vec3(x, 0, 0)));
}

// 25 places on each team's own side, first rows nearest the middle.
std::vector<Vec3> TeamSeats(float end) {
  std::vector<Vec3> seats;
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 5; ++column)
      seats.emplace_back((column - 2) * 4.5f + 1.f, 0.1f, end * (10.f + row * 1.6f));
  return seats;
}

void Seats(MapFrame& frame) {
  const std::vector<Vec3> team0 = TeamSeats(-1), team1 = TeamSeats(1);
  std::vector<Vec3> all = team0;
  all.insert(all.end(), team1.begin(), team1.end());
  Spawns(frame, all, Vec3(0, 0.1f, -13), 0);
  Transform& list = frame.bots->transform();
  for (std::size_t i = 0; i < team0.size(); ++i) {
    frame.bots->spawnPosition.team_1_pos.emplace_back(Point(list, "Team0_" + std::to_string(i), team0[i]));
    frame.bots->spawnPosition.team_2_pos.emplace_back(Point(list, "Team1_" + std::to_string(i), team1[i]));
  }
}

void BuildMap17() {
  MapFrame frame = Frame(MapID::MAP_17, 10, 200, kFortPalette);
  frame.gameManager->team_0_Color = kBlue;
  frame.gameManager->team_1_Color = kPink;
  BuildArena(frame);
  BuildZones(frame);
  Seats(frame);
  WayPoints(frame, Grid(vec3::zero, 5, 5, 6));
  matchhud::AddHelpPage("Flags", matchhud::kFlagGlyph,
                        "Stand in a zone with more team-mates than rivals to raise your flag. Each "
                        "zone your team holds is a point!");
  matchhud::AddHelpPage("Bazooka", matchhud::kGunGlyph,
                        "Press F or the crosshair button to fire your bazooka every 2 s. It never "
                        "hurts your own team.");
  ResultStage(frame, Vec3(80, 0, 0), kFortPalette);
}

}  // namespace map17_scene

WR_REGISTER_SCENE(17, "MAP_17", map17_scene::BuildMap17);
}  // namespace wr
