#pragma once
// Reusable pieces of the map scenes: the match frame every map needs (anchors, bot list,
// fall plane, result stage), walkable tiles and ramps, trigger zones and point groups.
#include <memory>
#include <string>
#include <vector>

#include "match/MapID.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

namespace wr {
class GameManager;
class BotSpawnController;
class Mesh;
class MeshRenderer;
}  // namespace wr

namespace wr::mapkit {

// Each map has its own candy palette; hazards always use the shared warning colours.
struct Palette {
  Vec4 path;     // main walkable colour
  Vec4 pathAlt;  // alternating tiles, so distance and speed read
  Vec4 rim;      // borders, walls, ramps
  Vec4 accent;   // goal pieces: cage, finish arch, podium
  Vec4 abyss;    // the far floor of the void, darker than anything walkable
};
inline constexpr Vec4 kHazard{1.f, 0.32f, 0.08f, 1};
inline constexpr Vec4 kHazardStripe{1.f, 0.85f, 0.1f, 1};

// The anchors and managers of a map scene, built by Frame().
struct MapFrame {
  GameManager* gameManager = nullptr;
  BotSpawnController* bots = nullptr;
  Transform* map = nullptr;  // "/MAP"
};

// "/GameManager", "/Canvas", "/BOTList", "/MAP" (with its way points and navmesh), the
// fall plane "/MAP/Plane" `fallDepth` under the course, wide enough to catch every fall,
// and the light and the void's floor in the map's palette.
MapFrame Frame(MapID map, float fallDepth, float planeSize, const Palette& palette);

GameObject* Group(std::string name, Transform& parent);
// A drawn part of `piece` (the piece keeps its collider unscaled).
MeshRenderer* Look(GameObject& piece, std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                   Vec3 offset, Vec3 scale);
// A solid static box with rounded edges; `center` is the box centre.
GameObject* Tile(Transform& parent, Vec3 center, Vec3 size, Vec4 color);
GameObject* Tile(Transform& parent, Vec3 center, Vec3 size, std::shared_ptr<Material> material);
// A walkable slab in one seamless collider, so nobody catches on joints between tiles, drawn
// as tiles of `tile` (x by z) alternating the two colours.
GameObject* Floor(Transform& parent, Vec3 center, Vec3 size, Vec2 tile, Vec4 colorA, Vec4 colorB);
// A walkable slope from the middle of its low edge to the middle of its high edge.
GameObject* Ramp(Transform& parent, Vec3 low, Vec3 high, float width, float thickness, Vec4 color);
// An upright post in warning stripes ("Obstakles"): it knocks over whoever bumps into it.
GameObject* Bumper(Transform& parent, Vec3 base, float radius, float height);
GameObject* Zone(Transform& parent, std::string name, std::string tag, Vec3 center, Vec3 size);
GameObject* Point(Transform& parent, std::string name, Vec3 position);
std::vector<Vec3> Grid(Vec3 center, int columns, int rows, float spacing);

// Spawn points: bots in `botPoints` order (first seats first), the player at `playerPoint`.
void Spawns(MapFrame& frame, const std::vector<Vec3>& botPoints, Vec3 playerPoint, float facingDegrees);
// The map's way points, also used by roaming pieces.
void WayPoints(MapFrame& frame, const std::vector<Vec3>& points);
// The result stage with its podium, out of sight of the course at `position`.
void ResultStage(MapFrame& frame, Vec3 position, const Palette& palette);

}  // namespace wr::mapkit
