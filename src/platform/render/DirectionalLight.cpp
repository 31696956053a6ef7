#include "platform/render/DirectionalLight.h"

#include <algorithm>
#include <vector>

namespace wr {
namespace {
std::vector<DirectionalLight*>& Enabled() {
  static std::vector<DirectionalLight*> lights;
  return lights;
}
}  // namespace

void DirectionalLight::OnEnable() { Enabled().push_back(this); }
void DirectionalLight::OnDisable() { std::erase(Enabled(), this); }
DirectionalLight* DirectionalLight::main() { return Enabled().empty() ? nullptr : Enabled().front(); }

}  // namespace wr
