#pragma once
#include <cstddef>
#include <vector>

namespace wr {

class Component;

// Update, LateUpdate and FixedUpdate: the hooks a frame's passes call.
inline constexpr std::size_t kFrameHookKinds = 3;

// The components that still take one per-frame hook, in registration order, so a pass visits
// only them. Entries leave as holes (a pass may be running over the list) and the holes are
// squeezed out between frames, keeping the order.
class FrameHookList {
 public:
  // `slot` picks which of a component's slot numbers this list keeps.
  explicit FrameHookList(int slot) : slot_(slot) {}

  void Add(Component& c);
  void Remove(const Component& c);
  // Visits the entries in order; entries added during the pass are visited by it too.
  template <class Call>
  void ForEach(Call call) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (Component* c = entries_[i]) call(*c);
  }
  // Squeezes out the holes once they are many; never call it during a pass.
  void Compact();

 private:
  int slot_;
  std::vector<Component*> entries_;
  std::size_t holes_ = 0;
};

}  // namespace wr
