#pragma once
#include <memory>

#include "platform/render/GLShader.h"
#include "platform/render/Material.h"
#include "platform/render/SceneShading.h"

namespace wr {

// The scene shader's variants, one per way of lighting and surface pattern. Each is linked
// the first time a frame draws with it, so variants a game never shows cost nothing.
class ScenePrograms {
 public:
  const GLShader& Get(SceneShading shading, Pattern pattern);

 private:
  static constexpr int kShadings = 4;
  static constexpr int kPatterns = 4;
  std::unique_ptr<GLShader> programs_[kShadings][kPatterns];
};

}  // namespace wr
