#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"

namespace wr {
namespace {
// The home scene; the front end fills it in.
void BuildHome() { GameObject::Create("Home"); }
}  // namespace
WR_REGISTER_SCENE(0, "Home", BuildHome);
}  // namespace wr
