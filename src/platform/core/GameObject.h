#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace wr {

class Component;

// A named, tagged node of the scene with a transform and components. Objects are owned by
// the engine; Create() makes one, Destroy() removes it at the end of the frame.
class GameObject : public Object {
 public:
  // New object in the current scene, optionally under `parent` (local pose = identity).
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  // Active object by absolute path ("/MAP/Plane") or, without a leading slash, by name or
  // path suffix anywhere; nullptr when none.
  static GameObject* Find(std::string_view path);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // Deferred to the end of the frame (or after `delay` scaled seconds); children go too.
  static void Destroy(GameObject* obj, float delay = 0);
  static void Destroy(Component* c);
  // Keeps a root object (and its children) alive across scene loads.
  static void DontDestroyOnLoad(GameObject* obj);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string_view t) { tag_ = t; }
  bool CompareTag(std::string_view t) const { return tag_ == t; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool isDestroying() const { return destroying_; }
  bool isPersistent() const;
  // Absolute path such as "/MAP/Plane".
  std::string path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && NotDestroyed(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && NotDestroyed(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* c = GetComponent<T>()) return c;
    for (Transform* child : transform_.children())
      if (T* c = child->gameObject().GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Component;
  friend class Transform;
  void DetachFromRoots();
  void AttachToRoots();
  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> c);
  void PropagateActive(bool wasActive);
  static bool NotDestroyed(const Component* c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && NotDestroyed(c.get())) out.push_back(t);
    for (Transform* child : transform_.children())
      child->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // this and every ancestor active; kept by PropagateActive
  bool destroying_ = false;
  bool persistent_ = false;
  std::size_t registryIndex_ = 0;
};

}  // namespace wr
