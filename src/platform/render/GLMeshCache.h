#pragma once
#include <map>
#include <memory>

#include "platform/render/GL.h"
#include "platform/render/Mesh.h"

namespace wr {

// Vertex and index buffers of every mesh drawn so far. Meshes are immutable, so a mesh is
// uploaded once; the cache keeps it alive so its address is never reused.
class GLMeshCache {
 public:
  struct GpuMesh {
    GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
    GLsizei indexCount = 0;
  };
  GLMeshCache() = default;
  ~GLMeshCache();
  GLMeshCache(const GLMeshCache&) = delete;
  GLMeshCache& operator=(const GLMeshCache&) = delete;

  // Binds the mesh's vertex array (uploading it on first use).
  const GpuMesh& Bind(const std::shared_ptr<const Mesh>& mesh);

 private:
  struct Entry {
    std::shared_ptr<const Mesh> mesh;
    GpuMesh gpu;
  };
  std::map<const Mesh*, Entry> entries_;
};

}  // namespace wr
