#include "platform/physics/ContactTracker.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace wr {

bool ContactTracker::PairList::Add(const Key& k, const Touch& t) {
  if (!index.emplace(k, entries.size()).second) return false;
  entries.emplace_back(k, t);
  return true;
}

const ContactTracker::Touch* ContactTracker::PairList::Find(const Key& k) const {
  auto it = index.find(k);
  return it == index.end() ? nullptr : &entries[it->second].second;
}

void ContactTracker::PairList::Clear() {
  entries.clear();
  index.clear();
}

void ContactTracker::Record(Collider* a, Collider* b, const Touch& touch) {
  if (a == b) return;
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
  for (auto& [key, touch] : last_.entries)
    if (!current_.Find(key)) Queue(Phase::Exit, key, touch);
  std::swap(current_, last_);
  current_.Clear();
}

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
  queue_.push_back({phase, key.first, key.second, touch});
  queue_.push_back({phase, key.second, key.first, mirrored});
}

void ContactTracker::Deliver() {
  if (delivering_) return;  // the running loop picks up what was queued
  delivering_ = true;
  for (std::size_t i = 0; i < queue_.size(); ++i) {
    Notice n = queue_[i];  // copied: callbacks may queue more and move the storage
    Dispatch(n);
  }
  queue_.clear();
  delivering_ = false;
}

namespace {
// Components that hear about a collider's touches: those of its object and of the object
// that owns its body. Taken as a snapshot, since callbacks may add components.
std::vector<Component*> Receivers(Collider& c) {
  std::vector<Component*> out;
  auto add = [&out](GameObject& o) {
    for (auto& comp : o.components()) out.push_back(comp.get());
  };
  add(c.gameObject());
  if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject())
    add(rb->gameObject());
  return out;
}
}  // namespace

void ContactTracker::Dispatch(const Notice& n) {
  Collider* self = n.self.get();
  Collider* other = n.other.get();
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
  for (Component* c : Receivers(*self)) {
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
