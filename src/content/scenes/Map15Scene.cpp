// MAP_15, Wall Wobble: a square arena of three lanes over the void. Striped walls sweep
// down the lanes one after the other, each pass faster, and shove whoever they meet off
// the far edge; pushers on the two medians punch the unwary into the lane next door. Wait
// in a lane no wall is coming down; the last one standing wins.
#include <array>
#include <string>

#include "content/scenes/MapKit.h"
#include "content/sounds/SoundLibrary.h"
#include "content/ui/MatchHud.h"
#include "maps/BoxMovement.h"
#include "maps/MapManager_15.h"
#include "maps/MoveForward.h"
#include "maps/PushBackPlatformer.h"
#include "maps/WallMomentManager.h"
#include "match/GameManager.h"
#include "match/NoteListOnMap.h"
#include "match/Tags.h"
#include "platform/anim/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/nav/BezierPath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace map15_scene {

using namespace mapkit;

const Palette kPalette{
    ColorHex(0xFFE3B8),  // apricot lanes
    ColorHex(0xFFF4DC),  // cream stripes
    ColorHex(0x8FD3FF),  // sky-blue medians and rims
    ColorHex(0xFF7A59),  // coral towers
    ColorHex(0x3A1F4F),  // plum void
};
// Each lane its own tint, so "the lane a wall comes down" reads at a glance.
const std::array<Vec4, 3> kLaneColors{ColorHex(0xFFD59E), ColorHex(0xC9F2B8), ColorHex(0xF6C7F0)};

constexpr int kLanes = 3;
constexpr float kLaneWidth = 6;
constexpr float kMedian = 1.5f;
constexpr float kHalfLength = 10;  // the arena runs from x = -10 to 10
constexpr float kWallTravel = 13;  // walls start and end this far out, off the floor
// The next wall starts once this one is 60 % down its lane: by then the wall before has
// always left the arena, even when a new pass makes the next one faster.
constexpr float kCallNext = 0.6f;

float LaneZ(int lane) { return (static_cast<float>(lane) - 1) * (kLaneWidth + kMedian); }
float MedianZ(int median) { return (static_cast<float>(median) - 0.5f) * (kLaneWidth + kMedian); }

void BuildArena(Transform& map) {
  for (int lane = 0; lane < kLanes; ++lane)
    Floor(map, Vec3(0, -0.5f, LaneZ(lane)), Vec3(2 * kHalfLength, 1, kLaneWidth + 0.02f),
          Vec2(2.5f, kLaneWidth), kLaneColors[static_cast<std::size_t>(lane)], kPalette.pathAlt);
  for (int median = 0; median < 2; ++median)
    Floor(map, Vec3(0, -0.5f, MedianZ(median)), Vec3(2 * kHalfLength, 1, kMedian + 0.02f), Vec2(2, kMedian),
          kPalette.rim, kPalette.pathAlt);
}

// A warning arch over each lane's start, where its wall comes in.
void Gate(Transform& map, int lane) {
  const float z = LaneZ(lane);
  const auto stripes = Material::Make(kHazard, Pattern::Stripes, kHazardStripe, 2);
  for (float side : {-1.f, 1.f})
    Tile(map, Vec3(-kHalfLength - 1.2f, 1.6f, z + side * (kLaneWidth / 2 + 0.3f)), Vec3(0.6f, 3.2f, 0.6f),
         stripes);
  Tile(map, Vec3(-kHalfLength - 1.2f, 3.4f, z), Vec3(0.8f, 0.6f, kLaneWidth + 1.2f), stripes);
}

// The safe points of one lane, as one way-point group.
ListNoteManager* LanePoints(Transform& map, int lane, std::vector<Vec3>& allPoints) {
  GameObject* group = Group("Lane_" + std::to_string(lane), map);
  auto* notes = group->AddComponent<ListNoteManager>();
  for (float x : {-7.5f, -3.f, 3.f, 7.5f})
    for (float dz : {-1.3f, 1.3f}) {
      const Vec3 p(x, 0, LaneZ(lane) + dz);
      notes->noteTransform.emplace_back(Point(group->transform(), "Note", p));
      allPoints.push_back(p);
    }
  return notes;
}

BoxMovement* Wall(Transform& walls, int lane, std::shared_ptr<Material> look) {
  const float z = LaneZ(lane);
  GameObject* track = Point(walls, "Track_" + std::to_string(lane), vec3::zero);
  const Vec3 from(-kWallTravel, 0.9f, z), to(kWallTravel, 0.9f, z);
  auto* path = track->AddComponent<BezierPath>(
      BezierCurve({from, from + Vec3(8, 0, 0), to - Vec3(8, 0, 0), to}), BezierPath::Space::World);

  GameObject* g = Point(walls, "Wall_" + std::to_string(lane), from);
  g->SetTag(tags::kObstakles);
  auto* body = g->AddComponent<Rigidbody>();
  body->SetKinematic(true);
  const Vec3 size(kLaneWidth - 0.2f, 1.8f, 0.8f);
  g->AddComponent<BoxCollider>(size);
  Look(*g, MeshLibrary::RoundedBox(size, 0.2f), std::move(look), vec3::zero, vec3::one);
  auto* wall = g->AddComponent<BoxMovement>();
  wall->pathCreator = path;
  wall->callNextAtValue = kCallNext;
  auto* rumble = g->AddComponent<AudioSource>();
  rumble->clip = SoundLibrary::Get("round_over");
  rumble->SetVolume(0.25f);
  wall->launchSound = rumble;
  g->SetActive(false);
  return wall;
}

// Three walls, one per lane, launched lane by lane. While wall k comes down lane k, wall
// k - 1 is still finishing lane k - 1: the one lane safe from both is lane k + 1.
void BuildWalls(MapFrame& frame, std::vector<Vec3>& allPoints) {
  GameObject* group = Group("Walls", *frame.map);
  auto* walls = group->AddComponent<WallMomentManager>();
  std::array<ListNoteManager*, kLanes> lanes{};
  for (int lane = 0; lane < kLanes; ++lane) {
    lanes[static_cast<std::size_t>(lane)] = LanePoints(*frame.map, lane, allPoints);
    walls->listNote.emplace_back(lanes[static_cast<std::size_t>(lane)]);
  }
  const auto look = Material::Make(kHazard, Pattern::Stripes, kHazardStripe, 1.2f);
  for (int lane = 0; lane < kLanes; ++lane) {
    BoxMovement* wall = Wall(group->transform(), lane, look);
    wall->listNoteAllow.emplace_back(lanes[static_cast<std::size_t>((lane + 1) % kLanes)]);
    walls->boxList.emplace_back(wall);
    Gate(*frame.map, lane);
  }
  frame.gameManager->gameObject().AddComponent<MapManager_15>()->wallMomentManager = walls;
}

// Three pushers on each median, punching towards -Z into the lane beside it.
void BuildPushers(Transform& map) {
  GameObject* group = Group("Pushers", map);
  auto* bank = group->AddComponent<PushBackPlatformer>();
  for (int median = 0; median < 2; ++median)
    for (float x : {-6.f, 0.f, 6.f}) {
      GameObject* pusher =
          Instantiate("Pusher", Vec3(x, 0, MedianZ(median) + 0.3f), kIdentityRotation, &group->transform());
      bank->animators.emplace_back(pusher->GetComponent<Animator>());
    }
}

// Coral towers and drifting balloons around the arena: scenery, out of reach.
void BuildScenery(Transform& map) {
  const auto stripes = Material::Make(kPalette.accent, Pattern::Stripes, ColorHex(0xFFFFFF), 1.5f);
  const auto cap = Material::Make(kPalette.rim);
  for (Vec3 p : {Vec3(-16, 0, -16), Vec3(16, 0, -16), Vec3(-16, 0, 16), Vec3(16, 0, 16)}) {
    GameObject* tower = Point(map, "Tower", p);
    Look(*tower, MeshLibrary::Cylinder(), stripes, Vec3(0, -5, 0), Vec3(2.6f, 14, 2.6f));
    Look(*tower, MeshLibrary::Cone(), cap, Vec3(0, 3.4f, 0), Vec3(3.4f, 2.6f, 3.4f));
  }
  const std::array<Vec4, 3> balloons{ColorHex(0xFF5D8F), ColorHex(0x5CC8FF), ColorHex(0xFFD23F)};
  for (int i = 0; i < 6; ++i) {
    GameObject* balloon =
        Point(map, "Balloon",
              Vec3(-30.f + 11.f * static_cast<float>(i), 7.f + (i % 3) * 2.f, 24.f - (i % 2) * 50.f));
    Look(*balloon, MeshLibrary::Sphere(), Material::Make(balloons[static_cast<std::size_t>(i % 3)]),
         vec3::zero, Vec3(2.2f, 2.6f, 2.2f));
    Look(*balloon, MeshLibrary::Cylinder(), Material::Make(ColorHex(0xFFFFFF)), Vec3(0, -2.2f, 0),
         Vec3(0.05f, 1.8f, 0.05f));
    balloon->AddComponent<MoveForward>()->movePos = Vec3(0.004f, 0, 0);
  }
}

void Sky(const Palette&) {
  if (GameObject* eye = GameObject::Find("/Main Camera")) {
    Camera* camera = eye->GetComponent<Camera>();
    camera->skyTop = ColorHex(0x6FB8FF);
    camera->skyHorizon = ColorHex(0xFFE1C7);
  }
}

// Everyone starts in the two lanes the first wall leaves alone, bots taking seats in both.
std::vector<Vec3> Seats() {
  std::vector<Vec3> seats;
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 3; ++col)
      for (int lane : {1, 2})
        seats.push_back(Vec3(-7.2f + 1.6f * static_cast<float>(row), 0.1f,
                             LaneZ(lane) + 1.6f * static_cast<float>(col - 1)));
  return seats;
}

void BuildMap15() {
  MapFrame frame = Frame(MapID::MAP_15, 10, 300, kPalette);
  Sky(kPalette);
  BuildArena(*frame.map);
  std::vector<Vec3> points;
  BuildWalls(frame, points);
  BuildPushers(*frame.map);
  BuildScenery(*frame.map);
  // The player starts mid-arena, the walls crossing the view from the gates on the left.
  Spawns(frame, Seats(), Vec3(0, 0.1f, LaneZ(1) - 2.4f), 0);
  WayPoints(frame, points);
  // Map points: the middle of each lane at both ends and in the middle; point 5, where a
  // creature that falls comes back, is the far end of the last lane.
  frame.gameManager->itemPosList = {Vec3(-8, 0, LaneZ(0)), Vec3(0, 0, LaneZ(0)),  Vec3(-8, 0, LaneZ(1)),
                                    Vec3(0, 0, LaneZ(1)),  Vec3(-8, 0, LaneZ(2)), Vec3(8, 0, LaneZ(2))};
  matchhud::AddHelpPage("Walls", matchhud::kWallGlyph,
                        "Striped walls sweep down the lanes. Run to a lane no wall is coming down!");
  matchhud::AddHelpPage(
      "Pushers", matchhud::kPusherGlyph,
      "Gloves on the middle strips punch you across. Jump (SPACE) or punch (E) rivals into a wall!");
  ResultStage(frame, Vec3(60, 0, 0), kPalette);
  Instantiate("EliminatedShow", Vec3(-120, 0, 0), kIdentityRotation, frame.map);
}

}  // namespace map15_scene
WR_REGISTER_SCENE(15, "MAP_15", map15_scene::BuildMap15);
}  // namespace wr
