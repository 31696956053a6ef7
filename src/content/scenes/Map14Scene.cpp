// MAP_14, Cloud Climb: an obstacle course high in the sky. A start plaza, a plaza swept by a
// spinning bar, an alley of wall pistons over the void, a ramp to a cloud deck whose far side
// is guarded by boxing gloves that punch jumpers back into the gap, a row of paper walls to
// crash through, three bridges under a second sweeper, zip lines over a last wide gap and the
// finish line. Fastest wins, 150 s; a fall sends you back to the last save point.
#include "bots/SetPathTrigger.h"
#include "content/scenes/RaceKit.h"
#include "content/ui/MatchHud.h"
#include "maps/FakeWall.h"
#include "maps/MoveClound.h"
#include "maps/ObstaklesZone.h"
#include "maps/PushBackPlatformer.h"
#include "maps/RandomActiveAniamtor.h"
#include "match/Tags.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/nav/BezierPath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace map14_scene {

using namespace mapkit;

const Palette kCloudPalette{
    ColorHex(0xBFE8FF),  // sky-blue lanes
    ColorHex(0xFFFFFF),  // cloud-white stripes
    ColorHex(0xFFB86B),  // apricot rims and ramps
    ColorHex(0xFF6FB5),  // pink finish arch
    ColorHex(0x1E3A6E),  // night-blue depths
};

constexpr float kDeck = 2;    // height of the cloud deck
constexpr float kGap = 1.8f;  // one running jump clears it
constexpr float kPistonLane = 6;
constexpr float kSweepReach = 6;                 // the sweeper's bar tip, with a little to spare
constexpr float kZipStart = 114, kZipEnd = 122;  // a gap too wide to jump: the zip lines cross it
constexpr float kCableAbove = 2.2f;              // over a rider's feet, where the hands hold on
constexpr float kFinishZ = 132;

// A walkable stretch centred on `x` from `z0` to `z1`, striped every `stripe` units, top at `top`.
void Lane(Transform& map, float z0, float z1, float width, float top, float stripe, float x = 0) {
  Floor(map, Vec3(x, top - 0.5f, (z0 + z1) / 2), Vec3(width, 1, z1 - z0), Vec2(width, stripe),
        kCloudPalette.path, kCloudPalette.pathAlt);
}

// A sweeper turning over the course at knee height, and the ground it sweeps, which bots
// step round rather than through.
void SweptCircle(Transform& map, Vec3 hub) {
  Instantiate("Sweeper", hub + Vec3(0, 0.5f, 0), kIdentityRotation, &map);
  GameObject* zone = Zone(map, "SweptGround", std::string(tags::kObstaklesView), hub + Vec3(0, 1, 0),
                          Vec3(2 * kSweepReach, 2, 2 * kSweepReach));
  zone->AddComponent<ObstaklesZone>();
}

// Pistons on posts at the alley's edges, taking turns from either side, each starting on its
// own moment so the gaps between strikes differ.
void PistonAlley(Transform& map, float z0, float z1) {
  const auto post = Material::Make(kCloudPalette.rim);
  int side = 1;
  for (float z = z0 + 3; z < z1 - 1; z += 4, side = -side) {
    const float x = static_cast<float>(side) * (kPistonLane / 2 + 0.6f);
    GameObject* piston = Instantiate("Piston", Vec3(x, 0.7f, z), LookRotation(Vec3(-side, 0, 0)), &map);
    piston->AddComponent<RandomActiveAniamtor>();
    GameObject* stand = Point(map, "PistonPost", Vec3(x, 0, z));
    Look(*stand, MeshLibrary::Cylinder(), post, Vec3(0, -3, 0), Vec3(1, 6, 1));
  }
}

// Six gloves just past a gap, punching back along -z: a jumper who lands in front of the one
// that fires is thrown back into the gap.
void GloveBank(Transform& map, float z, float top) {
  GameObject* group = Group("Gloves", map);
  auto* bank = group->AddComponent<PushBackPlatformer>();
  for (int i = 0; i < 6; ++i) {
    const Vec3 at(-6 + 2.4f * static_cast<float>(i), top, z);
    GameObject* pusher = Instantiate("Pusher", at, kIdentityRotation, &group->transform());
    bank->animators.emplace_back(pusher->GetComponent<Animator>());
  }
}

// Paper walls across the deck: they stand until somebody runs into them, then topple.
void PaperWalls(Transform& map, float z, float top, float width) {
  const int count = 4;
  const float each = width / count;
  const Vec3 size(each - 0.3f, 2.2f, 0.2f);
  const auto paper = Material::Make(ColorHex(0xFFF4D6), Pattern::Stripes, kCloudPalette.rim, 3);
  for (int i = 0; i < count; ++i) {
    const float x = -width / 2 + each * (static_cast<float>(i) + 0.5f);
    GameObject* wall = Point(map, "PaperWall", Vec3(x, top + size.y / 2, z));
    wall->AddComponent<BoxCollider>(size);
    auto* body = wall->AddComponent<Rigidbody>();
    body->SetMass(0.5f);
    body->SetKinematic(true);
    wall->AddComponent<FakeWall>();
    Look(*wall, MeshLibrary::RoundedBox(size, 0.06f), paper, vec3::zero, vec3::one);
  }
}

// The cable drawn over the rider's way, in short straight pieces.
void Cable(Transform& map, const BezierPath& path) {
  const auto steel = Material::Make(ColorHex(0x5A4A8A));
  const float step = 0.6f;
  for (float d = 0; d < path.length(); d += step) {
    const Vec3 a = path.PointAtDistance(d, EndOfPath::Stop) + Vec3(0, kCableAbove, 0);
    const Vec3 b = path.PointAtDistance(d + step, EndOfPath::Stop) + Vec3(0, kCableAbove, 0);
    GameObject* piece = Point(map, "Cable", (a + b) / 2.f);
    piece->transform().SetRotation(LookRotation(b - a) * Euler(90, 0, 0));
    Look(*piece, MeshLibrary::Cylinder(), steel, vec3::zero, Vec3(0.08f, glm::length(b - a), 0.08f))
        ->castShadows = false;
  }
}

// An arch over each end of a zip line, so the ride reads from afar.
void ZipArch(Transform& map, Vec3 foot, Vec4 colour) {
  for (float side : {-1.f, 1.f})
    Look(*Point(map, "ZipPost", foot + Vec3(side * 1.3f, 0, 0)), MeshLibrary::Cylinder(),
         Material::Make(colour), Vec3(0, 1.4f, 0), Vec3(0.3f, 2.8f, 0.3f));
  Look(*Point(map, "ZipBar", foot + Vec3(0, 2.8f, 0)), MeshLibrary::RoundedBox(Vec3(2.9f, 0.3f, 0.3f), 0.1f),
       Material::Make(colour), vec3::zero, vec3::one);
}

// A zip line centred on `x`: walking onto its pad at the near lip hooks you on, and you are
// let go on the far side. The pads cover the whole lip, so every way over is a ride.
void ZipLine(Transform& map, float x, float padWidth) {
  const Vec3 from(x, 0.05f, kZipStart - 0.6f), to(x, 0.05f, kZipEnd + 1.5f);
  // Taut and level: a rider never dips under the lips, where the camera could not follow.
  GameObject* line = Point(map, "ZipLine", vec3::zero);
  auto* path =
      line->AddComponent<BezierPath>(BezierCurve::ThroughPoints({from, to}), BezierPath::Space::World);
  auto* on = Zone(map, "ZipOn", "Untagged", from + Vec3(0, 1, 0), Vec3(padWidth, 2, 1.2f))
                 ->AddComponent<SetPathTrigger>();
  on->creator = path;
  auto* off = Zone(map, "ZipOff", "Untagged", to + Vec3(0, 1, 0), Vec3(padWidth, 2, 1.2f))
                  ->AddComponent<SetPathTrigger>();
  off->creator = path;
  off->isOut = true;
  Cable(map, *path);
  ZipArch(map, from, kCloudPalette.rim);
  ZipArch(map, to, kCloudPalette.rim);
}

void BuildCourse(MapFrame& frame) {
  Transform& map = *frame.map;
  Lane(map, -12, 8, 18, 0, 4);  // start plaza
  Lane(map, 8, 30, 18, 0, 2.75f);
  SweptCircle(map, Vec3(0, 0, 19));
  racekit::Rims(map, 8, 30, 9, 0, kCloudPalette.rim);  // bots stepping round the bar stay on
  racekit::Gap(map, 30, kGap, 18, 0);
  Lane(map, 30 + kGap, 36, 18, 0, 2);
  Lane(map, 36, 56, kPistonLane, 0, 2);
  PistonAlley(map, 36, 56);
  Ramp(map, Vec3(0, 0, 56), Vec3(0, kDeck, 62), kPistonLane, 0.6f, kCloudPalette.rim);
  Lane(map, 62, 76, 14, kDeck, 3);
  racekit::Gap(map, 76, kGap, 14, kDeck);
  Lane(map, 76 + kGap, 88, 14, kDeck, 3);
  GloveBank(map, 80, kDeck);
  PaperWalls(map, 84, kDeck, 14);
  Ramp(map, Vec3(0, kDeck, 88), Vec3(0, 0, 94), 14, 0.6f, kCloudPalette.rim);
  Lane(map, 94, 98, 14, 0, 2);
  for (float x : {-4.5f, 0.f, 4.5f}) Lane(map, 98, 110, 2.4f, 0, 3, x);
  // Over the bridges there is no room to step aside: this bar is jumped or dodged by luck.
  Instantiate("Sweeper", Vec3(0, 0.5f, 104), kIdentityRotation, &map);
  Lane(map, 110, kZipStart, 14, 0, 2);
  for (float x : {-14.f / 3, 0.f, 14.f / 3}) ZipLine(map, x, 14.f / 3);
  Lane(map, kZipEnd, 142, 14, 0, 4);  // finish plaza
  racekit::FinishLine(frame, kFinishZ, 7, 0, kCloudPalette);
}

// Stage targets stand past the next stage's entry band, so bots never mill about before a
// hazard; the first stage's lie at the sides, out of the sweeper's reach, so the way there
// passes it. Past the bridges the way to the targets ends at the zip lines' pads.
void BuildStages(MapFrame& frame) {
  racekit::Stages(frame,
                  {
                      {-12, 0, {{-7.5f, 0, 34}, {7.5f, 0, 34}}},
                      {30 + kGap, 0, {{-3, kDeck, 66}, {0, kDeck, 66}, {3, kDeck, 66}}},
                      {62, kDeck, {{-5, kDeck, 86}, {0, kDeck, 86}, {5, kDeck, 86}}},
                      {76 + kGap, kDeck, {{-4, 0, 96}, {0, 0, 96}, {4, 0, 96}}},
                      {94, 0, {{-4, 0, 126}, {0, 0, 126}, {4, 0, 126}}},
                      {kZipEnd + 2, 0, {{-4, 0, 137}, {0, 0, 137}, {4, 0, 137}}},
                  },
                  18);
}

// Big clouds drifting slowly past far under the course.
void BuildClouds(Transform& map) {
  const auto white = Material::Make(ColorHex(0xFFFFFF));
  for (int i = 0; i < 8; ++i) {
    const float fi = static_cast<float>(i);
    GameObject* cloud =
        Point(map, "Cloud", Vec3(30 - 6 * fi, -8 - 3 * static_cast<float>(i % 3), -10 + 18 * fi));
    for (Vec3 puff : {Vec3(0, 0, 0), Vec3(2.4f, 0.4f, 0.6f), Vec3(-2.2f, 0.2f, -0.4f)})
      Look(*cloud, MeshLibrary::Sphere(), white, puff, Vec3(4.5f, 2.6f, 3.6f))->castShadows = false;
    cloud->AddComponent<MoveClound>();
  }
}

void Sky() {
  if (GameObject* eye = GameObject::Find("/Main Camera")) {
    Camera* camera = eye->GetComponent<Camera>();
    camera->skyTop = ColorHex(0x5FA8FF);
    camera->skyHorizon = ColorHex(0xFFE3C4);
  }
}

void HelpPages() {
  matchhud::AddHelpPage("Course", matchhud::kPathGlyph,
                        "Race to the finish line! Falling sends you back to the last save point.");
  matchhud::AddHelpPage(
      "Hazards", matchhud::kPusherGlyph,
      "Jump the spinning bars, time the pistons and watch the gloves past the gap. Zip lines take "
      "you over the last one.");
}

void BuildMap14() {
  MapFrame frame = Frame(MapID::MAP_14, 14, 420, kCloudPalette);
  BuildCourse(frame);
  BuildStages(frame);
  BuildClouds(*frame.map);
  Sky();
  Spawns(frame, Grid(Vec3(0, 0.1f, -6), 10, 6, 1.5f), Vec3(0, 0.1f, -0.5f), 0);
  std::vector<Vec3> notes;
  for (float z = -8; z <= 136; z += 8)
    if (z < kZipStart || z > kZipEnd) notes.push_back(Vec3(0, z > 62 && z < 88 ? kDeck : 0, z));
  WayPoints(frame, notes);
  ResultStage(frame, Vec3(70, 0, 0), kCloudPalette);
  HelpPages();
}

WR_REGISTER_SCENE(14, "MAP_14", BuildMap14);

}  // namespace map14_scene
}  // namespace wr
