/*
 * Queues functions and runs them from the Update of one component, which is created on first use.
 * Each call is stamped with its frame and due time, and runs in a later frame once that time has
 * come.
 */
#include "platform/services/MainLoopDispatch.h"

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace wr {
namespace {
struct PendingCall {
  long long requestedFrame;
  double due;  // real time
  std::function<void()> fn;
};

// One persistent object per engine runs the pending calls from its Update.
struct Dispatcher : Component {
  static inline Ref<Dispatcher> instance;
  std::vector<PendingCall> pending;

  void Update(float) override {
    auto ready = [](const PendingCall& c) {
      // The strict frame test keeps an undelayed call out of its own frame: queued in frame 10, it
      // runs in frame 11 at the earliest.
      return Time::frameCount() > c.requestedFrame && Time::realtimeSinceStartup() >= c.due;
    };
    // Due calls leave `pending` before the first of them runs, because a call that queues another
    // may reallocate the vector.
    std::vector<PendingCall> now;
    for (auto it = pending.begin(); it != pending.end();) {
      if (ready(*it)) {
        now.push_back(std::move(*it));
        it = pending.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& c : now) c.fn();  // may queue further calls
  }
};

Dispatcher& Get() {
  if (!Dispatcher::instance) {
    GameObject* o = GameObject::Create("MainLoopDispatch");
    GameObject::DontDestroyOnLoad(o);
    Dispatcher::instance = o->AddComponent<Dispatcher>();
  }
  return *Dispatcher::instance;
}
}  // namespace

void RunOnMainLoop(std::function<void()> fn, float realSeconds) {
  Get().pending.push_back({Time::frameCount(), Time::realtimeSinceStartup() + realSeconds, std::move(fn)});
}

}  // namespace wr
