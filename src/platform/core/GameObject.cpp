/*
 * Keeps an object's active state, components and place in the tree in step with the engine. A
 * change of active state is first written through the affected subtree, then sent to the engine as
 * Activate or Deactivate calls inside one batch. Attach registers a component before activating
 * it, and destroy requests go to the engine's queues. Lookups walk down from the engine's root
 * list and skip inactive branches.
 */
#include "platform/core/GameObject.h"

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace wr {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::NotDestroyed(const Component* c) { return !c->destroying_; }

GameObject* GameObject::Create(std::string name, Transform* parent) {
  GameObject* o = Engine::Get().CreateObject(std::move(name));
  if (parent) o->transform_.SetParent(parent, false);
  return o;
}

void GameObject::DetachFromRoots() { Engine::Get().RemoveRoot(this); }
void GameObject::AttachToRoots() { Engine::Get().AddRoot(this); }

// The flag counts only on the root, so an object's answer follows the tree it is in.
bool GameObject::isPersistent() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  return t->gameObject().persistent_;
}

std::string GameObject::path() const {
  std::vector<const std::string*> names;
  // Names are gathered from the object up and joined in reverse: Hand under Arm under Body gives
  // /Body/Arm/Hand.
  for (const Transform* t = &transform_; t; t = t->parent()) names.push_back(&t->gameObject().name_);
  std::string p;
  for (auto it = names.rbegin(); it != names.rend(); ++it) p.append("/").append(**it);
  return p;
}

void GameObject::SetActive(bool on) {
  if (on == activeSelf_) return;
  bool wasActive = activeInHierarchy();
  activeSelf_ = on;
  PropagateActive(wasActive);
}

// Called after this object's own flag or parent changed; `wasActive` is its state before.
void GameObject::PropagateActive(bool wasActive) {
  const Transform* parent = transform_.parent();
  // The parent's stored state already covers everything above it. With an inactive parent the
  // result is false whatever activeSelf_ says.
  const bool nowActive = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (nowActive == wasActive) return;
  // Children whose own flag is off were inactive before and stay inactive. The whole subtree
  // learns its state before any component hears of it, so a handler that asks sees it everywhere.
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    if (&o != this && !o.activeSelf_) return;
    o.activeInHierarchy_ = nowActive;
    for (Transform* child : o.transform_.children()) mark(child->gameObject());
  };
  mark(*this);
  Engine& e = Engine::Get();
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    if (&o != this && !o.activeSelf_) return;
    for (auto& c : o.components_) {
      if (c->destroying_) continue;
      if (nowActive)
        e.Activate(c.get());
      else
        e.Deactivate(c.get());
    }
    for (Transform* child : o.transform_.children()) visit(child->gameObject());
  };
  // Within the batch activations wait until the visit is over, while deactivations run at once.
  e.BeginBatch();
  visit(*this);
  e.EndBatch();
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Owner and list entry come first because Activate may run Awake right here, which can ask for
  // the object or its other components.
  raw->owner_ = this;
  components_.push_back(std::move(c));
  Engine& e = Engine::Get();
  e.Register(raw);
  if (activeInHierarchy()) e.Activate(raw);
}

GameObject* GameObject::Find(std::string_view path) {
  auto& roots = Engine::Get().roots();
  if (!path.empty() && path[0] == '/') {
    path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    // Root names may repeat, so a root that lacks the rest of the path, or whose match is
    // inactive, does not end the search.
    for (GameObject* r : roots) {
      if (r->name_ != head || r->destroying_) continue;
      GameObject* found = r;
      if (slash != std::string_view::npos) {
        Transform* t = r->transform_.Find(path.substr(slash + 1));
        found = t ? &t->gameObject() : nullptr;
      }
      if (found && found->activeInHierarchy()) return found;
    }
    return nullptr;
  }
  // A relative path matches the end of an object's path.
  std::string suffix(1, '/');
  // The leading slash makes whole names match: Arm finds /Body/Arm but not /Body/LeftArm.
  suffix += path;
  std::function<GameObject*(GameObject&)> search = [&](GameObject& o) -> GameObject* {
    if (!o.activeSelf_ || o.destroying_) return nullptr;
    std::string p = o.path();
    if (p.size() >= suffix.size() && p.compare(p.size() - suffix.size(), suffix.size(), suffix) == 0)
      return &o;
    for (Transform* c : o.transform_.children())
      if (GameObject* f = search(c->gameObject())) return f;
    return nullptr;
  };
  for (GameObject* r : roots)
    if (GameObject* f = search(*r)) return f;
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    // Testing the object's own flag is enough, since the walk starts at the roots and never enters
    // an inactive branch.
    if (!o.activeSelf_ || o.destroying_) return;
    if (o.tag_ == tag) out.push_back(&o);
    for (Transform* c : o.transform_.children()) visit(c->gameObject());
  };
  for (GameObject* r : Engine::Get().roots()) visit(*r);
  return out;
}

void GameObject::Destroy(GameObject* obj, float delay) {
  if (obj) Engine::Get().RequestDestroy(obj, delay);
}

void GameObject::Destroy(Component* c) {
  if (c) Engine::Get().RequestDestroy(c);
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  // Marks the root, because scene clearing tests roots only; the object's whole tree is therefore
  // kept with it.
  obj->transform_.root()->gameObject().persistent_ = true;
}

}  // namespace wr
