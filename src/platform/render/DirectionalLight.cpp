/*
 * Keeps the enabled lights in the order they were enabled, so main() is the one enabled longest
 * ago, or null when there is none.
 */
#include "platform/render/DirectionalLight.h"

#include <algorithm>
#include <vector>

namespace wr {
namespace {
std::vector<DirectionalLight*>& EnabledLights() {
  static std::vector<DirectionalLight*> lights;
  return lights;
}
}  // namespace

void DirectionalLight::OnEnable() { EnabledLights().push_back(this); }
void DirectionalLight::OnDisable() { std::erase(EnabledLights(), this); }
DirectionalLight* DirectionalLight::main() {
  return EnabledLights().empty() ? nullptr : EnabledLights().front();
}

}  // namespace wr
