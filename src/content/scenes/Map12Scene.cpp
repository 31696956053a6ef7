// MAP_12, the candy race: a start plaza, a lane of bumpers, a gap to leap, a ramp to a high
// deck with a second gap, a winding section, three narrow bridges over the void, a last gap
// and the finish line. Fastest wins, 150 s.
#include <array>

#include "content/scenes/MapKit.h"
#include "content/scenes/RaceKit.h"
#include "content/ui/MatchHud.h"
#include "match/GameManager.h"
#include "match/OnHitFinish.h"
#include "match/TargetManager.h"
#include "platform/core/Scenes.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace {

using namespace mapkit;

const Palette kSkyPalette{
    ColorHex(0x9FF2D6),  // mint lane
    ColorHex(0xFFEE9E),  // lemon stripes
    ColorHex(0xFF9ECD),  // bubblegum rims and ramps
    ColorHex(0x9A8CFF),  // lilac finish arch
    ColorHex(0x2A2152),  // deep indigo void
};

constexpr float kDeck = 1.5f;  // height of the high deck
constexpr float kGap = 1.8f;   // width of each gap: one running jump clears it
constexpr float kFinishZ = 120;

// A walkable stretch centred on `x` from `z0` to `z1`, striped every `stripe` units, top at `top`.
void Lane(Transform& map, float z0, float z1, float width, float top, float stripe, float x = 0) {
  Floor(map, Vec3(x, top - 0.5f, (z0 + z1) / 2), Vec3(width, 1, z1 - z0), Vec2(width, stripe),
        kSkyPalette.path, kSkyPalette.pathAlt);
}

void Rims(Transform& map, float z0, float z1, float halfWidth, float top) {
  racekit::Rims(map, z0, z1, halfWidth, top, kSkyPalette.rim);
}

// A gap across the whole lane, one running jump wide.
void Gap(Transform& map, float edgeZ, float width, float top) { racekit::Gap(map, edgeZ, kGap, width, top); }

// A lollipop standing on the course's edge: stick and swirl, purely for the candy look.
void Lollipop(Transform& map, Vec3 base, Vec4 candy) {
  GameObject* g = Point(map, "Lollipop", base);
  Look(*g, MeshLibrary::Cylinder(), Material::Make(ColorHex(0xFFFFFF)), Vec3(0, 1.2f, 0),
       Vec3(0.18f, 2.4f, 0.18f));
  Look(*g, MeshLibrary::Sphere(), Material::Make(candy, Pattern::Stripes, ColorHex(0xFFFFFF), 2.5f),
       Vec3(0, 2.9f, 0), Vec3(1.4f, 1.4f, 0.5f));
}

void BuildCourse(Transform& map) {
  Lane(map, -12, 8, 18, 0, 4);     // start plaza
  Lane(map, 8, 30, 10, 0, 2.75f);  // bumper lane
  Rims(map, 8, 30, 5, 0);
  for (Vec3 p : {Vec3(-2.5f, 0, 14), Vec3(2.5f, 0, 14), Vec3(0, 0, 19), Vec3(-3, 0, 24), Vec3(3, 0, 24)})
    Bumper(map, p, 0.45f, 1.6f);
  Gap(map, 30, 10, 0);
  Lane(map, 30 + kGap, 44, 10, 0, 3);
  Ramp(map, Vec3(0, 0, 44), Vec3(0, kDeck, 50), 10, 0.6f, kSkyPalette.rim);
  Lane(map, 50, 58, 10, kDeck, 2);
  Gap(map, 58, 10, kDeck);
  Lane(map, 58 + kGap, 78, 12, kDeck, 3);
  // A slalom of bumpers across the open deck.
  for (Vec3 p :
       {Vec3(-3, kDeck, 64), Vec3(1, kDeck, 64), Vec3(5, kDeck, 64), Vec3(-5, kDeck, 69), Vec3(-1, kDeck, 69),
        Vec3(3, kDeck, 69), Vec3(-3, kDeck, 74), Vec3(1, kDeck, 74), Vec3(5, kDeck, 74)})
    Bumper(map, p, 0.45f, 1.6f);
  Ramp(map, Vec3(0, kDeck, 78), Vec3(0, 0, 84), 12, 0.6f, kSkyPalette.rim);
  Lane(map, 84, 90, 14, 0, 3);
  // Three narrow bridges over the void, each with a bumper to squeeze past.
  for (float x : {-4.5f, 0.f, 4.5f}) {
    Lane(map, 90, 104, 2.4f, 0, 3.5f, x);
    Bumper(map, Vec3(x + (x < 0 ? 0.6f : -0.6f), 0, x == 0 ? 99.f : 95.f), 0.45f, 1.6f);
  }
  Lane(map, 104, 108, 14, 0, 2);
  Gap(map, 108, 14, 0);
  Lane(map, 108 + kGap, 128, 14, 0, 4);  // finish plaza
  const std::array<Vec4, 3> candy{ColorHex(0xFF5D8F), ColorHex(0x5CC8FF), ColorHex(0xFFB347)};
  const std::array<Vec3, 6> sticks{Vec3(-8.3f, 0, -11.3f), Vec3(8.3f, 0, -11.3f), Vec3(-8.3f, 0, 7.3f),
                                   Vec3(8.3f, 0, 7.3f),    Vec3(-6.4f, 0, 127),   Vec3(6.4f, 0, 127)};
  for (std::size_t i = 0; i < sticks.size(); ++i) Lollipop(map, sticks[i], candy[i % candy.size()]);
}

void BuildStages(MapFrame& frame) {
  racekit::Stages(frame,
                  {
                      {-12, 0, {{-3, 0, 34}, {0, 0, 34}, {3, 0, 34}}},
                      {30 + kGap, 0, {{-3, kDeck, 62}, {0, kDeck, 62}, {3, kDeck, 62}}},
                      {58 + kGap, kDeck, {{-3, 0, 87}, {0, 0, 87}, {3, 0, 87}}},
                      {84, 0, {{-4, 0, 113}, {0, 0, 113}, {4, 0, 113}}},
                      {108 + kGap, 0, {{-4, 0, 125}, {0, 0, 125}, {4, 0, 125}}},
                  },
                  18);
}

void BuildMap12() {
  MapFrame frame = Frame(MapID::MAP_12, 12, 400, kSkyPalette);
  BuildCourse(*frame.map);
  BuildStages(frame);
  racekit::FinishLine(frame, kFinishZ, 7, 0, kSkyPalette);
  Spawns(frame, Grid(Vec3(0, 0.1f, -6), 10, 6, 1.5f), Vec3(0, 0.1f, -0.5f), 0);
  std::vector<Vec3> notes;
  for (float z = -8; z <= 124; z += 8) notes.push_back(Vec3(0, z > 50 && z < 78 ? kDeck : 0, z));
  WayPoints(frame, notes);
  matchhud::SetGoal("Race to the finish line first!");
  matchhud::AddHelpPage(
      "Finish", matchhud::kFinishGlyph,
      "Run and jump (SPACE) along the sky course. The first bean over the finish line wins!");
  matchhud::AddHelpPage("Respawn", matchhud::kRespawnGlyph,
                        "Fell off? You start again from the last part of the course you reached.");
  matchhud::SetEarlyEndReason("A racer crossed the finish line!");
  ResultStage(frame, Vec3(60, 0, 0), kSkyPalette);
}

}  // namespace
WR_REGISTER_SCENE(12, "MAP_12", BuildMap12);
}  // namespace wr
