// MAP_06, the eggs: a spring meadow in the sky with a field of free eggs in the middle and a
// ring of nests round it, one per participant (the player's under a gold arrow). Carry eggs to
// your own nest, steal from the fullest ones; the most eggs in a nest after 90 s wins.
#include <array>
#include <cmath>

#include "content/scenes/MapKit.h"
#include "content/ui/MatchHud.h"
#include "maps/HoldEggList.h"
#include "maps/HoldEggManager.h"
#include "match/GameManager.h"
#include "match/TargetManager.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace wr {
namespace map06_scene {

using namespace mapkit;

const Palette kMeadowPalette{
    ColorHex(0xC4F5CF),  // mint grass
    ColorHex(0xE9FAB8),  // pale lime patches
    ColorHex(0xFFB3C7),  // blossom-pink posts
    ColorHex(0xFFE066),  // buttercup yellow
    ColorHex(0x1C3A4A),  // deep teal void
};
// One colour per nest, so each reads as its own.
const std::array<Vec4, 15> kNestColors{
    ColorHex(0xFF6F91), ColorHex(0x5CC8FF), ColorHex(0xFFB347), ColorHex(0x8CE07A), ColorHex(0xB388FF),
    ColorHex(0xFF8A5C), ColorHex(0x4DD6C4), ColorHex(0xF7A8FF), ColorHex(0x6F8CFF), ColorHex(0xFFD23F),
    ColorHex(0xFF5D5D), ColorHex(0x7FE0FF), ColorHex(0xC8E85C), ColorHex(0xFF9ECD), ColorHex(0xFF7AE0)};

constexpr float kHalf = 20;  // the meadow is 40 x 40
constexpr int kNests = 15;   // one per participant of an offline round
constexpr float kNestRing = 15.5f;
constexpr float kNestRadius = 1.5f;
constexpr int kFreeEggs = 40;
constexpr float kTwoPi = 6.2831853f;

// Nest i, the player's (the last) nearest the camera at the ring's south.
Vec3 NestAt(int i) {
  const float angle = -kTwoPi / 4 + kTwoPi * static_cast<float>(i + 1) / kNests;
  return Vec3(kNestRing * std::cos(angle), 0, kNestRing * std::sin(angle));
}

void BuildMeadow(Transform& map) {
  Floor(map, Vec3(0, -0.5f, 0), Vec3(2 * kHalf, 1, 2 * kHalf), Vec2(5, 5), kMeadowPalette.path,
        kMeadowPalette.pathAlt);
  for (Vec3 p : {Vec3(-8, 0, -8), Vec3(8, 0, -8), Vec3(-8, 0, 8), Vec3(8, 0, 8)}) Bumper(map, p, 0.5f, 1.4f);
  // Blossom trees in the void at the corners: scenery, out of reach.
  const auto trunk = Material::Make(ColorHex(0xB7793F));
  const auto blossom = Material::Make(kMeadowPalette.rim, Pattern::Dots, ColorHex(0xFFFFFF), 3);
  const float at = kHalf + 4;
  for (Vec3 p : {Vec3(-at, 0, -at), Vec3(at, 0, -at), Vec3(-at, 0, at), Vec3(at, 0, at)}) {
    GameObject* tree = Point(map, "Tree", p);
    Look(*tree, MeshLibrary::Cylinder(), trunk, Vec3(0, -3, 0), Vec3(1.2f, 10, 1.2f));
    Look(*tree, MeshLibrary::Sphere(), blossom, Vec3(0, 3, 0), Vec3(6));
  }
}

// A nest: a coloured straw ring on the grass round its trigger, marked in gold when it is the
// local player's own.
HoldEggManager* Nest(Transform& parent, int i) {
  GameObject* nest = Point(parent, "Nest_" + std::to_string(i), NestAt(i));
  const auto color = Material::Make(kNestColors[static_cast<std::size_t>(i)]);
  Look(*nest, MeshLibrary::Torus(kNestRadius, 0.22f), color, Vec3(0, 0.12f, 0), vec3::one);
  Look(*nest, MeshLibrary::Cylinder(),
       Material::Make(ColorHex(0xE8C07A), Pattern::Stripes, ColorHex(0xD9A65B), 6), Vec3(0, 0.01f, 0),
       Vec3(2 * kNestRadius, 0.02f, 2 * kNestRadius))
      ->castShadows = false;
  auto* zone = nest->AddComponent<BoxCollider>(Vec3(2 * kNestRadius, 1.6f, 2 * kNestRadius));
  zone->SetCenter({0, 0.8f, 0});
  zone->SetTrigger(true);
  auto* manager = nest->AddComponent<HoldEggManager>();
  // A glowing gold rim and a thin beam of light: seen across the meadow, hiding nothing.
  GameObject* marker = Point(nest->transform(), "OwnMarker", NestAt(i));
  auto gold = Material::Make(ColorHex(0xFFD23F));
  gold->emission = Vec3(0.4f, 0.3f, 0.02f);
  Look(*marker, MeshLibrary::Torus(kNestRadius + 0.3f, 0.12f), gold, Vec3(0, 0.1f, 0), vec3::one);
  auto beam = Material::Make(ColorHex(0xFFE066, 0.35f));
  beam->unlit = true;
  Look(*marker, MeshLibrary::Cylinder(), beam, Vec3(0, 5, 0), Vec3(0.35f, 10, 0.35f))->castShadows = false;
  marker->SetActive(false);
  manager->ownMarker = marker;
  auto* sparkle = nest->AddComponent<ParticleSystem>();
  sparkle->radius = 0.8f;
  sparkle->speed = {1.5f, 3.5f};
  sparkle->size = {0.1f, 0.22f};
  sparkle->palette = {kNestColors[static_cast<std::size_t>(i)], ColorHex(0xFFFFFF), kMeadowPalette.accent};
  sparkle->gravityScale = 0.5f;
  return manager;
}

void BuildNests(MapFrame& frame) {
  GameObject* group = Group("Nests", *frame.map);
  auto* list = group->AddComponent<HoldEggList>();
  for (int i = 0; i < kNests; ++i) list->holdEggManagers.emplace_back(Nest(group->transform(), i));
  frame.gameManager->holdEggList = list;
}

// The free eggs lie on three rings in the middle; their group is where bots look for eggs
// and where eggs knocked out of a nest go back to.
void BuildEggField(MapFrame& frame) {
  GameObject* group = Group("Eggs", *frame.map);
  auto* field = group->AddComponent<TargetManager>();
  for (int i = 0; i < kFreeEggs; ++i) {
    const float radius = 2.5f + 3.f * static_cast<float>(i % 3);
    const float angle = kTwoPi * static_cast<float>(i) / kFreeEggs;
    Instantiate("Egg", Vec3(radius * std::cos(angle), 0.4f, radius * std::sin(angle)), kIdentityRotation,
                &group->transform());
  }
  frame.gameManager->target.targetManager = field;
}

// Everyone starts beside their own nest, facing the egg field; an outer ring seats the rest
// of a tournament's fifty.
std::vector<Vec3> BotSeats() {
  std::vector<Vec3> seats;
  for (int i = 0; i < kNests - 1; ++i) seats.push_back(NestAt(i) * (12.5f / kNestRing) + Vec3(0, 0.1f, 0));
  constexpr int kOuter = 50 - (kNests - 1);
  for (int i = 0; i < kOuter; ++i) {
    const float angle = kTwoPi * (static_cast<float>(i) + 0.5f) / kOuter;
    seats.push_back(Vec3(18.5f * std::cos(angle), 0.1f, 18.5f * std::sin(angle)));
  }
  return seats;
}

void BuildMap06() {
  MapFrame frame = Frame(MapID::MAP_06, 10, 300, kMeadowPalette);
  BuildMeadow(*frame.map);
  BuildNests(frame);
  BuildEggField(frame);
  Spawns(frame, BotSeats(), NestAt(kNests - 1) * (12.5f / kNestRing) + Vec3(0, 0.1f, 0), 0);
  WayPoints(frame, Grid(vec3::zero, 5, 5, 7));
  matchhud::AddHelpPage("Eggs", 0xf1fd,
                        "Walk into a free egg to grab it and bring it to your nest, the one in gold light. "
                        "Steal eggs from the fullest nests!");
  ResultStage(frame, Vec3(60, 0, 0), kMeadowPalette);
}

}  // namespace map06_scene
WR_REGISTER_SCENE(6, "MAP_06", map06_scene::BuildMap06);
}  // namespace wr
