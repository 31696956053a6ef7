/*
 * Maps template names to builders and makes objects from them. Instantiate creates the root,
 * places it, and lets the builder fill it inside an engine batch.
 */
#include "platform/core/Templates.h"

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace wr {
namespace {
// std::less<> lets find() take a string_view without building a std::string.
std::map<std::string, Templates::Builder, std::less<>>& TemplateRegistry() {
  static std::map<std::string, Templates::Builder, std::less<>> r;
  return r;
}
}  // namespace

void Templates::Register(std::string name, Builder builder) {
  // The last registration of a name wins.
  TemplateRegistry()[std::move(name)] = std::move(builder);
}

bool Templates::Has(std::string_view name) {
  return TemplateRegistry().find(name) != TemplateRegistry().end();
}

std::vector<std::string> Templates::Names() {
  std::vector<std::string> out;
  for (auto& [n, b] : TemplateRegistry()) out.push_back(n);
  return out;
}

GameObject* Instantiate(std::string_view name, Vec3 position, Quat rotation, Transform* parent) {
  auto it = TemplateRegistry().find(name);
  if (it == TemplateRegistry().end()) {
    Log::Error("unknown template " + std::string(name));
    return nullptr;
  }
  Engine& e = Engine::Get();
  e.BeginBatch();
  GameObject* root = GameObject::Create(std::string(name));
  if (parent) root->transform().SetParent(parent, false);
  // Comes after SetParent because the pose is in world space, and before the builder so that it
  // sees the root already in place.
  root->transform().SetPositionAndRotation(position, rotation);
  it->second(*root);
  e.EndBatch();
  return root;
}

}  // namespace wr
