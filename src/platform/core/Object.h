#pragma once
#include <memory>

namespace wr {

// Base of everything a Ref can point at. The liveness token is shared with every Ref;
// it is reset when the object is really destroyed (at the end of the frame).
class Object {
 public:
  Object() : alive_(std::make_shared<bool>(true)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive_ = false; }

  const std::shared_ptr<bool>& aliveToken() const { return alive_; }

 private:
  std::shared_ptr<bool> alive_;
};

// Weak reference that turns empty when its target is destroyed: a missing target counts
// as no target, so code checks `if (ref)` instead of holding dangling pointers.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U>
  Ref(const Ref<U>& other) {
    Reset(other.get());
  }

  void Reset(T* target = nullptr) {
    target_ = target;
    token_.reset();
    if (target) token_ = static_cast<const Object*>(target)->aliveToken();
  }

  // The object holds the only owning handle of its token, so the token expires exactly when
  // the object goes. Asking whether it expired is a plain read; locking it (two atomic
  // updates on every use of every Ref) was a few percent of a headless frame.
  T* get() const { return token_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<bool> token_;
};

}  // namespace wr
