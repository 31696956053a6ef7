#include "platform/nav/NavMeshSurface.h"

#include <vector>

#include "platform/core/Scenes.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Physics.h"

namespace wr {

bool NavMeshSurface::Build() {
  std::vector<Vec3> vertices;
  std::vector<unsigned> indices;
  Physics::CollectStaticTriangles(vertices, indices);
  return NavMesh::Get().Build(settings, vertices, indices);
}

void NavMeshSurface::Awake() {
  // Colliders enter physics as the scene's objects wake, so the bake waits for the whole scene.
  loadedListener_ = SceneManager::AddLoadedListener([this](int) {
    if (isActiveAndEnabled()) Build();
  });
}

// A scene is torn down parents first: the mesh goes before the cut-outs below the surface are
// lifted, so they do not rebuild tiles of a mesh nobody will read.
void NavMeshSurface::OnDisable() {
  if (gameObject().isDestroying()) NavMesh::Get().Clear();
}

void NavMeshSurface::OnDestroy() {
  SceneManager::RemoveLoadedListener(loadedListener_);
  NavMesh::Get().Clear();
}

}  // namespace wr
