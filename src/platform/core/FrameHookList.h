#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wr {

class Component;

// Update, LateUpdate and FixedUpdate: the hooks a frame's passes call.
inline constexpr std::size_t kFrameHookKinds = 3;

// The started components that still take one per-frame hook, in registration order, so a pass
// visits only them (a scene holds thousands of components that never start: the parts of
// inactive objects). Entries leave as holes, since a pass may be running over the list, and
// the holes are squeezed out between frames, keeping the order.
class FrameHookList {
 public:
  // Joins at the component's place in registration order; never call it during a pass.
  void Add(Component& c);
  void Remove(const Component& c);
  // Visits the entries in order.
  template <class Call>
  void ForEach(Call call) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (Component* c = entries_[i].component) call(*c);
  }
  // Squeezes out the holes once they are many; never call it during a pass.
  void Compact();

 private:
  struct Entry {
    std::uint64_t registration;  // kept by a hole too, so the list stays sorted by it
    Component* component;
  };
  std::vector<Entry>::iterator Find(std::uint64_t registration);

  std::vector<Entry> entries_;
  std::size_t holes_ = 0;
};

}  // namespace wr
