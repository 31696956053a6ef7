// MAP_03, Tile Dash: a race over rows of look-alike tiles. A start plaza, a lane of bumpers,
// a gap, a ramp over a deck that dispensers bowl balls across once the first runner is on
// the ramp, and down to the tile rows: in every row one tile holds and the
// rest drop away, the safe one never more than one column from the last. Tiles that hold
// glow yellow for a while when stood on. Past the rows a last gap and the finish line.
// Fastest wins, 150 s; a fall sends you back to the last save point.
#include "content/scenes/RaceKit.h"
#include "content/ui/MatchHud.h"
#include "maps/Dispenser.h"
#include "maps/FakeFlatform.h"
#include "maps/LineFakeFlatForm.h"
#include "maps/ManagerModular.h"
#include "maps/TriggerActiveQuest.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavLocalGraph.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace map03_scene {

using namespace mapkit;

const Palette kTilePalette{
    ColorHex(0xC9F0A8),  // pistachio lanes
    ColorHex(0xFFF6C9),  // cream stripes
    ColorHex(0x7FC7FF),  // sky-blue rims and ramps
    ColorHex(0xFF8A5C),  // coral finish arch
    ColorHex(0x20304F),  // slate void
};
const Vec4 kTileColour = ColorHex(0x8FA8FF);  // every tile alike, periwinkle

constexpr float kDeck = 1.5f;
constexpr float kGap = 1.8f;
constexpr int kColumns = 4;
constexpr int kRows = 6;
constexpr float kPitch = 2.6f;  // tile centre to centre
constexpr float kTileSize = 2.4f;
constexpr float kRowsZ = 73.3f;  // centre of the first row
constexpr float kRowsEndZ = kRowsZ + kPitch * (kRows - 1) + kPitch / 2;
constexpr float kFinishZ = 114;

Vec3 TileCentre(int row, int column) {
  return Vec3((static_cast<float>(column) - (kColumns - 1) / 2.f) * kPitch, 0,
              kRowsZ + static_cast<float>(row) * kPitch);
}

void Lane(Transform& map, float z0, float z1, float width, float top, float stripe) {
  Floor(map, Vec3(0, top - 0.5f, (z0 + z1) / 2), Vec3(width, 1, z1 - z0), Vec2(width, stripe),
        kTilePalette.path, kTilePalette.pathAlt);
}

FakeFlatform* Tile(Transform& row, int r, int c, const std::shared_ptr<Material>& normal,
                   const std::shared_ptr<Material>& lit) {
  GameObject* g = Point(row, "Tile_" + std::to_string(c), TileCentre(r, c) - Vec3(0, 0.2f, 0));
  g->SetTag(std::string(tags::kFakeFlatform));
  const Vec3 size(kTileSize, 0.4f, kTileSize);
  g->AddComponent<BoxCollider>(size)->SetTrigger(true);
  // A held body, so no tile is baked into the navmesh: bots cross on the tile graph.
  g->AddComponent<Rigidbody>()->SetKinematic(true);
  Look(*g, MeshLibrary::RoundedBox(size, 0.12f), normal, vec3::zero, vec3::one);
  auto* tile = g->AddComponent<FakeFlatform>();
  tile->idFlatform = c;
  tile->matNormal = normal;
  tile->matYellow = lit;
  return tile;
}

// The graph bots walk on the rows: from the entry to every tile of the first row, from each
// tile to the three below it in the next row, and from the last row to the landing.
void TileGraph(GameObject& rows) {
  std::vector<Vec3> points{Vec3(0, 0, kRowsZ - 2.4f)};
  std::vector<NavLocalGraph::Edge> edges;
  const auto Index = [](int r, int c) { return 1 + r * kColumns + c; };
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      points.push_back(TileCentre(r, c));
      if (r == 0) edges.emplace_back(0, Index(r, c));
      for (int d = -1; d <= 1 && r > 0; ++d)
        if (c + d >= 0 && c + d < kColumns) edges.emplace_back(Index(r - 1, c + d), Index(r, c));
    }
  points.push_back(Vec3(0, 0, kRowsEndZ + 1.5f));
  const int exit = static_cast<int>(points.size()) - 1;
  for (int c = 0; c < kColumns; ++c) edges.emplace_back(Index(kRows - 1, c), exit);
  rows.AddComponent<NavLocalGraph>(points, edges);
}

ManagerModular* TileRows(Transform& map) {
  GameObject* rows = Group("TileRows", map);
  auto* manager = rows->AddComponent<ManagerModular>();
  auto normal = Material::Make(kTileColour, Pattern::Dots, ColorHex(0xFFFFFF), 1.4f);
  auto lit = Material::Make(ColorHex(0xFFE04A), Pattern::Dots, ColorHex(0xFFFFFF), 1.4f);
  lit->emission = Vec3(0.4f, 0.32f, 0.05f);
  for (int r = 0; r < kRows; ++r) {
    GameObject* row = Group("Row_" + std::to_string(r), rows->transform());
    auto* line = row->AddComponent<LineFakeFlatForm>();
    for (int c = 0; c < kColumns; ++c)
      line->fakeFlatforms.emplace_back(Tile(row->transform(), r, c, normal, lit));
    manager->lineFakes.emplace_back(line);
  }
  TileGraph(*rows);
  // Walking in starts a bot's crossing from the first row; the landing ends it.
  const float width = kColumns * kPitch + 2;
  Zone(map, "CrossingStart", "Untagged", Vec3(0, 1, kRowsZ - 2.4f), Vec3(width, 2, 0.8f))
      ->AddComponent<TriggerActiveQuest>()
      ->switchOnOff = true;
  Zone(map, "CrossingEnd", "Untagged", Vec3(0, 1, kRowsEndZ + 1.5f), Vec3(width, 2, 0.8f))
      ->AddComponent<TriggerActiveQuest>()
      ->switchOnOff = false;
  return manager;
}

// Dispensers at the deck's edges, taking turns from either side and each on its own beat,
// bowling balls across it. They start when the first runner reaches the ramp.
void DeckDispensers(Transform& map, ManagerModular& manager) {
  auto* start = manager.gameObject().AddComponent<BoxCollider>(Vec3(12, 2, 1));
  start->SetCenter(Vec3(0, 1, 44));
  start->SetTrigger(true);
  const auto post = Material::Make(kTilePalette.rim);
  constexpr float kTilt = 80;  // from upright: a little above the level, so balls hop and roll
  const float beats[] = {1.f, 1.6f, 2.2f};
  for (int i = 0; i < 3; ++i) {
    const float side = i % 2 == 0 ? -1.f : 1.f;
    const Vec3 at(side * 7.4f, kDeck + 0.7f, 51.5f + 3.5f * static_cast<float>(i));
    GameObject* drum = Instantiate("Dispenser", at, Euler(0, 0, side * kTilt), &map);
    auto* dispenser = drum->GetComponent<Dispenser>();
    dispenser->shootingDelay = beats[i];
    dispenser->power = 9;
    manager.dispensers.emplace_back(dispenser);
    Look(*Point(map, "DispenserPost", at), MeshLibrary::Cylinder(), post, Vec3(0, -3.5f, 0),
         Vec3(0.9f, 6, 0.9f));
  }
}

void BuildCourse(MapFrame& frame) {
  Transform& map = *frame.map;
  Lane(map, -12, 8, 18, 0, 4);  // start plaza
  Lane(map, 8, 30, 12, 0, 2.75f);
  racekit::Rims(map, 8, 30, 6, 0, kTilePalette.rim);
  for (Vec3 p : {Vec3(-3, 0, 14), Vec3(3, 0, 14), Vec3(0, 0, 20), Vec3(-3.5f, 0, 25), Vec3(3.5f, 0, 25)})
    Bumper(map, p, 0.45f, 1.6f);
  racekit::Gap(map, 30, kGap, 12, 0);
  Lane(map, 30 + kGap, 44, 12, 0, 3);
  Ramp(map, Vec3(0, 0, 44), Vec3(0, kDeck, 50), 12, 0.6f, kTilePalette.rim);
  Lane(map, 50, 60, 12, kDeck, 2);
  Ramp(map, Vec3(0, kDeck, 60), Vec3(0, 0, 66), 12, 0.6f, kTilePalette.rim);
  Lane(map, 66, kRowsZ - kPitch / 2, 12, 0, 2);
  DeckDispensers(map, *TileRows(map));
  Lane(map, kRowsEndZ, 100, 12, 0, 3);
  racekit::Gap(map, 100, kGap, 12, 0);
  Lane(map, 100 + kGap, 122, 14, 0, 4);  // finish plaza
  racekit::FinishLine(frame, kFinishZ, 7, 0, kTilePalette);
}

// Stage 4 is the one past the rows: a bot starting its crossing is already in it.
void BuildStages(MapFrame& frame) {
  racekit::Stages(frame,
                  {
                      {-12, 0, {{-3, 0, 36}, {0, 0, 36}, {3, 0, 36}}},
                      {30 + kGap, 0, {{-3, kDeck, 56}, {0, kDeck, 56}, {3, kDeck, 56}}},
                      {50, kDeck, {{-3, 0, 69}, {0, 0, 69}, {3, 0, 69}}},
                      {66, 0, {{-3, 0, 95}, {0, 0, 95}, {3, 0, 95}}},
                      {kRowsEndZ, 0, {{-3, 0, 106}, {0, 0, 106}, {3, 0, 106}}},
                      {100 + kGap, 0, {{-4, 0, 118}, {0, 0, 118}, {4, 0, 118}}},
                  },
                  18);
}

void Sky() {
  if (GameObject* eye = GameObject::Find("/Main Camera")) {
    Camera* camera = eye->GetComponent<Camera>();
    camera->skyTop = ColorHex(0x6FB8FF);
    camera->skyHorizon = ColorHex(0xE8FFE0);
  }
}

void HelpPages() {
  matchhud::AddHelpPage("Course", matchhud::kPathGlyph,
                        "Race to the finish line! Falling sends you back to the last save point.");
  matchhud::AddHelpPage("Tiles", matchhud::kFallGlyph,
                        "Only one tile in each row holds you, next to the last one. Yellow tiles are safe!");
}

void BuildMap03() {
  MapFrame frame = Frame(MapID::MAP_03, 12, 400, kTilePalette);
  BuildCourse(frame);
  BuildStages(frame);
  Sky();
  Spawns(frame, Grid(Vec3(0, 0.1f, -6), 10, 6, 1.5f), Vec3(0, 0.1f, -0.5f), 0);
  std::vector<Vec3> notes;
  for (float z = -8; z <= 120; z += 8)
    if (z < 66 || z > kRowsEndZ) notes.push_back(Vec3(0, z > 50 && z < 60 ? kDeck : 0, z));
  WayPoints(frame, notes);
  ResultStage(frame, Vec3(60, 0, 0), kTilePalette);
  HelpPages();
}

WR_REGISTER_SCENE(3, "MAP_03", BuildMap03);

}  // namespace map03_scene
}  // namespace wr
