/*
 * Assembles the shared parts of a race course from the map kit's tiles, zones and points. The
 * course runs along +z and is centred on x = 0; heights are measured from the walking surface,
 * `top`. Most pieces hang straight under the map, while FinishLine and Stages also hand their
 * result to the game manager, so the frame passed to them must already hold both the map and the
 * manager.
 */
#include "content/scenes/RaceKit.h"

#include "match/GameManager.h"
#include "match/OnHitFinish.h"
#include "match/Tags.h"
#include "match/TargetManager.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr::racekit {

using namespace mapkit;

// With edgeZ 10 and gap 3 the lips are centred at 9.7 and 13.3, each 0.6 deep, so the stripes end
// at the brink and none hangs over the void.
void Gap(Transform& map, float edgeZ, float gap, float width, float top) {
  auto lip = Material::Make(kHazard, Pattern::Checks, kHazardStripe, 2);
  for (float z : {edgeZ - 0.3f, edgeZ + gap + 0.3f}) {
    GameObject* g = Point(map, "Lip", Vec3(0, top + 0.01f, z));
    Look(*g, MeshLibrary::Box(), lip, vec3::zero, Vec3(width, 0.02f, 0.6f))->castShadows = false;
  }
  // The jump zone covers the last 1.5 units before the near edge and stands on the surface.
  Zone(map, "JumpPosConnect", std::string(tags::kJumpPosConnect), Vec3(0, top + 0.75f, edgeZ - 0.75f),
       Vec3(width, 1.5f, 1.5f));
}

// Each wall is 0.5 thick and centred 0.25 beyond halfWidth, so its inner face leaves the full
// width walkable. z1 must exceed z0, or the length is not positive.
void Rims(Transform& map, float z0, float z1, float halfWidth, float top, Vec4 color) {
  for (float side : {-1.f, 1.f})
    Tile(map, Vec3(side * (halfWidth + 0.25f), top + 0.3f, (z0 + z1) / 2), Vec3(0.5f, 0.6f, z1 - z0), color);
}

void FinishLine(MapFrame& frame, float z, float halfWidth, float top, const Palette& palette) {
  Transform& map = *frame.map;
  GameObject* strip = Point(map, "FinishStrip", Vec3(0, top + 0.01f, z));
  Look(*strip, MeshLibrary::Box(), Material::Make(ColorHex(0xFFFFFF), Pattern::Checks, ColorHex(0x2A2152), 2),
       vec3::zero, Vec3(2 * halfWidth, 0.02f, 1.2f))
      ->castShadows = false;
  // For halfWidth 5 the posts fill x from 5 to 6 on either side and the 12-wide beam ends flush
  // with their outer faces, resting on their tops at 4.
  for (float x : {-halfWidth - 0.5f, halfWidth + 0.5f})
    Tile(map, Vec3(x, top + 2, z), Vec3(1, 4, 1), palette.accent);
  Tile(map, Vec3(0, top + 4.4f, z), Vec3(2 * halfWidth + 2, 0.8f, 1),
       Material::Make(palette.accent, Pattern::Checks, ColorHex(0xFFFFFF), 1.25f));
  GameObject* finish = Zone(map, "Finish", "Untagged", Vec3(0, top + 1.5f, z), Vec3(2 * halfWidth, 3, 1));
  frame.gameManager->onHitFinish = finish->AddComponent<OnHitFinish>();
}

// Each stage needs at least one target, because both bands are parented to the first one.
void Stages(MapFrame& frame, const std::vector<Stage>& stages, float bandWidth) {
  GameObject* group = Group("Stages", *frame.map);
  auto* course = group->AddComponent<TargetWithStage>();
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const Stage& s = stages[i];
    GameObject* stage = Group("Stage_" + std::to_string(i), group->transform());
    std::vector<GameObject*> points;
    for (Vec3 t : s.targets) points.push_back(Point(stage->transform(), "Target", t + Vec3(0, 0.1f, 0)));
    // The entry band hangs under a target point, so it is not itself a target.
    Zone(points.front()->transform(), "StagePos", std::string(tags::kStagePos),
         Vec3(0, s.top + 1, s.entryZ + 0.75f), Vec3(bandWidth, 2, 1.5f));
    // The save band is centred 1.75 past the entry band, which leaves half a unit between them.
    Zone(points.front()->transform(), "SavePos", std::string(tags::kSavePos),
         Vec3(0, s.top + 1, s.entryZ + 2.5f), Vec3(bandWidth, 2, 1));
    // Appended in loop order, so an index here matches the index in `stages`.
    course->TargetManager.emplace_back(stage->AddComponent<TargetManager>());
  }
  frame.gameManager->target.targetWithStage = course;
}

}  // namespace wr::racekit
