#pragma once
// Turns each step's touching pairs into enter/stay/exit notices for contacts and triggers, and
// delivers them once the step is over, so callbacks may change the world freely. Each step
// reuses the storage of the steps before: no allocations once the busiest step was seen.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace wr {

class Collider;
class Component;

class ContactTracker {
 public:
  struct Touch {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};            // from the second collider toward the first
    Vec3 relativeVelocity{0, 0, 0};  // first minus second
    bool trigger = false;
  };

  // Touches of the step being gathered; the first one recorded for a pair is kept.
  void Record(Collider* a, Collider* b, const Touch& touch);
  // Compares the gathered touches with the last step's and queues the notices.
  void EndStep();
  // Queues exits for every touch of a collider that leaves the world.
  void Forget(const Collider* c);
  // Removes a collider that is being freed, without notices.
  void Drop(const Collider* c);
  // Runs the queued notices, also those that callbacks queue meanwhile.
  void Deliver();

 private:
  enum class Phase { Enter, Stay, Exit };
  using Key = std::pair<Collider*, Collider*>;
  // Pairs in the order they were found, so callbacks run in a repeatable order, with an
  // open-addressing index into them (slot value: entry + 1, 0 when free).
  struct PairList {
    std::vector<std::pair<Key, Touch>> entries;
    std::vector<std::uint32_t> slots;
    bool Add(const Key& k, const Touch& t);
    const Touch* Find(const Key& k) const;
    void Clear();

   private:
    std::size_t SlotOf(const Key& k) const;  // the key's slot, or the free one where it goes
    void Grow();
  };
  struct Notice {
    Phase phase;
    Ref<Collider> self, other;
    Touch touch;  // seen from `self`
  };
  void Queue(Phase phase, const Key& key, const Touch& touch);
  void Dispatch(const Notice& n);
  // Components that hear about a collider's touches, into receivers_.
  void GatherReceivers(Collider& c);
  // Whether any of those components has a stay hook of that kind.
  static bool HearsStays(Collider& c, bool trigger);

  PairList current_, last_;
  std::vector<Notice> queue_;
  std::vector<Component*> receivers_;
  bool delivering_ = false;
};

}  // namespace wr
