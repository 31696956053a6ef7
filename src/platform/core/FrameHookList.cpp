#include "platform/core/FrameHookList.h"

#include "platform/core/Component.h"

namespace wr {

void FrameHookList::Add(Component& c) {
  c.hookSlots_[slot_] = entries_.size();
  entries_.push_back(&c);
}

void FrameHookList::Remove(const Component& c) {
  std::size_t i = c.hookSlots_[slot_];
  if (i >= entries_.size() || entries_[i] != &c) return;  // already left this list
  entries_[i] = nullptr;
  ++holes_;
}

void FrameHookList::Compact() {
  if (holes_ <= 64 || holes_ * 4 <= entries_.size()) return;
  std::size_t kept = 0;
  for (Component* c : entries_) {
    if (!c) continue;
    c->hookSlots_[slot_] = kept;
    entries_[kept++] = c;
  }
  entries_.resize(kept);
  holes_ = 0;
}

}  // namespace wr
