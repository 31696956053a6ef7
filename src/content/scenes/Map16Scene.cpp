// MAP_16, Path Panic: a candy web over the void, a hub with eight spokes and a ring of
// walkways round them. From 10 s on one walkway after another trembles and drops away, the
// ring first and the hub last. Punch rivals off; the last one standing wins.
#include <cmath>

#include "content/scenes/MapKit.h"
#include "content/sounds/SoundLibrary.h"
#include "content/ui/MatchHud.h"
#include "maps/CannonMove.h"
#include "maps/Map16_Path.h"
#include "maps/MapManager_16.h"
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
namespace map16_scene {

using namespace mapkit;

const Palette kCandyWeb{
    ColorHex(0xC8F7A0),  // lime walkways
    ColorHex(0xFFF0A0),  // lemon walkways
    ColorHex(0xA0E4FF),  // sky-blue hub
    ColorHex(0xFF8FB1),  // strawberry posts
    ColorHex(0x16324A),  // deep-sea void
};

constexpr float kWidth = 3;
constexpr float kThickness = 0.8f;
constexpr float kHub = 8;          // the hub's side
constexpr float kRing = 14;        // the ring's corners, from the middle
constexpr float kJoin = 0.75f;     // walkways reach this far into their neighbours
constexpr float kOverlap = 0.02f;  // side by side, so no probe slips down a joint
constexpr int kSpokes = 8;
constexpr float kEdgeMargin = 0.6f;  // paths keep this far in from every edge

Vec3 OnCircle(float radius, float degrees) {
  const float a = degrees * 3.14159265f / 180;
  return {radius * std::cos(a), 0, radius * std::sin(a)};
}

struct Walkway {
  Vec3 from, to;  // middles of its two ends
  float width;
  float lift = 0;  // of its drawn top
};

// One walkway between two points with its markers along the middle; its navigation cut lies
// beside it (a little shorter, so it never eats into the walkways it meets).
Map16_Path* Path(MapFrame& frame, Transform& web, Transform& holes, const Walkway& w,
                 const std::shared_ptr<Material>& look, int markers) {
  const Vec3 along = w.to - w.from;
  const float length = Distance(w.from, w.to);
  const Quat turn = LookRotation(along / length);
  const Vec3 middle = (w.from + w.to) * 0.5f;
  GameObject* g = Point(web, "Path", middle - Vec3(0, kThickness / 2, 0));
  g->transform().SetRotation(turn);
  const Vec3 size(w.width, kThickness, length + 2 * kJoin);
  g->AddComponent<BoxCollider>(size);
  // Drawn from end to end only, and each kind a hair higher than the next, so where walkways
  // overlap the tops do not flicker.
  const Vec3 drawn(w.width - 0.1f, kThickness, length + 0.1f);
  Look(*g, MeshLibrary::RoundedBox(drawn, 0.2f), look, Vec3(0, w.lift, 0), vec3::one);
  auto* path = g->AddComponent<Map16_Path>();
  for (int k = 0; k < markers; ++k) {
    const float t = (static_cast<float>(k) + 0.5f) / static_cast<float>(markers);
    path->noteObjectList.emplace_back(Point(g->transform(), "Marker", w.from + along * t));
  }
  GameObject* hole = Point(holes, "Hole", middle);
  hole->transform().SetRotation(turn);
  hole->AddComponent<NavCut>(Vec3(w.width, 2, length - kJoin));
  hole->SetActive(false);
  frame.map->gameObject().GetComponent<NavCutManager>()->navmeshCutList.emplace_back(hole);
  return path;
}

// The order the web falls apart in: ring pieces and spokes from all round the web in turn,
// so it thins out evenly, and the hub last of all.
constexpr int kRingFirst[kSpokes] = {0, 4, 2, 6, 1, 5, 3, 7};

Walkway RingPiece(int k) {
  return {OnCircle(kRing, 45.f * static_cast<float>(k)), OnCircle(kRing, 45.f * static_cast<float>(k + 1)),
          kWidth};
}
Walkway Spoke(int k) {
  const float degrees = 45.f * static_cast<float>(k);
  return {OnCircle(kHub / 2 - kJoin, degrees), OnCircle(kRing, degrees), kWidth, 0.02f};
}

void BuildWeb(MapFrame& frame) {
  auto* manager = frame.gameManager->gameObject().AddComponent<MapManager_16>();
  manager->navCutManager = frame.map->gameObject().AddComponent<NavCutManager>();
  manager->warningMaterial = Material::Make(kHazard, Pattern::Stripes, kHazardStripe, 2.5f);
  auto* crack = frame.gameManager->gameObject().AddComponent<AudioSource>();
  crack->clip = SoundLibrary::Get("fall");
  crack->SetVolume(0.6f);
  manager->removeSound = crack;

  GameObject* web = Group("Web", *frame.map);
  GameObject* holes = Group("Holes", *frame.map);
  const auto lime = Material::Make(kCandyWeb.path), lemon = Material::Make(kCandyWeb.pathAlt),
             hub = Material::Make(kCandyWeb.rim);
  for (int k : kRingFirst)
    manager->flatformList.emplace_back(
        Path(frame, web->transform(), holes->transform(), RingPiece(k), lemon, 3));
  for (int k : kRingFirst)
    manager->flatformList.emplace_back(
        Path(frame, web->transform(), holes->transform(), Spoke((k + 1) % kSpokes), lime, 3));
  // The hub goes in quarters, so the last ones standing are squeezed together before the end.
  auto* notes = frame.map->gameObject().GetComponent<NoteListOnMap>();
  for (Vec3 quarter : {Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1), Vec3(-1, 0, -1)}) {
    const Vec3 middle = quarter * (kHub / 4);
    const Walkway w{middle - Vec3(0, 0, kHub / 4), middle + Vec3(0, 0, kHub / 4), kHub / 2 + kOverlap, 0.03f};
    Map16_Path* piece = Path(frame, web->transform(), holes->transform(), w, hub, 2);
    manager->flatformList.emplace_back(piece);
    // The map's own way points, where bots go when no walkway answers.
    notes->notes.emplace_back(Point(piece->transform(), "Note", middle));
  }
}

// Candy posts on the ring's corners, out of the way, so the web's outline reads from afar.
void BuildPosts(Transform& map) {
  const auto stripes = Material::Make(kCandyWeb.accent, Pattern::Stripes, ColorHex(0xFFFFFF), 1.5f);
  for (int k = 0; k < kSpokes; ++k) {
    GameObject* post = Point(map, "Post", OnCircle(kRing + 3.5f, 45.f * static_cast<float>(k) + 22.5f));
    Look(*post, MeshLibrary::Cylinder(), stripes, Vec3(0, -4, 0), Vec3(0.8f, 12, 0.8f));
    Look(*post, MeshLibrary::Sphere(), Material::Make(kCandyWeb.accent), Vec3(0, 2.3f, 0), Vec3(1.6f));
  }
}

// Three candy cannons behind the web's far side, their sweets sweeping the walkways towards
// the camera. Each rises and sinks on its mount, so a shot from one sinking out of sight
// flies under the web: watch them come up.
void BuildCannons(Transform& map) {
  for (float x : {-8.f, 0.f, 8.f}) {
    GameObject* mount = Point(map, "CannonMount", Vec3(x, 0.9f, kRing + 9));
    mount->AddComponent<CannonMove>();
    Instantiate("CandyCannon", mount->transform().position(), kIdentityRotation, &mount->transform());
  }
}

// Seats all over the web: along the spokes and the ring, then round the hub.
std::vector<Vec3> Seats() {
  std::vector<Vec3> seats;
  for (float r : {6.f, 8.f, 10.f, 12.f})
    for (int k = 0; k < kSpokes; ++k)
      seats.push_back(OnCircle(r, 45.f * static_cast<float>(k)) + Vec3(0, 0.1f, 0));
  for (float t : {0.3f, 0.7f})
    for (int k = 0; k < kSpokes; ++k) {
      const Walkway w = RingPiece(k);
      seats.push_back(w.from + (w.to - w.from) * t + Vec3(0, 0.1f, 0));
    }
  for (Vec3 p :
       {Vec3(-2.5f, 0.1f, -2.5f), Vec3(2.5f, 0.1f, -2.5f), Vec3(-2.5f, 0.1f, 2.5f), Vec3(2.5f, 0.1f, 2.5f)})
    seats.push_back(p);
  seats.resize(50);
  return seats;
}

void BuildMap16() {
  MapFrame frame = Frame(MapID::MAP_16, 10, 200, kCandyWeb);
  frame.map->gameObject().GetComponent<NavMeshSurface>()->settings.agentRadius = kEdgeMargin;
  BuildWeb(frame);
  BuildPosts(*frame.map);
  BuildCannons(*frame.map);
  Spawns(frame, Seats(), Vec3(0, 0.1f, -2.5f), 0);
  matchhud::AddHelpPage("Paths", matchhud::kPathGlyph,
                        "From 10 s on the walkways drop away one by one: orange ones are about to go. "
                        "Punch (E) rivals off; the hub goes last!");
  matchhud::AddHelpPage("Cannons", matchhud::kPathGlyph,
                        "Candy cannons rise and sink behind the web. Dodge their sweets or be knocked off!");
  ResultStage(frame, Vec3(80, 0, 0), kCandyWeb);
}

}  // namespace map16_scene

WR_REGISTER_SCENE(16, "MAP_16", map16_scene::BuildMap16);
}  // namespace wr
