/*
 * Uploads a mesh's vertices and indices the first time it is bound; after that, Bind finds the
 * entry by the mesh's address and only rebinds its vertex array. A GL context must be current, in
 * the destructor too.
 */
#include "platform/render/GLMeshCache.h"

#include <cstddef>

namespace wr {

GLMeshCache::~GLMeshCache() {
  for (auto& [key, e] : entries_) {
    glDeleteVertexArrays(1, &e.gpu.vao);
    glDeleteBuffers(1, &e.gpu.vertexBuffer);
    glDeleteBuffers(1, &e.gpu.indexBuffer);
  }
}

const GLMeshCache::GpuMesh& GLMeshCache::Bind(const std::shared_ptr<const Mesh>& mesh) {
  auto it = entries_.find(mesh.get());
  if (it != entries_.end()) {
    glBindVertexArray(it->second.gpu.vao);
    return it->second.gpu;
  }
  GpuMesh g;
  glGenVertexArrays(1, &g.vao);
  glBindVertexArray(g.vao);
  glGenBuffers(1, &g.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(MeshVertex)),
               mesh->vertices().data(), GL_STATIC_DRAW);
  glGenBuffers(1, &g.indexBuffer);
  // The vertex array bound above records this binding, so rebinding the array alone brings the
  // indices back.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(std::uint32_t)),
               mesh->indices().data(), GL_STATIC_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  // Locations 0 to 2 are per vertex; GLRenderer puts its instance data at 3 and up.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  g.indexCount = static_cast<GLsizei>(mesh->indices().size());
  // Map nodes do not move, so the returned reference survives later insertions.
  return entries_.emplace(mesh.get(), Entry{mesh, g}).first->second.gpu;
}

}  // namespace wr
