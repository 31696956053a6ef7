#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace wr {

// Draws a shared mesh with a shared material at this object's transform. Either may be
// swapped at any time; a renderer without both draws nothing.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Material> material;
  bool castShadows = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace wr
