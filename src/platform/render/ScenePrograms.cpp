/*
 * Caches scene shaders by shading and pattern, building each on first request and returning the
 * same object afterwards.
 */
#include "platform/render/ScenePrograms.h"

#include <string>

#include "platform/render/ShaderSources.h"

namespace wr {

const GLShader& ScenePrograms::Get(SceneShading shading, Pattern pattern) {
  // Both enum values index the array directly, so adding enumerators means raising kShadings or
  // kPatterns to match.
  std::unique_ptr<GLShader>& program = programs_[static_cast<int>(shading)][static_cast<int>(pattern)];
  if (!program) {
    const std::string kind = std::to_string(static_cast<int>(pattern));
    const std::string name = "scene " + std::to_string(static_cast<int>(shading)) + " pattern " + kind;
    const std::string defines = SceneShaderDefines(shading) + ("#define PATTERN " + kind + "\n");
    program = std::make_unique<GLShader>(name.c_str(), shaders::kSceneVertex, shaders::kSceneFragment,
                                         defines.c_str());
  }
  return *program;
}

}  // namespace wr
