// MAP_13, Double Trouble: two decks joined by rolling seesaw bridges, over a wide floor
// four units below. Gloves punch the careless off the decks onto the floor, where another
// row of gloves waits by the edge of the void; climb the ramps back up and do it again.
// Falling off the floor, or off the far edge of the north deck, is out. Last one standing wins.
#include <array>
#include <string>

#include "content/scenes/MapKit.h"
#include "content/ui/MatchHud.h"
#include "maps/BalanceFlatformAdvance.h"
#include "maps/CountPlayerInZone.h"
#include "maps/MoveForward.h"
#include "maps/PushBackPlatformer.h"
#include "maps/RisingTide.h"
#include "maps/RotatePlatform.h"
#include "match/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace map13_scene {

using namespace mapkit;

const Palette kPalette{
    ColorHex(0xB8F5E0),  // mint decks
    ColorHex(0xFFF6B0),  // lemon stripes
    ColorHex(0xFF9ECD),  // bubblegum ramps and rims
    ColorHex(0x7C6CFF),  // violet seesaws
    ColorHex(0x1C2450),  // night-blue void
};
const Vec4 kFloorBelow = ColorHex(0xE2D4FF);     // lilac floor below
const Vec4 kFloorBelowAlt = ColorHex(0xFFE0C2);  // peach stripes

constexpr float kBelow = -4;  // the floor under the decks
constexpr float kDeckHalfWidth = 8;
constexpr float kGapHalf = 3;  // the decks stand apart from z = -3 to 3
constexpr float kDeckDepth = 6;

void BuildDecks(Transform& map) {
  for (float side : {-1.f, 1.f})
    Floor(map, Vec3(0, -0.5f, side * (kGapHalf + kDeckDepth / 2)), Vec3(2 * kDeckHalfWidth, 1, kDeckDepth),
          Vec2(2, 2), kPalette.path, kPalette.pathAlt);
  // The floor below catches falls into the gap and off the south deck, not off the north one.
  Floor(map, Vec3(0, kBelow - 0.5f, -10), Vec3(14, 1, 26), Vec2(2, 2.6f), kFloorBelow, kFloorBelowAlt);
  // Bumpers by the unguarded edges: brush one there and you go over.
  for (Vec3 at : {Vec3(-6.5f, 0, 7.6f), Vec3(0, 0, 8.4f), Vec3(6.5f, 0, 7.6f), Vec3(-7.6f, 0, 5.6f),
                  Vec3(7.6f, 0, 5.6f), Vec3(-7.6f, 0, -5.6f), Vec3(7.6f, 0, -5.6f), Vec3(-6.8f, kBelow, -8),
                  Vec3(6.8f, kBelow, -8), Vec3(-6.8f, kBelow, 0), Vec3(6.8f, kBelow, 0)})
    Bumper(map, at, 0.45f, 1.6f);
  for (float x : {-5.f, 5.f})
    Ramp(map, Vec3(x, kBelow, -19), Vec3(x, 0, -kGapHalf - kDeckDepth + 0.05f), 3, 0.6f, kPalette.rim);
}

// A bridge over the gap that rolls towards the side carrying more weight.
void Seesaw(Transform& map, float x) {
  GameObject* g = Point(map, "Seesaw", Vec3(x, -0.25f, 0));
  const Vec3 size(3.5f, 0.5f, 2 * kGapHalf + 0.2f);
  g->AddComponent<BoxCollider>(size);
  Look(*g, MeshLibrary::RoundedBox(size, 0.15f),
       Material::Make(kPalette.accent, Pattern::Stripes, ColorHex(0xC9C1FF), 1.5f), vec3::zero, vec3::one);
  auto* seesaw = g->AddComponent<BalanceFlatformAdvance>();
  auto zone = [&](const char* name, float side) {
    GameObject* z = Zone(g->transform(), name, "Untagged", Vec3(x + side * size.x / 4, 0.8f, 0),
                         Vec3(size.x / 2, 1.6f, size.z));
    return z->AddComponent<CountPlayerInZone>();
  };
  seesaw->leftZone = zone("LeftZone", -1);
  seesaw->rightZone = zone("RightZone", 1);
  // The pivot under the middle, so the roll reads.
  Look(*g, MeshLibrary::Cylinder(), Material::Make(kPalette.rim), Vec3(0, -0.45f, 0),
       Vec3(0.5f, size.z, 0.5f))
      ->transform()
      .SetLocalRotation(Euler(90, 0, 0));
}

// A spinning disc on the floor below: it turns whoever stands on it.
void Turntable(Transform& map, Vec3 at) {
  GameObject* g = Point(map, "Turntable", at + Vec3(0, 0.1f, 0));
  g->AddComponent<BoxCollider>(Vec3(4, 0.2f, 4));
  GameObject* top = Point(g->transform(), "Top", at + Vec3(0, 0.1f, 0));
  Look(*top, MeshLibrary::Cylinder(), Material::Make(kHazardStripe, Pattern::Stripes, kHazard, 3), vec3::zero,
       Vec3(4.4f, 0.2f, 4.4f));
  auto* spinner = g->AddComponent<RotatePlatform>();
  spinner->rotSpeed = 90;
  spinner->spinningTop = top;
}

// One bank of gloves on the decks, punching towards -Z: on the north deck into the gap, on
// the south deck over its edge; a second bank on the floor below, at the edge of the void.
void PusherBank(Transform& map, const char* name, const std::array<Vec3, 6>& at) {
  GameObject* group = Group(name, map);
  auto* bank = group->AddComponent<PushBackPlatformer>();
  for (Vec3 p : at) {
    GameObject* pusher = Instantiate("Pusher", p, kIdentityRotation, &group->transform());
    bank->animators.emplace_back(pusher->GetComponent<Animator>());
  }
}

void BuildPushers(Transform& map) {
  PusherBank(map, "DeckPushers",
             {Vec3(-7, 0, 4.6f), Vec3(0, 0, 4.6f), Vec3(7, 0, 4.6f), Vec3(-7, 0, -6.7f), Vec3(0, 0, -6.7f),
              Vec3(7, 0, -6.7f)});
  // Twelve gloves in a row along the edge of the void, two banks of six taking turns.
  for (int bank = 0; bank < 2; ++bank) {
    std::array<Vec3, 6> at{};
    for (int i = 0; i < 6; ++i)
      at[static_cast<std::size_t>(i)] = Vec3(-6.6f + 1.2f * static_cast<float>(2 * i + bank), kBelow, -20.2f);
    PusherBank(map, bank == 0 ? "EdgePushersA" : "EdgePushersB", at);
  }
}

// Puffy clouds drifting past far below and around: scenery only.
void BuildClouds(Transform& map) {
  const auto white = Material::Make(ColorHex(0xFFFFFF));
  for (int i = 0; i < 7; ++i) {
    const float fi = static_cast<float>(i);
    GameObject* cloud =
        Point(map, "Cloud", Vec3(-40 + 13 * fi, -9 + 3 * static_cast<float>(i % 3), i % 2 ? 26.f : -32.f));
    for (Vec3 puff : {Vec3(0, 0, 0), Vec3(1.8f, 0.3f, 0.4f), Vec3(-1.7f, 0.1f, -0.3f)})
      Look(*cloud, MeshLibrary::Sphere(), white, puff, Vec3(3.2f, 2, 2.6f))->castShadows = false;
    cloud->AddComponent<MoveForward>()->movePos = Vec3(0.003f + 0.001f * static_cast<float>(i % 3), 0, 0);
  }
}

// The fall plane is a sea of hot candy goo that rises in the end and swallows the floor
// below, stopping just under the decks.
void Goo() {
  GameObject* plane = GameObject::Find("/MAP/Plane");
  auto goo = Material::Make(kHazard, Pattern::Checks, ColorHex(0xFF7A3D), 40);
  Look(*plane, MeshLibrary::Plane(), goo, Vec3(0, 1, 0), Vec3(300, 1, 300))->castShadows = false;
  auto* tide = plane->AddComponent<RisingTide>();
  tide->topHeight = -2.5f;  // the goo's surface an arm's length under the decks
}

void Sky() {
  if (GameObject* eye = GameObject::Find("/Main Camera")) {
    Camera* camera = eye->GetComponent<Camera>();
    camera->skyTop = ColorHex(0x7FA8FF);
    camera->skyHorizon = ColorHex(0xFFD9F0);
  }
}

// Way points 0 to 11 lie on the decks, 12 and up on the floor below: the order the bots'
// strategy reads them in.
std::vector<Vec3> Notes() {
  std::vector<Vec3> notes;
  // On the decks: in front of each glove, by the bumpers, and a few out of everyone's way.
  for (float x : {-7.f, 0.f, 7.f}) notes.push_back(Vec3(x, 0, 3.6f));
  for (float x : {-5.8f, 0.f, 5.8f}) notes.push_back(Vec3(x, 0, 7.7f));
  for (float x : {-7.f, 0.f, 7.f}) notes.push_back(Vec3(x, 0, -7.9f));
  for (float x : {-4.f, 0.f, 4.f}) notes.push_back(Vec3(x, 0, -4.5f));
  // On the floor below: in front of each edge glove, by the side bumpers, the turntable and
  // the middle under the gap.
  for (float x : {-6.f, -3.6f, -1.2f, 1.2f, 3.6f, 6.f}) notes.push_back(Vec3(x, kBelow, -21.4f));
  for (float x : {-6.1f, 6.1f})
    for (float z : {-8.f, 0.f}) notes.push_back(Vec3(x, kBelow, z));
  notes.push_back(Vec3(0, kBelow, -12));
  notes.push_back(Vec3(0, kBelow, 0));
  return notes;
}

// Seats on both decks first, then on the floor below.
std::vector<Vec3> Seats() {
  std::vector<Vec3> seats;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 9; ++col)
      for (float side : {-1.f, 1.f})
        seats.push_back(Vec3(-6.4f + 1.6f * static_cast<float>(col), 0.1f,
                             side * (4.2f + 1.6f * static_cast<float>(row))));
  for (int col = 0; col < 8; ++col)
    seats.push_back(Vec3(-5.6f + 1.6f * static_cast<float>(col), kBelow + 0.1f, -11));
  return seats;
}

void BuildMap13() {
  MapFrame frame = Frame(MapID::MAP_13, 14, 300, kPalette);
  Sky();
  Goo();
  BuildDecks(*frame.map);
  for (float x : {-4.5f, 4.5f}) Seesaw(*frame.map, x);
  Turntable(*frame.map, Vec3(0, kBelow, -12));
  BuildPushers(*frame.map);
  BuildClouds(*frame.map);
  std::vector<Vec3> seats = Seats();
  const Vec3 playerSeat = seats.front();
  seats.erase(seats.begin());
  Spawns(frame, seats, playerSeat, 0);
  WayPoints(frame, Notes());
  // Map points: the middle of each deck, the feet of the ramps and the turntable; point 5,
  // where a creature that falls comes back, is the middle of the south deck.
  frame.gameManager->itemPosList = {Vec3(0, 0, 6),        Vec3(-5, kBelow, -19.5f), Vec3(5, kBelow, -19.5f),
                                    Vec3(0, kBelow, -12), Vec3(0, kBelow, 0),       Vec3(0, 0, -6)};
  matchhud::AddHelpPage(
      "TwoLevels", matchhud::kTwoLevelGlyph,
      "Knocked off a deck? The floor below catches you: climb the ramps back up. Later the goo rises!");
  matchhud::AddHelpPage(
      "Seesaws", matchhud::kSeesawGlyph,
      "The bridges roll towards the heavier side. Gloves punch: keep clear, and punch rivals (E) off!");
  ResultStage(frame, Vec3(60, 0, 0), kPalette);
  Instantiate("EliminatedShow", Vec3(-120, 0, 0), kIdentityRotation, frame.map);
}

}  // namespace map13_scene
WR_REGISTER_SCENE(13, "MAP_13", map13_scene::BuildMap13);
}  // namespace wr
