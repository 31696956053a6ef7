#include "content/scenes/MapKit.h"

#include <glm/geometric.hpp>

#include "bots/BotController.h"
#include "bots/BotSpawnController.h"
#include "match/AutoPilot.h"
#include "match/GameManager.h"
#include "match/NoteListOnMap.h"
#include "match/PlanceManager.h"
#include "match/Player.h"
#include "match/UIManager.h"
#include "match/WinLandController.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"

namespace wr::mapkit {
namespace {

// The look of a piece, kept in one place so every piece is painted alike: a child mesh
// scaled to the piece (the piece's own scale stays 1, so its collider keeps its size).
void Paint(GameObject& piece, std::shared_ptr<const Mesh> mesh, Vec3 scale, Vec4 color) {
  GameObject* look = GameObject::Create("Mesh", &piece.transform());
  look->transform().SetLocalScale(scale);
  look->AddComponent<MeshRenderer>(std::move(mesh), Material::Make(color));
}

GameObject* Child(Transform& parent, std::string name, Vec3 position) {
  GameObject* g = GameObject::Create(std::move(name), &parent);
  g->transform().SetPosition(position);
  return g;
}

}  // namespace

GameObject* Group(std::string name, Transform& parent) { return GameObject::Create(std::move(name), &parent); }

GameObject* Point(Transform& parent, std::string name, Vec3 position) { return Child(parent, std::move(name), position); }

GameObject* Tile(Transform& parent, Vec3 center, Vec3 size, Vec4 color) {
  GameObject* g = Child(parent, "Tile", center);
  g->AddComponent<BoxCollider>(size);
  Paint(*g, MeshLibrary::Box(), size, color);
  return g;
}

GameObject* Ramp(Transform& parent, Vec3 low, Vec3 high, float width, float thickness, Vec4 color) {
  Vec3 along = high - low;
  float length = glm::length(along);
  GameObject* g = Child(parent, "Ramp", (low + high) * 0.5f - Vec3(0, thickness * 0.5f, 0));
  g->transform().SetRotation(LookRotation(along / length));
  g->AddComponent<BoxCollider>(Vec3(width, thickness, length));
  Paint(*g, MeshLibrary::Box(), Vec3(width, thickness, length), color);
  return g;
}

GameObject* Post(Transform& parent, Vec3 base, float radius, float height, Vec4 color, std::string tag) {
  GameObject* g = Child(parent, "Post", base + Vec3(0, height * 0.5f, 0));
  g->SetTag(std::move(tag));
  g->AddComponent<CapsuleCollider>(radius, height);
  Paint(*g, MeshLibrary::Capsule(radius, height), Vec3(1), color);
  return g;
}

GameObject* Zone(Transform& parent, std::string name, std::string tag, Vec3 center, Vec3 size) {
  GameObject* g = Child(parent, std::move(name), center);
  g->SetTag(std::move(tag));
  g->AddComponent<BoxCollider>(size)->SetTrigger(true);
  return g;
}

std::vector<Vec3> Grid(Vec3 center, int columns, int rows, float spacing) {
  std::vector<Vec3> points;
  const Vec3 origin = center - Vec3((columns - 1) * spacing * 0.5f, 0, (rows - 1) * spacing * 0.5f);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) points.push_back(origin + Vec3(c * spacing, 0, r * spacing));
  return points;
}

MapFrame Frame(MapID map, float fallDepth, float planeSize) {
  MapFrame frame;
  GameObject* gm = GameObject::Create("GameManager");
  frame.gameManager = gm->AddComponent<GameManager>();
  frame.gameManager->mapID = map;

  if (Templates::Has("MatchCanvas")) {
    GameObject* canvas = Instantiate("MatchCanvas");
    canvas->SetName("Canvas");
  } else {
    GameObject::Create("Canvas")->AddComponent<UIManager>();
  }

  // The follow camera (steered by the match's camera area) and the sun.
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>();
  camera->transform().SetPosition({0, 6, -14});
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetRotation(Euler(50, 30, 0));
  sun->AddComponent<DirectionalLight>();
  RenderWorld::Get().environment = Environment{};

  GameObject* botList = GameObject::Create("BOTList");
  frame.bots = botList->AddComponent<BotSpawnController>();

  GameObject* mapRoot = GameObject::Create("MAP");
  frame.map = &mapRoot->transform();
  mapRoot->AddComponent<NoteListOnMap>();
  mapRoot->AddComponent<NavMeshSurface>();
  GameObject* plane = Zone(*frame.map, "Plane", "Untagged", Vec3(0, -fallDepth, 0), Vec3(planeSize, 2, planeSize));
  plane->AddComponent<PlanceManager>();
  return frame;
}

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

void ResultStage(MapFrame& frame, Vec3 position, const Palette& palette) {
  GameObject* stage = Instantiate("ResultStage", position, Quat{1, 0, 0, 0}, frame.map);
  Tile(stage->transform(), position + Vec3(0, -1.2f, 0), Vec3(16, 1, 12), palette.rim);
  frame.gameManager->winLandController = stage->GetComponent<WinLandController>();
  stage->SetActive(false);
}

}  // namespace wr::mapkit

namespace wr {
namespace {
// --autoplay: the bot brain takes the local player's steering through a navigation agent.
const bool kAutoPilotInstalled = [] {
  AutoPilot::SetInstaller([](Player& player) {
    if (!player.GetComponent<NavAgent>()) player.gameObject().AddComponent<NavAgent>();
    player.isAutoPiloted = true;
    player.gameObject().AddComponent<BotController>(player)->InitPilot();
  });
  return true;
}();
}  // namespace
}  // namespace wr
