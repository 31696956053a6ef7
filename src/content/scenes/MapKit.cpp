/*
 * Builds the parts that match maps share: the match objects, floors, ramps and hazards, and the
 * lists bots and players are placed from. A scene calls Frame first, because Spawns, WayPoints and
 * ResultStage all write into the objects it leaves in the MapFrame. Solid pieces keep collider and
 * drawing apart: the collider sits on the piece itself, the mesh on a "Look" child. Positions are
 * world positions even when a parent is given; only the offset passed to Look is local.
 * Separately, a static initialiser hands AutoPilot the routine that lets a bot brain steer the
 * local player.
 */
#include "content/scenes/MapKit.h"

#include <glm/geometric.hpp>

#include "bots/BotController.h"
#include "bots/BotSpawnController.h"
#include "match/AutoPilot.h"
#include "match/GameManager.h"
#include "match/NoteListOnMap.h"
#include "match/PlanceManager.h"
#include "match/Player.h"
#include "match/Tags.h"
#include "match/WinLandController.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

namespace wr::mapkit {
namespace {

// Edges are rounded a little for the chunky candy look, never more than the piece allows.
float Rounding(Vec3 size) { return std::min(0.12f, 0.45f * std::min({size.x, size.y, size.z})); }

GameObject* Child(Transform& parent, std::string name, Vec3 position) {
  GameObject* g = GameObject::Create(std::move(name), &parent);
  g->transform().SetPosition(position);
  return g;
}

}  // namespace

GameObject* Group(std::string name, Transform& parent) {
  return GameObject::Create(std::move(name), &parent);
}

GameObject* Point(Transform& parent, std::string name, Vec3 position) {
  return Child(parent, std::move(name), position);
}

// The mesh hangs on a child of its own, so offset and scale shape only the drawing and leave the
// piece's collider and its other children as they are. The renderer is returned so that callers
// can still adjust it, for example to switch off shadows.
MeshRenderer* Look(GameObject& piece, std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                   Vec3 offset, Vec3 scale) {
  GameObject* look = GameObject::Create("Look", &piece.transform());
  look->transform().SetLocalPosition(offset);
  look->transform().SetLocalScale(scale);
  return look->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

namespace {
// The corner radius follows the thinnest side: a slab 1 thick gets the full 0.12, one 0.2 thick
// only 0.09.
void Paint(GameObject& piece, Vec3 size, std::shared_ptr<Material> material) {
  Look(piece, MeshLibrary::RoundedBox(size, Rounding(size)), std::move(material), vec3::zero, vec3::one);
}
}  // namespace

GameObject* Tile(Transform& parent, Vec3 center, Vec3 size, Vec4 color) {
  return Tile(parent, center, size, Material::Make(color));
}

// The position is the middle of the block, not its top: a block 1.4 tall must be centred at 0.7 to
// stand on ground at height 0.
GameObject* Tile(Transform& parent, Vec3 center, Vec3 size, std::shared_ptr<Material> material) {
  GameObject* g = Child(parent, "Tile", center);
  g->AddComponent<BoxCollider>(size);
  Paint(*g, size, std::move(material));
  return g;
}

// One collider spans the whole floor and the tiles are only drawn, so there are no joints to catch
// on. Both tile sizes must be above zero, since the loops advance by them.
GameObject* Floor(Transform& parent, Vec3 center, Vec3 size, Vec2 tile, Vec4 colorA, Vec4 colorB) {
  GameObject* g = Child(parent, "Floor", center);
  g->AddComponent<BoxCollider>(size);
  auto a = Material::Make(colorA), b = Material::Make(colorB);
  const Vec3 corner = -size * 0.5f;
  int i = 0;
  // The 0.01 of slack keeps rounding errors in x from adding a sliver of a tile at the far edge.
  for (float x = 0; x < size.x - 0.01f; x += tile.x, ++i) {
    int j = 0;
    for (float z = 0; z < size.z - 0.01f; z += tile.y, ++j) {
      // The last row and column are cut to what is left: a side of 10 with tiles of 4 gives pieces
      // of 4, 4 and 2.
      const Vec3 piece(std::min(tile.x, size.x - x), size.y, std::min(tile.y, size.z - z));
      const Vec3 at = corner + Vec3(x, 0, z) + piece * 0.5f;
      Look(*g, MeshLibrary::RoundedBox(piece, Rounding(piece)), (i + j) % 2 ? b : a, at, vec3::one);
    }
  }
  return g;
}

// Low and high are the ends of the walking line, so the box is centred half a thickness beneath
// their midpoint. They must differ, because the direction is divided by their distance.
GameObject* Ramp(Transform& parent, Vec3 low, Vec3 high, float width, float thickness, Vec4 color) {
  Vec3 along = high - low;
  float length = glm::length(along);
  GameObject* g = Child(parent, "Ramp", (low + high) * 0.5f - Vec3(0, thickness * 0.5f, 0));
  g->transform().SetRotation(LookRotation(along / length));
  const Vec3 size(width, thickness, length);
  g->AddComponent<BoxCollider>(size);
  Paint(*g, size, Material::Make(color));
  return g;
}

GameObject* Bumper(Transform& parent, Vec3 base, float radius, float height) {
  GameObject* g = Child(parent, "Bumper", base + Vec3(0, height * 0.5f, 0));
  g->SetTag(tags::kObstakles);
  g->AddComponent<CapsuleCollider>(radius, height);
  // Warning bands around the post, so a hazard reads as one from any side.
  Look(*g, MeshLibrary::Capsule(radius, height),
       Material::Make(kHazard, Pattern::Stripes, kHazardStripe, 3.5f), vec3::zero, vec3::one);
  return g;
}

// A trigger reports contact without blocking anyone. It has no mesh, so it stays invisible unless
// the caller adds a Look.
GameObject* Zone(Transform& parent, std::string name, std::string tag, Vec3 center, Vec3 size) {
  GameObject* g = Child(parent, std::move(name), center);
  g->SetTag(std::move(tag));
  g->AddComponent<BoxCollider>(size)->SetTrigger(true);
  return g;
}

// Points run along x first, then row by row along z, centred on the given point. Five columns 6
// apart start at -12 and end at 12; a count of zero gives an empty list.
std::vector<Vec3> Grid(Vec3 center, int columns, int rows, float spacing) {
  std::vector<Vec3> points;
  const Vec3 origin = center - Vec3((columns - 1) * spacing * 0.5f, 0, (rows - 1) * spacing * 0.5f);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) points.push_back(origin + Vec3(c * spacing, 0, r * spacing));
  return points;
}

namespace {

// A warm sun, soft sky fill, and the dark floor of the void far under the course: the
// candy-light walkways read against it from any camera angle.
void Scenery(Transform& map, float fallDepth, float planeSize, const Palette& palette) {
  // The follow camera the controls orbit around the local player.
  GameObject* eye = GameObject::Create("Main Camera");
  eye->SetTag(Camera::kMainTag);
  eye->transform().SetPosition(Vec3(0, 6, -16));
  Camera* camera = eye->AddComponent<Camera>();
  camera->skyBottom = palette.abyss;
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<DirectionalLight>();
  RenderWorld::Get().environment = Environment{};
  // The kill volume is 2 thick, so this sheet lies 1 below its underside: with a fall depth of 10
  // the volume spans -11 to -9 and the sheet is at -12.
  GameObject* abyss = Child(map, "Abyss", Vec3(0, -fallDepth - 2, 0));
  Look(*abyss, MeshLibrary::Plane(), Material::Make(palette.abyss), vec3::zero, Vec3(planeSize, 1, planeSize))
      ->castShadows = false;
}

}  // namespace

MapFrame Frame(MapID map, float fallDepth, float planeSize, const Palette& palette) {
  MapFrame frame;
  GameObject* gm = GameObject::Create("GameManager");
  frame.gameManager = gm->AddComponent<GameManager>();
  frame.gameManager->mapID = map;

  Instantiate("MatchCanvas")->SetName("Canvas");

  GameObject* botList = GameObject::Create("BOTList");
  frame.bots = botList->AddComponent<BotSpawnController>();

  GameObject* mapRoot = GameObject::Create("MAP");
  frame.map = &mapRoot->transform();
  mapRoot->AddComponent<NoteListOnMap>();
  // Baked for the bean's capsule (radius 0.4, 1.6 tall); steps up to 0.4 are walked.
  NavBuildSettings& nav = mapRoot->AddComponent<NavMeshSurface>()->settings;
  // These are starting values that a scene may change after Frame returns, as map 16 does to keep
  // paths further from its edges.
  nav.agentRadius = 0.4f;
  nav.agentHeight = 1.6f;
  nav.maxClimb = 0.4f;
  // Map 18 looks this object up by the name "Plane", so renaming it here breaks that scene.
  GameObject* plane =
      Zone(*frame.map, "Plane", "Untagged", Vec3(0, -fallDepth, 0), Vec3(planeSize, 2, planeSize));
  plane->AddComponent<PlanceManager>();
  Scenery(*frame.map, fallDepth, planeSize, palette);
  return frame;
}

// The list keeps the order of botPoints, so scenes put the seats they want first at the front.
// Points are appended, and a second call would add to the earlier ones.
void Spawns(MapFrame& frame, const std::vector<Vec3>& botPoints, Vec3 playerPoint, float facingDegrees) {
  Transform& list = frame.bots->transform();
  GameObject* bots = Group("BotSpawns", list);
  for (std::size_t i = 0; i < botPoints.size(); ++i) {
    GameObject* p = Point(bots->transform(), "Spawn_" + std::to_string(i), botPoints[i]);
    p->transform().SetRotation(Euler(0, facingDegrees, 0));
    frame.bots->spawnPosition.spawnPos.emplace_back(p);
  }
  GameObject* player = Point(list, "PlayerSpawn", playerPoint);
  player->transform().SetRotation(Euler(0, facingDegrees, 0));
  frame.bots->playerSpawnPos.spawnPoss.emplace_back(player);
}

void WayPoints(MapFrame& frame, const std::vector<Vec3>& points) {
  GameObject* group = Group("WayPoints", *frame.map);
  auto* notes = frame.map->gameObject().GetComponent<NoteListOnMap>();
  for (std::size_t i = 0; i < points.size(); ++i)
    notes->notes.emplace_back(Point(group->transform(), "Note_" + std::to_string(i), points[i]));
}

// The floor is a child of the stage, so it is hidden and shown along with it. Everything is wired
// up before the stage is switched off at the end.
void ResultStage(MapFrame& frame, Vec3 position, const Palette& palette) {
  GameObject* stage = Instantiate("ResultStage", position, Quat{1, 0, 0, 0}, frame.map);
  Tile(stage->transform(), position + Vec3(0, -1.2f, 0), Vec3(16, 1, 12), palette.rim);
  auto* win = stage->GetComponent<WinLandController>();
  win->cameraResuft->GetComponent<Camera>()->skyBottom = palette.abyss;
  frame.gameManager->winLandController = win;
  stage->SetActive(false);
}

}  // namespace wr::mapkit

namespace wr {
namespace {
// --autoplay: the bot brain takes the local player's steering through a navigation agent.
const bool kAutoPilotInstalled = [] {
  // Only the routine is stored at start-up; its body runs when AutoPilot calls it with a player.
  // The constant exists to make this registration happen.
  AutoPilot::SetInstaller([](Player& player) {
    if (!player.GetComponent<NavAgent>()) player.gameObject().AddComponent<NavAgent>();
    player.isAutoPiloted = true;
    player.gameObject().AddComponent<BotController>(player)->InitPilot();
  });
  return true;
}();
}  // namespace
}  // namespace wr
