#include "platform/core/FrameHookList.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace wr {

std::vector<FrameHookList::Entry>::iterator FrameHookList::Find(std::uint64_t registration) {
  return std::lower_bound(entries_.begin(), entries_.end(), registration,
                          [](const Entry& e, std::uint64_t r) { return e.registration < r; });
}

void FrameHookList::Add(Component& c) {
  // Components mostly start in the order they were made, so most joins are at the end.
  if (entries_.empty() || entries_.back().registration < c.registration_)
    entries_.push_back({c.registration_, &c});
  else
    entries_.insert(Find(c.registration_), {c.registration_, &c});
}

void FrameHookList::Remove(const Component& c) {
  auto it = Find(c.registration_);
  if (it == entries_.end() || it->component != &c) return;  // not in this list
  it->component = nullptr;
  ++holes_;
}

void FrameHookList::Compact() {
  if (holes_ <= 64 || holes_ * 4 <= entries_.size()) return;
  std::erase_if(entries_, [](const Entry& e) { return !e.component; });
  holes_ = 0;
}

}  // namespace wr
