#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/FrameHookList.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace wr {

class GameObject;
class Component;

struct EngineConfig {
  bool headless = true;
  std::uint64_t seed = 0;
  bool seeded = false;
  long long maxFrames = -1;  // quit after this many frames; -1 runs until Quit()
};

// Places in the frame where platform subsystems (physics, animation, tweens, render) run.
// Frame order: Input, fixed steps (FixedUpdate, Physics), Update, routines, Animation,
// LateUpdate, Tween, Render, Overlay, Present, end-of-frame routines, destroys, scene load.
enum class EngineStage { Input, Physics, Animation, Tween, Render, Overlay, Present };

// A per-engine subsystem (physics world, renderer, tween runner...). Made on first use by
// Engine::Service<T>() and destroyed after every object, in reverse order of creation.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

// The one engine of the process: owns every object, runs the frame loop and the routines.
// Tests make one per test; the game makes one in main().
class Engine {
 public:
  // A slow frame runs at most this many fixed steps and drops the rest of its time.
  static constexpr int kMaxFixedStepsPerFrame = 8;

  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;

  static Engine& Get();
  static bool Exists();
  const EngineConfig& config() const { return config_; }

  // Subsystems register their stage work; `order` sorts hooks within a stage. Hooks are
  // removed with the returned id (a subsystem torn down before the engine).
  int AddStageHook(EngineStage stage, std::function<void(float dt)> hook, int order = 0);
  void RemoveStageHook(int id);
  template <class T>
  T& Service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it != services_.end()) return static_cast<T&>(*it->second);
    auto s = std::make_unique<T>();
    T& ref = *s;
    services_.emplace(std::type_index(typeid(T)), std::move(s));
    serviceOrder_.push_back(std::type_index(typeid(T)));
    return ref;
  }
  template <class T>
  bool HasService() const {
    return services_.count(std::type_index(typeid(T))) > 0;
  }

  void Quit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // Runs one frame with the given real frame time (headless: 1/60).
  void Step(float realDt);
  // Runs frames until Quit() or the frame limit; `clock` returns the real time of a frame.
  void Run(const std::function<float()>& clock);
  // Steps `n` frames of 1/60 s (tests).
  void StepFrames(int n);

  // Object registry.
  GameObject* CreateObject(std::string name);
  const std::vector<GameObject*>& roots() const { return roots_; }
  void AddRoot(GameObject* o);
  void RemoveRoot(GameObject* o);
  void RequestDestroy(GameObject* o, float delay);
  void RequestDestroy(Component* c);
  void DestroyAllExceptPersistent();

  // Components are numbered when attached; the frame passes call them in that order.
  void Register(Component* c);
  // Awake/OnEnable of objects created while a batch is open wait until the batch closes, so a
  // builder's whole hierarchy exists before any Awake runs.
  void BeginBatch();
  void EndBatch();
  void Activate(Component* c);    // Awake if due, then OnEnable
  void Deactivate(Component* c);  // OnDisable, routines stopped

  // The per-frame hooks; the base class's empty ones report themselves on their first call,
  // so the component leaves that hook's list and its pass no longer visits it.
  enum FrameHook : std::uint8_t { kUpdateHook, kLateUpdateHook, kFixedUpdateHook };
  void MarkHookUnused(const Component& c, FrameHook hook);

  // Routines.
  RoutineId StartRoutine(Component* owner, Routine r);
  void StopRoutine(RoutineId id);
  void StopRoutinesOf(const Component* owner);
  bool IsRoutineRunning(RoutineId id) const;

  // Pending scene load, run at the end of the frame by the scene manager.
  void SetEndOfFrameAction(std::function<void()> action) { endOfFrame_ = std::move(action); }

 private:
  void FlushStarts();
  void RunFixedSteps(float dt);
  template <class Call>
  void RunFrameHook(FrameHook hook, Call call);
  void Unregister(const Component& c);
  void RunStage(EngineStage s, float dt);
  void PumpRoutines(bool endOfFrame);
  void FlushDestroys();
  void DestroyNow(GameObject* o);
  void DeactivateTree(GameObject* o);
  void DestroyTree(GameObject* o);
  void CallAwake(Component* c);

  struct Hook {
    int id;
    EngineStage stage;
    int order;
    std::function<void(float)> fn;
  };
  struct RoutineEntry {
    RoutineId id;
    Component* owner;
    Routine::Handle root;
    bool running = false;
    bool stopped = false;
  };
  RoutineEntry* FindRoutine(RoutineId id);
  void Resume(RoutineId id, std::coroutine_handle<> h);

  EngineConfig config_;
  std::map<std::type_index, std::unique_ptr<EngineService>> services_;
  std::vector<std::type_index> serviceOrder_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::array<FrameHookList, kFrameHookKinds> hookLists_;
  std::uint64_t nextRegistration_ = 1;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> batchQueue_;
  int batchDepth_ = 0;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<std::pair<double, Ref<GameObject>>> delayedDestroys_;
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  std::vector<RoutineEntry> routines_;
  RoutineId nextRoutineId_ = 1;
  std::function<void()> endOfFrame_;
  bool quit_ = false;
  double fixedAccumulator_ = 0;
};

}  // namespace wr
