/*
 * Sorts a physics step's touching pairs into new, lasting and ended ones and calls the matching
 * hooks on both sides. Record fills current_ during the step; EndStep compares it with last_,
 * queues the notices and makes it the new last_. Nothing reaches a component until Deliver runs,
 * which works through the queue in order. Each pair is stored once, and Queue splits it into one
 * notice per side.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace wr {

// Linear probing from the key's hash. The mask needs a power-of-two slot count, and the loop ends
// only because a free slot exists, so callers must never probe an empty table.
std::size_t ContactTracker::PairList::SlotOf(const Key& k) const {
  const std::size_t mask = slots.size() - 1;
  std::size_t h = (reinterpret_cast<std::uintptr_t>(k.first) * 0x9E3779B97F4A7C15ull) ^
                  (reinterpret_cast<std::uintptr_t>(k.second) * 0xC2B2AE3D27D4EB4Full);
  for (std::size_t i = (h >> 17) & mask;; i = (i + 1) & mask)
    if (slots[i] == 0 || entries[slots[i] - 1].first == k) return i;
}

// A new size changes the mask and so every entry's slot, hence the full re-insert. Sizes run 64,
// 128, 256, keeping them powers of two.
void ContactTracker::PairList::Grow() {
  slots.assign(std::max<std::size_t>(64, slots.size() * 2), 0);
  for (std::size_t e = 0; e < entries.size(); ++e)
    slots[SlotOf(entries[e].first)] = static_cast<std::uint32_t>(e + 1);
}

bool ContactTracker::PairList::Add(const Key& k, const Touch& t) {
  // At most half full, so probes stay short.
  if (2 * (entries.size() + 1) > slots.size()) Grow();
  // Looked up after Grow, which would move the slot. With 64 slots, the 33rd pair (66 > 64)
  // doubles the table first.
  std::size_t i = SlotOf(k);
  if (slots[i] != 0) return false;
  entries.emplace_back(k, t);
  slots[i] = static_cast<std::uint32_t>(entries.size());
  return true;
}

const ContactTracker::Touch* ContactTracker::PairList::Find(const Key& k) const {
  if (slots.empty()) return nullptr;
  std::uint32_t e = slots[SlotOf(k)];
  return e == 0 ? nullptr : &entries[e - 1].second;
}

// Keeps the slot count and capacity for the next step.
void ContactTracker::PairList::Clear() {
  entries.clear();
  std::fill(slots.begin(), slots.end(), 0u);
}

void ContactTracker::Record(Collider* a, Collider* b, const Touch& touch) {
  if (a == b) return;
  // Lower address first, so a pair reported as (a, b) and as (b, a) shares one key. Swapping the
  // sides reverses the directions, but the point stays.
  if (b < a) {
    Touch flipped = touch;
    flipped.normal = -touch.normal;
    flipped.relativeVelocity = -touch.relativeVelocity;
    current_.Add({b, a}, flipped);
  } else {
    current_.Add({a, b}, touch);
  }
}

void ContactTracker::EndStep() {
  for (auto& [key, touch] : current_.entries) Queue(last_.Find(key) ? Phase::Stay : Phase::Enter, key, touch);
  // An ended pair has no touch in this step, so its exit carries the one from the step before.
  for (auto& [key, touch] : last_.entries)
    if (!current_.Find(key)) Queue(Phase::Exit, key, touch);
  std::swap(current_, last_);
  current_.Clear();
}

// Taking the pairs out of last_ keeps EndStep from queueing a second exit. The list is rebuilt,
// since emptying single slots would cut the probe chains running through them.
void ContactTracker::Forget(const Collider* c) {
  PairList kept;
  for (auto& [key, touch] : last_.entries) {
    if (key.first == c || key.second == c)
      Queue(Phase::Exit, key, touch);
    else
      kept.Add(key, touch);
  }
  last_ = std::move(kept);
}

// Otherwise the next EndStep could pass the freed pointer to Queue.
void ContactTracker::Drop(const Collider* c) {
  PairList kept;
  for (auto& [key, touch] : last_.entries)
    if (key.first != c && key.second != c) kept.Add(key, touch);
  last_ = std::move(kept);
}

void ContactTracker::Queue(Phase phase, const Key& key, const Touch& touch) {
  Touch mirrored = touch;
  mirrored.normal = -touch.normal;
  mirrored.relativeVelocity = -touch.relativeVelocity;
  // Each side is asked separately, so a stay may be queued for just one of them.
  if (phase != Phase::Stay || HearsStays(*key.first, touch.trigger))
    queue_.push_back({phase, key.first, key.second, touch});
  if (phase != Phase::Stay || HearsStays(*key.second, touch.trigger))
    queue_.push_back({phase, key.second, key.first, mirrored});
}

// Most touches stay for many steps and most receivers have no stay hook: a stay nobody hears
// is not queued at all.
bool ContactTracker::HearsStays(Collider& c, bool trigger) {
  auto hears = [trigger](GameObject& o) {
    return std::any_of(o.components().begin(), o.components().end(),
                       [trigger](const auto& comp) { return comp->hearsStays(trigger); });
  };
  if (hears(c.gameObject())) return true;
  Rigidbody* rb = c.attachedRigidbody();
  return rb && &rb->gameObject() != &c.gameObject() && hears(rb->gameObject());
}

void ContactTracker::Deliver() {
  if (delivering_) return;  // the running loop picks up what was queued
  delivering_ = true;
  // By index and with the size read anew each round, as callbacks can append to the queue.
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    Notice n = std::move(queue_[i]);  // taken out: callbacks may queue more and move the storage
    Dispatch(n);
  }
  queue_.clear();
  delivering_ = false;
}

// Those of its object and of the object that owns its body. Taken as a snapshot, since
// callbacks may add components; Deliver never runs nested, so one scratch list serves.
void ContactTracker::GatherReceivers(Collider& c) {
  receivers_.clear();
  auto add = [this](GameObject& o) {
    for (auto& comp : o.components()) receivers_.push_back(comp.get());
  };
  add(c.gameObject());
  // A body on the collider's own object would add the same components twice.
  if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
    add(rb->gameObject());
}

void ContactTracker::Dispatch(const Notice& n) {
  Collider* self = n.self.get();
  Collider* other = n.other.get();
  // The notice is dropped if either side is gone by the time it is delivered.
  if (!self || !other) return;
  Collision collision;
  if (!n.touch.trigger) {
    collision.collider = other;
    collision.gameObject = &other->gameObject();
    collision.rigidbody = other->attachedRigidbody();
    collision.point = n.touch.point;
    collision.normal = n.touch.normal;
    collision.relativeVelocity = n.touch.relativeVelocity;
  }
  GatherReceivers(*self);
  for (Component* c : receivers_) {
    // A callback before this one may have switched this receiver off.
    if (!c->isActiveAndEnabled()) continue;
    switch (n.phase) {
      case Phase::Enter:
        n.touch.trigger ? c->OnTriggerEnter(*other) : c->OnCollisionEnter(collision);
        break;
      case Phase::Stay:
        n.touch.trigger ? c->OnTriggerStay(*other) : c->OnCollisionStay(collision);
        break;
      case Phase::Exit:
        n.touch.trigger ? c->OnTriggerExit(*other) : c->OnCollisionExit(collision);
        break;
    }
  }
}

}  // namespace wr
