/*
 * Runs the game frame by frame and owns its objects, routines, stage hooks and services. A
 * component passes from Activate (Awake, OnEnable) to the pending starts; FlushStarts then calls
 * Start and adds it to the hook lists that Step walks. A destroy request without delay stops its
 * target at once, and FlushDestroys frees it after the frame's last routines. Hooks can add work
 * while a queue is being handled, so the activation, start and destroy queues are moved out before
 * they are walked. An Engine must exist before Get is called.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/core/TimeState.h"
#include "platform/input/Input.h"

namespace wr {
namespace {
Engine* gEngine = nullptr;
// Longer frames count as a third of a second, so a stall does not make game time jump.
constexpr float kMaxFrameTime = 1.f / 3.f;
}  // namespace

Engine::Engine(EngineConfig config) : config_(config) {
  // Throwing before gEngine is assigned leaves the existing engine in place, as the destructor
  // does not run for a failed constructor.
  if (gEngine) throw std::logic_error("only one Engine may exist at a time");
  gEngine = this;
  TimeState::Get().Reset();
  SceneManager::ResetForEngine();
  Input::Reset();
  if (config_.seeded) Random::Seed(config_.seed);
}

Engine::~Engine() {
  // Tear down every object, persistent ones included, with their OnDestroy hooks.
  for (auto* r : std::vector<GameObject*>(roots_)) DestroyNow(r);
  for (auto& e : routines_)
    if (e.root) e.root.destroy();
  routines_.clear();
  // gEngine is cleared after the services are gone, so their destructors can still call Get().
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  gEngine = nullptr;
}

Engine& Engine::Get() {
  if (!gEngine) throw std::logic_error("no Engine exists");
  return *gEngine;
}

bool Engine::Exists() { return gEngine != nullptr; }

int Engine::AddStageHook(EngineStage stage, std::function<void(float)> hook, int order) {
  int id = nextHookId_++;
  hooks_.push_back({id, stage, order, std::move(hook)});
  // The stable sort keeps hooks with equal stage and order in the order they were added.
  std::stable_sort(hooks_.begin(), hooks_.end(), [](const Hook& a, const Hook& b) {
    return a.stage != b.stage ? a.stage < b.stage : a.order < b.order;
  });
  return id;
}

void Engine::RemoveStageHook(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }),
               hooks_.end());
}

void Engine::RunStage(EngineStage s, float dt) {
  // Hooks may add or remove hooks while running; iterate over a snapshot of ids.
  std::vector<int> ids;
  for (auto& h : hooks_)
    if (h.stage == s) ids.push_back(h.id);
  for (int id : ids) {
    // Looking the id up again skips a hook that an earlier one removed; a hook added meanwhile is
    // not in the snapshot and waits for the stage's next run.
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
    if (it != hooks_.end()) {
      // Called through a copy, because a hook that adds or removes hooks can move or destroy the
      // stored function while it runs.
      auto fn = it->fn;
      fn(dt);
    }
  }
}

// ---- objects ----

GameObject* Engine::CreateObject(std::string name) {
  auto o = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* raw = o.get();
  // The index lets DestroyTree take the object out of objects_ without a search.
  raw->registryIndex_ = objects_.size();
  objects_.push_back(std::move(o));
  roots_.push_back(raw);
  return raw;
}

void Engine::AddRoot(GameObject* o) { roots_.push_back(o); }

void Engine::RemoveRoot(GameObject* o) {
  roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
}

void Engine::Register(Component* c) { c->registration_ = nextRegistration_++; }

void Engine::Unregister(const Component& c) {
  for (auto& list : hookLists_) list.Remove(c);
}

void Engine::MarkHookUnused(const Component& c, FrameHook hook) { hookLists_[hook].Remove(c); }

// The lists hold started components only; one made during a pass starts at the next flush.
template <class Call>
void Engine::RunFrameHook(FrameHook hook, Call call) {
  // A disabled component keeps its place in the list and is passed over here, so enabling it again
  // needs no new entry.
  hookLists_[hook].ForEach([&](Component& c) {
    if (c.live_) call(c);
  });
}

void Engine::BeginBatch() { ++batchDepth_; }

void Engine::EndBatch() {
  // Batches nest; only closing the outermost one activates the queue.
  if (--batchDepth_ > 0) return;
  // Activation may create objects (and open batches) of its own; drain until empty.
  while (!batchQueue_.empty()) {
    auto queue = std::move(batchQueue_);
    batchQueue_.clear();
    // All flags are cleared before the first activation, since these components are no longer in
    // batchQueue_ and must be able to queue again if an Awake opens another batch.
    for (Component* c : queue) c->inBatchQueue_ = false;
    for (Component* c : queue)
      if (!c->destroying_ && c->owner_->activeInHierarchy()) Activate(c);
  }
}

void Engine::CallAwake(Component* c) {
  // Set before the call, so a component that switches itself off and on inside Awake does not get
  // a second Awake.
  c->awoken_ = true;
  c->Awake();
}

void Engine::Activate(Component* c) {
  if (batchDepth_ > 0) {
    if (!c->inBatchQueue_) batchQueue_.push_back(c);
    c->inBatchQueue_ = true;
    return;
  }
  if (c->destroying_) return;
  // Awake comes before the enabled_ test: a disabled component on an active object still gets
  // Awake, but neither OnEnable nor Start until it is enabled.
  if (!c->awoken_) CallAwake(c);
  // Awake may have disabled the component or deactivated its object.
  if (c->live_ || !c->enabled_ || c->destroying_ || !c->owner_->activeInHierarchy()) return;
  // Set before OnEnable because StartRoutine refuses a component that is not live; routines can
  // therefore start in OnEnable.
  c->live_ = true;
  c->OnEnable();
  // Switching off and on before the first Start queues the component twice; FlushStarts drops the
  // repeat.
  if (!c->started_) pendingStart_.push_back(c);
}

void Engine::Deactivate(Component* c) {
  // A component still waiting for its batch leaves the queue without having had Awake or OnEnable
  // from it.
  if (c->inBatchQueue_) {
    std::erase(batchQueue_, c);
    c->inBatchQueue_ = false;
  }
  if (!c->live_) return;
  // Cleared before OnDisable, so a routine started from that handler is refused rather than left
  // running on a disabled component.
  c->live_ = false;
  StopRoutinesOf(c);
  c->OnDisable();
}

void Engine::RequestDestroy(GameObject* o, float delay) {
  if (o->destroying_) return;
  // The object stays fully active until the delay has passed in scaled time; nothing is marked
  // yet.
  if (delay > 0) {
    delayedDestroys_.push_back({TimeState::Get().time + delay, Ref<GameObject>(o)});
    return;
  }
  std::function<void(GameObject&)> mark = [&](GameObject& g) {
    g.destroying_ = true;
    for (auto& c : g.components_) c->destroying_ = true;
    for (Transform* t : g.transform_.children()) mark(t->gameObject());
  };
  // Destroyed components stop acting at once, even though memory goes at the end of frame.
  std::function<void(GameObject&)> quiet = [&](GameObject& g) {
    for (auto& c : g.components_) Deactivate(c.get());
    for (Transform* t : g.transform_.children()) quiet(t->gameObject());
  };
  // The whole tree is marked before any OnDisable runs, so a handler cannot bring part of it back:
  // SetEnabled and Activate both stop at destroying_.
  mark(*o);
  quiet(*o);
  // Only the top of the tree is queued, since DestroyTree goes through the children itself.
  destroyQueue_.push_back(o);
}

void Engine::RequestDestroy(Component* c) {
  if (c->destroying_) return;
  Deactivate(c);
  c->destroying_ = true;
  componentDestroyQueue_.push_back(c);
}

// Trees from RequestDestroy were already stopped there; the destructor and
// DestroyAllExceptPersistent come without that step and get it here.
void Engine::DeactivateTree(GameObject* o) {
  for (auto& c : o->components_) {
    c->destroying_ = true;
    Deactivate(c.get());
  }
  for (Transform* child : o->transform_.children()) DeactivateTree(&child->gameObject());
}

void Engine::DestroyNow(GameObject* o) {
  // The whole tree stops first, parents before children, while every object still exists (a
  // rig letting go of its limbs still finds them); then it is torn down children first.
  DeactivateTree(o);
  // Every component of the tree is marked now; one pass drops their pending starts.
  std::erase_if(pendingStart_, [](const Component* c) { return c->destroying_; });
  DestroyTree(o);
}

void Engine::DestroyTree(GameObject* o) {
  // Walks a copy, because each child detaches itself from this list as it is torn down.
  for (Transform* child : std::vector<Transform*>(o->transform_.children()))
    DestroyTree(&child->gameObject());
  for (auto& c : o->components_) {
    // OnDestroy is paired with Awake: a component that never woke does not hear of its end.
    if (c->awoken_) c->OnDestroy();
    Unregister(*c);
  }
  if (Transform* p = o->transform_.parent())
    p->DetachChild(&o->transform_);
  else
    RemoveRoot(o);
  o->transform_.parent_ = nullptr;
  // Fills the gap with the last object instead of shifting the rest. With A, B, C and A leaving, C
  // moves to slot 0 and its index becomes 0.
  std::size_t idx = o->registryIndex_;
  std::swap(objects_[idx], objects_.back());
  objects_[idx]->registryIndex_ = idx;
  objects_.pop_back();  // frees the object and its components
}

void Engine::FlushDestroys() {
  double now = TimeState::Get().time;
  for (auto& [when, ref] : delayedDestroys_)
    if (when <= now && ref) {
      GameObject* o = ref.get();
      ref.Reset();
      RequestDestroy(o, 0);
    }
  std::erase_if(delayedDestroys_, [](auto& d) { return !d.second; });

  // OnDestroy may request further destroys, so this repeats until both queues stay empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    // Held as Refs because destroying one object can free another in the same batch, such as its
    // child; the test below then skips it.
    std::vector<Ref<GameObject>> refs(objects.begin(), objects.end());
    for (auto& r : refs)
      if (r) DestroyNow(r.get());
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : comps) {
      GameObject* owner = c->owner_;
      if (c->awoken_) c->OnDestroy();
      Unregister(*c);
      std::erase(pendingStart_, c);
      std::erase_if(owner->components_, [c](auto& p) { return p.get() == c; });
    }
  }
  for (auto& list : hookLists_) list.Compact();
}

void Engine::DestroyAllExceptPersistent() {
  for (GameObject* r : std::vector<GameObject*>(roots_))
    if (!r->persistent_) DestroyNow(r);
  destroyQueue_.clear();
  std::erase_if(componentDestroyQueue_, [](Component* c) { return !c->owner_->isPersistent(); });
}

// ---- routines ----

Engine::RoutineEntry* Engine::FindRoutine(RoutineId id) {
  // Entries are appended in id order, so a binary search finds them.
  auto it = std::lower_bound(routines_.begin(), routines_.end(), id,
                             [](const RoutineEntry& e, RoutineId v) { return e.id < v; });
  return (it != routines_.end() && it->id == id) ? &*it : nullptr;
}

// id names the root routine, while h may be the innermost child that is actually waiting. Errors
// and completion are read from the root.
void Engine::Resume(RoutineId id, std::coroutine_handle<> h) {
  FindRoutine(id)->running = true;
  h.resume();
  RoutineEntry* e = FindRoutine(id);  // the vector may have grown meanwhile
  e->running = false;
  if (e->stopped || e->root.done()) {
    if (e->root.done() && e->root.promise().error) {
      try {
        std::rethrow_exception(e->root.promise().error);
      } catch (const std::exception& ex) {
        Log::Error(std::string("routine failed: ") + ex.what());
      } catch (...) {
        Log::Error("routine failed");
      }
    }
    // The entry stays behind with an empty root, so positions hold while PumpRoutines is looping;
    // that function erases it at its end.
    e->root.destroy();
    e->root = {};
  }
}

RoutineId Engine::StartRoutine(Component* owner, Routine r) {
  auto h = r.release();
  if (!h) return 0;
  // live_ is still false during a component's first Awake, so a routine started there is refused
  // too.
  if (!owner || !owner->live_) {
    h.destroy();
    Log::Warning("routine not started: its component is inactive");
    return 0;
  }
  RoutineId id = nextRoutineId_++;
  routines_.push_back({id, owner, h});
  owner->startedRoutines_ = true;
  // The routine begins at once, inside this call, and may already have finished when the caller
  // receives its id.
  Resume(id, h);
  return id;
}

void Engine::StopRoutine(RoutineId id) {
  RoutineEntry* e = FindRoutine(id);
  if (!e || !e->root) return;
  // A coroutine must not be destroyed while it is executing, which happens when a routine stops
  // itself or disables its own component.
  if (e->running) {
    e->stopped = true;  // destroyed once it has suspended
    return;
  }
  e->root.destroy();
  e->root = {};
}

void Engine::StopRoutinesOf(const Component* owner) {
  if (!owner->startedRoutines_) return;  // most components never start one
  for (auto& e : routines_)
    if (e.owner == owner && e.root) StopRoutine(e.id);
}

bool Engine::IsRoutineRunning(RoutineId id) const {
  auto it = std::find_if(routines_.begin(), routines_.end(), [id](auto& e) { return e.id == id; });
  return it != routines_.end() && it->root;
}

static bool WaitIsOver(const RoutineWait& w, bool endOfFrame) {
  auto& t = TimeState::Get();
  using K = RoutineWait::Kind;
  // Each frame pumps twice, and a wait can end in just one of the two: EndOfFrame in the late
  // pump, the others in the one after Update. Seconds follows timeScale, RealSeconds does not.
  switch (w.kind) {
    case K::EndOfFrame:
      return endOfFrame;
    case K::None:
      return !endOfFrame;
    case K::Seconds:
      return !endOfFrame && t.time >= w.until;
    case K::RealSeconds:
      return !endOfFrame && t.realtime >= w.until;
    case K::NextFrame:
      return !endOfFrame && t.frameCount > w.afterFrame;
    case K::Until:
      return !endOfFrame && w.predicate();
  }
  return false;
}

void Engine::PumpRoutines(bool endOfFrame) {
  // Routines started during this pump lie beyond n and are first looked at in the next one.
  std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A copy, since Resume can grow routines_ and invalidate a reference.
    RoutineEntry e = routines_[i];
    if (!e.root || e.stopped) continue;
    // A routine waiting on a nested one has the wait that counts in the deepest child, so that one
    // is tested and resumed.
    Routine::Handle leaf = e.root;
    while (leaf.promise().child) leaf = leaf.promise().child;
    if (WaitIsOver(leaf.promise().wait, endOfFrame)) Resume(e.id, leaf);
  }
  std::erase_if(routines_, [](const RoutineEntry& e) { return !e.root; });
}

// ---- frame loop ----

void Engine::FlushStarts() {
  // Components made inside Start() are started by the next flush (there is one before
  // the fixed steps and one before Update).
  auto batch = std::move(pendingStart_);
  pendingStart_.clear();
  for (Component* c : batch) {
    if (c->started_ || !c->live_) continue;  // a disabled one is queued again on enable
    // Set before Start, so being disabled and enabled inside it does not queue a second Start.
    c->started_ = true;
    // Only started components get frame hooks, so they join the passes here.
    for (auto& list : hookLists_) list.Add(*c);
    c->Start();
  }
}

void Engine::RunFixedSteps(float dt) {
  auto& t = TimeState::Get();
  fixedAccumulator_ += dt;
  int steps = 0;
  // The small tolerance lets a step run when rounding leaves the sum a hair short. With a 0.02 s
  // step, 0.05 s runs two steps and carries 0.01 s over.
  while (fixedAccumulator_ >= t.fixedDeltaTime - 1e-7 && steps < kMaxFixedStepsPerFrame) {
    t.inFixedStep = true;
    RunFrameHook(kFixedUpdateHook, [&](Component& c) { c.FixedUpdate(t.fixedDeltaTime); });
    RunStage(EngineStage::Physics, t.fixedDeltaTime);
    t.inFixedStep = false;
    fixedAccumulator_ -= t.fixedDeltaTime;
    ++steps;
  }
  // A slow frame drops the time it could not simulate instead of spiralling.
  if (steps == kMaxFixedStepsPerFrame)
    fixedAccumulator_ = std::min<double>(fixedAccumulator_, t.fixedDeltaTime);
}

void Engine::Step(float realDt) {
  auto& t = TimeState::Get();
  // A negative time becomes 0. A frame of 0.5 s counts as 0.333 s, and at a timeScale of 0.5
  // deltaTime is then about 0.167 s.
  float unscaled = std::clamp(realDt, 0.f, kMaxFrameTime);
  ++t.frameCount;
  t.unscaledDeltaTime = unscaled;
  t.deltaTime = unscaled * t.timeScale;
  t.realtime += unscaled;
  t.time += t.deltaTime;

  FlushStarts();
  RunStage(EngineStage::Input, t.deltaTime);
  RunFixedSteps(t.deltaTime);
  FlushStarts();
  RunFrameHook(kUpdateHook, [&](Component& c) { c.Update(t.deltaTime); });
  PumpRoutines(false);
  RunStage(EngineStage::Animation, t.deltaTime);
  RunFrameHook(kLateUpdateHook, [&](Component& c) { c.LateUpdate(t.deltaTime); });
  RunStage(EngineStage::Tween, t.deltaTime);
  RunStage(EngineStage::Render, t.deltaTime);
  RunStage(EngineStage::Overlay, t.deltaTime);
  RunStage(EngineStage::Present, t.deltaTime);
  PumpRoutines(true);
  FlushDestroys();
  if (endOfFrame_) {
    // Moved out and cleared first, so an action that sets a new one leaves it for the next frame's
    // end.
    auto action = std::move(endOfFrame_);
    endOfFrame_ = nullptr;
    action();
  }
  Input::EndFrame();
  if (config_.maxFrames >= 0 && t.frameCount >= config_.maxFrames) quit_ = true;
}

void Engine::Run(const std::function<float()>& clock) {
  while (!quit_) Step(clock());
}

void Engine::StepFrames(int n) {
  for (int i = 0; i < n && !quit_; ++i) Step(1.f / 60.f);
}

}  // namespace wr
