// MAP_05, Monster Run: a race through monster ground. A start plaza and a short lane lead
// into a wide meadow where three shaggy monsters roam, and where the first runner through
// lets a caged guard out at the meadow's far end; whoever they catch is sent back to the
// last save point. Past the meadow a gap and the giant's yard, where a stomping giant with
// a mallet charges whoever comes into sight; then the finish line. Fastest wins, 120 s.
#include <cmath>

#include "content/scenes/RaceKit.h"
#include "content/ui/MatchHud.h"
#include "maps/ActiveMonster.h"
#include "maps/MonsterClicked.h"
#include "maps/MonsterController.h"
#include "match/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace map05_scene {

using namespace mapkit;

const Palette kMeadowPalette{
    ColorHex(0xB8F2C8),  // mint meadow
    ColorHex(0xE6FFD1),  // pale-lime stripes
    ColorHex(0xB58CFF),  // lavender rims
    ColorHex(0xFFC23D),  // sunflower finish arch
    ColorHex(0x1F2A44),  // dusky void
};

constexpr float kGap = 1.8f;
constexpr float kMeadowStart = 18, kMeadowEnd = 62;
constexpr float kMeadowWidth = 26;
constexpr float kYardStart = kMeadowEnd + kGap, kYardEnd = 86;
constexpr float kYardWidth = 20;
// The giant charges only at runners within its arena's reach of this point, so it never
// follows them as far as the finish line.
const Vec3 kGiantArena(0, 0, 66);
constexpr float kFinishZ = 98;
constexpr float kBarHeight = 2.4f;

void Lane(Transform& map, float z0, float z1, float width, float stripe) {
  Floor(map, Vec3(0, -0.5f, (z0 + z1) / 2), Vec3(width, 1, z1 - z0), Vec2(width, stripe), kMeadowPalette.path,
        kMeadowPalette.pathAlt);
}

// Round bushes along the meadow's rims: they give the monsters' ground its edge.
void Bushes(Transform& map) {
  const auto leaf = Material::Make(ColorHex(0x4CC26B), Pattern::Dots, ColorHex(0x7FE39A), 2);
  for (float z = kMeadowStart + 2; z < kMeadowEnd; z += 6)
    for (float side : {-1.f, 1.f}) {
      GameObject* bush = Point(map, "Bush", Vec3(side * (kMeadowWidth / 2 + 0.9f), 0, z));
      Look(*bush, MeshLibrary::Sphere(), leaf, Vec3(0, 0.6f, 0), Vec3(1.8f, 1.4f, 1.8f))->castShadows = false;
    }
}

// The guard's cage by the meadow's far end: a ring of striped bars that sink one after
// another once the first runner has crossed the meadow's middle, and then the guard is out.
void GuardCage(MapFrame& frame) {
  Transform& map = *frame.map;
  const Vec3 home(-9.5f, 0, 56);
  frame.gameManager->itemPosList = {Vec3(0, 0, 40), Vec3(0, 0, 40), home};
  GameObject* cage = Group("Cage", map);
  auto* guard = Instantiate("GuardMonster", home, Euler(0, 90, 0), &cage->transform())
                    ->GetComponent<MonsterController>();
  GameObject* gate = Point(cage->transform(), "Gate", home - Vec3(0, kBarHeight, 0));
  auto* release = Zone(map, "GateZone", "Untagged", Vec3(0, 1, 42), Vec3(kMeadowWidth, 2, 1))
                      ->AddComponent<ActiveMonster>();
  release->monsterController = guard;
  const auto stripes = Material::Make(kHazard, Pattern::Stripes, kHazardStripe, 3);
  for (int i = 0; i < 5; ++i) {
    const float angle = 1.2566f * static_cast<float>(i);
    GameObject* bar = Point(gate->transform(), "Bar",
                            gate->transform().position() +
                                Vec3(1.9f * std::cos(angle), kBarHeight * 1.5f, 1.9f * std::sin(angle)));
    bar->AddComponent<BoxCollider>(Vec3(0.3f, kBarHeight, 0.3f));
    bar->AddComponent<Rigidbody>()->SetKinematic(true);  // held, and no wall of the navmesh
    Look(*bar, MeshLibrary::Cylinder(), stripes, vec3::zero, Vec3(0.3f, kBarHeight, 0.3f));
    release->gateParts.emplace_back(bar);
  }
}

// A wide yard past the gap, room to dodge, with the giant turning by its left side.
void GiantYard(MapFrame& frame) {
  Transform& map = *frame.map;
  Lane(map, kYardStart, kYardEnd, kYardWidth, 4);
  racekit::Rims(map, kYardStart, kYardEnd, kYardWidth / 2, 0, kMeadowPalette.rim);
  frame.gameManager->itemPosList.at(MonsterClicked::kArenaAnchor) = kGiantArena;
  Instantiate("StompingGiant", Vec3(-5, 0, 75), Euler(0, 90, 0), &map);
}

void BuildCourse(MapFrame& frame) {
  Transform& map = *frame.map;
  Lane(map, -12, 8, 18, 4);  // start plaza
  Lane(map, 8, kMeadowStart, 12, 2.5f);
  Lane(map, kMeadowStart, kMeadowEnd, kMeadowWidth, 4);
  racekit::Rims(map, kMeadowStart, kMeadowEnd, kMeadowWidth / 2, 0, kMeadowPalette.rim);
  Bushes(map);
  GuardCage(frame);
  for (Vec3 at : {Vec3(-6, 0, 30), Vec3(6, 0, 40), Vec3(0, 0, 52)})
    Instantiate("RoamingMonster", at, Euler(0, 180, 0), &map);
  racekit::Gap(map, kMeadowEnd, kGap, kMeadowWidth, 0);
  GiantYard(frame);
  Lane(map, kYardEnd, 106, 14, 4);  // finish plaza
  racekit::FinishLine(frame, kFinishZ, 7, 0, kMeadowPalette);
}

void BuildStages(MapFrame& frame) {
  racekit::Stages(frame,
                  {
                      {-12, 0, {{-3, 0, 22}, {0, 0, 22}, {3, 0, 22}}},
                      {kMeadowStart, 0, {{-3, 0, 66}, {0, 0, 66}, {3, 0, 66}}},
                      {kMeadowEnd + kGap, 0, {{-3, 0, 88}, {0, 0, 88}, {3, 0, 88}}},
                      {84, 0, {{-4, 0, 102}, {0, 0, 102}, {4, 0, 102}}},
                  },
                  kMeadowWidth);
}

// The monsters roam between these, all over the meadow.
void MonsterWayPoints(MapFrame& frame) {
  std::vector<Vec3> points;
  for (float z = kMeadowStart + 6; z < kMeadowEnd - 3; z += 8)
    for (float x : {-8.f, 0.f, 8.f}) points.push_back(Vec3(x, 0, z));
  WayPoints(frame, points);
}

void Sky() {
  if (GameObject* eye = GameObject::Find("/Main Camera")) {
    Camera* camera = eye->GetComponent<Camera>();
    camera->skyTop = ColorHex(0x7EC8FF);
    camera->skyHorizon = ColorHex(0xFFF0C8);
  }
}

void HelpPages() {
  matchhud::AddHelpPage("Course", matchhud::kPathGlyph,
                        "Race to the finish line! Falling sends you back to the last save point.");
  matchhud::AddHelpPage("Monsters", matchhud::kFallGlyph,
                        "Monsters roam the meadow and a guard waits in its cage. When one raises its fist, "
                        "run: a blow sends you back! Past the gap a giant charges: dodge its mallet.");
}

void BuildMap05() {
  MapFrame frame = Frame(MapID::MAP_05, 12, 400, kMeadowPalette);
  BuildCourse(frame);
  BuildStages(frame);
  MonsterWayPoints(frame);
  Sky();
  Spawns(frame, Grid(Vec3(0, 0.1f, -6), 10, 6, 1.5f), Vec3(0, 0.1f, -0.5f), 0);
  ResultStage(frame, Vec3(70, 0, 0), kMeadowPalette);
  HelpPages();
}

WR_REGISTER_SCENE(5, "MAP_05", BuildMap05);

}  // namespace map05_scene
}  // namespace wr
