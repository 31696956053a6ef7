#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace wr {

class GameObject;
class Transform;

// Prefabs: builders registered by name, so objects can be made by name (also over the
// network). A builder fills the root object it is given.
class Templates {
 public:
  using Builder = std::function<void(GameObject& root)>;
  static void Register(std::string name, Builder builder);
  static bool Has(std::string_view name);
  static std::vector<std::string> Names();
};

// Builds the template under `parent` at the given world pose. Awake runs after the whole
// hierarchy exists. Returns nullptr (and logs an error) for an unknown name.
GameObject* Instantiate(std::string_view templateName, Vec3 position = vec3::zero,
                        Quat rotation = kIdentityRotation, Transform* parent = nullptr);

#define WR_REGISTER_TEMPLATE(name, fn)                                   \
  static const bool WR_CONCAT(wrTemplateRegistered_, __COUNTER__) = [] { \
    ::wr::Templates::Register(name, fn);                                 \
    return true;                                                         \
  }()

}  // namespace wr

#include "platform/core/Scenes.h"  // WR_CONCAT
