// Whole autoplayed rounds on each built map, headless, with 15 participants (the normal 14
// bots and the autopiloted player) and with 50 (a first tournament round's field, here more
// bots beside the spawned ones), and the first round of a PvP run. Per map:
// how much faster than real time a round runs, where a frame's time goes, the bare Bullet
// step inside the physics stage, and peak memory.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "bots/BotController.h"
#include "frontend/StageManager.h"
#include "frontend/StageMatchServices.h"
#include "match/AutoPilot.h"
#include "match/GameManager.h"
#include "match/MatchServices.h"
#include "match/RoundResult.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavClock.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/NullRenderer.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Storage.h"

namespace wr {
namespace round_bench {

// The built maps, one line each: the benchmark's name and the scene it plays.
struct BenchMap {
  const char* name;
  int scene;
};
constexpr BenchMap kMaps[] = {
    {"Map01", 1},  {"Map02", 2},  {"Map03", 3},  {"Map04", 4},  {"Map05", 5},  {"Map06", 6},
    {"Map07", 7},  {"Map08", 8},  {"Map09", 9},  {"Map10", 10}, {"Map11", 11}, {"Map12", 12},
    {"Map13", 13}, {"Map14", 14}, {"Map15", 15}, {"Map16", 16}, {"Map17", 17}, {"Map18", 18},
};
constexpr int kFieldSizes[] = {15, 50};

// CPU time of this thread: what one core spends, whatever else the machine is running.
struct CpuClock {
  using duration = std::chrono::nanoseconds;
  using time_point = std::chrono::time_point<CpuClock>;
  static time_point now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return time_point(duration(static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec));
  }
};
using Clock = CpuClock;
constexpr long long kFrameLimit = 60LL * 60 * 5;  // a round that never ends stops here

// Time between two moments, summed over the round. The split is read thousands of times a
// round, so it uses the monotonic clock (read in user space; the thread's CPU clock is a
// system call that cost a tenth of a frame); on a core of its own the two agree.
class SpanTimer {
 public:
  void Begin() { start_ = std::chrono::steady_clock::now(); }
  void End() { total_ += std::chrono::steady_clock::now() - start_; }
  double seconds() const { return std::chrono::duration<double>(total_).count(); }

 private:
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::duration total_{};
};

// Times the hooks of a stage between two orders (the whole stage by default).
void TimeStage(Engine& engine, EngineStage stage, SpanTimer& timer, int from = -1000000, int to = 1000000) {
  engine.AddStageHook(
      stage, [&timer](float) { timer.Begin(); }, from);
  engine.AddStageHook(
      stage, [&timer](float) { timer.End(); }, to);
}

// Bullet's own step (collision detection, solver, integration), from its tick callbacks.
void TimeBulletStep(SpanTimer& timer) {
  btDiscreteDynamicsWorld& world = PhysicsWorld::Get().dynamics();
  world.setInternalTickCallback(
      [](btDynamicsWorld* w, btScalar) { static_cast<SpanTimer*>(w->getWorldUserInfo())->Begin(); }, &timer,
      true);
  world.setInternalTickCallback(
      [](btDynamicsWorld* w, btScalar) { static_cast<SpanTimer*>(w->getWorldUserInfo())->End(); }, &timer,
      false);
}

// Broadphase pairs, sampled once a second of play: what the narrow phase has to look at.
struct PairCount {
  double all = 0, withTrigger = 0, triggerTrigger = 0, triggerStatic = 0, sleepingStatic = 0;
  double awakeBodies = 0, sleepingBodies = 0;
  double joints = 0;  // of limp ragdolls
  long long samples = 0;

  void Add(const PairCount& o) {
    all += o.all;
    withTrigger += o.withTrigger;
    triggerTrigger += o.triggerTrigger;
    triggerStatic += o.triggerStatic;
    sleepingStatic += o.sleepingStatic;
    awakeBodies += o.awakeBodies;
    sleepingBodies += o.sleepingBodies;
    joints += o.joints;
    samples += o.samples;
  }
};

void CountPairs(PairCount& count) {
  auto kind = [](const btBroadphaseProxy* p) {
    return static_cast<PhysicsObjectKind>(
        static_cast<const btCollisionObject*>(p->m_clientObject)->getUserIndex());
  };
  btDiscreteDynamicsWorld& world = PhysicsWorld::Get().dynamics();
  const btCollisionObjectArray& objects = world.getCollisionObjectArray();
  for (int i = 0; i < objects.size(); ++i) {
    if (objects[i]->getUserIndex() != static_cast<int>(PhysicsObjectKind::Body)) continue;
    (objects[i]->isActive() ? count.awakeBodies : count.sleepingBodies) += 1;
  }
  count.joints += world.getNumConstraints();
  btOverlappingPairCache* cache = world.getPairCache();
  for (int i = 0; i < cache->getNumOverlappingPairs(); ++i) {
    const btBroadphasePair& pair = cache->getOverlappingPairArray()[i];
    PhysicsObjectKind a = kind(pair.m_pProxy0), b = kind(pair.m_pProxy1);
    if (b == PhysicsObjectKind::Trigger) std::swap(a, b);
    count.all += 1;
    const auto* oa = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* ob = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if ((a == PhysicsObjectKind::Static && !ob->isActive()) ||
        (b == PhysicsObjectKind::Static && !oa->isActive()))
      count.sleepingStatic += 1;
    if (a != PhysicsObjectKind::Trigger) continue;
    count.withTrigger += 1;
    if (b == PhysicsObjectKind::Trigger) count.triggerTrigger += 1;
    if (b == PhysicsObjectKind::Static) count.triggerStatic += 1;
  }
  ++count.samples;
}

// The process's peak resident memory since the last ResetPeakMemory, so each benchmark
// reports its own rounds and not the largest one run before it.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // in kilobytes
  return 0;
}

// Fills the field up to `participants` with more bots, beside the spawned ones, before GO.
void AddBots(int participants) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  const std::size_t spawned = gm->playerList.size();
  MatchServices& services = MatchServices::Get();
  for (int slot = static_cast<int>(spawned); slot < participants; ++slot) {
    Player* beside = gm->playerList[static_cast<std::size_t>(slot) % spawned].get();
    if (!beside) continue;
    const float ring = 0.9f * static_cast<float>(slot / static_cast<int>(spawned));
    Vec3 at = beside->transform().position() + Vec3(ring, 0, ring);
    GameObject* obj = Instantiate("BotTemplate", at, beside->transform().rotation());
    auto* bot = obj ? obj->GetComponent<BotController>() : nullptr;
    if (!bot) continue;
    const int row = slot % (services.LeaderboardSize() - 1);
    bot->playerInfo.Init(services.LeaderboardName(row), Random::IntExclusive(0, services.SkinCount()), row);
    bot->Init(slot);
    gm->playerList.emplace_back(bot);
  }
}

struct RoundRun {
  double cpuSeconds = 0, physicsSeconds = 0, noticeSeconds = 0, bulletSeconds = 0, animationSeconds = 0,
         tweenSeconds = 0, navigationSeconds = 0;
  double simulatedSeconds = 0;
  long long frames = 0, steps = 0;
  PairCount pairs;
  bool finished = false;

  void Add(const RoundRun& r) {
    cpuSeconds += r.cpuSeconds;
    physicsSeconds += r.physicsSeconds;
    noticeSeconds += r.noticeSeconds;
    bulletSeconds += r.bulletSeconds;
    animationSeconds += r.animationSeconds;
    tweenSeconds += r.tweenSeconds;
    navigationSeconds += r.navigationSeconds;
    simulatedSeconds += r.simulatedSeconds;
    frames += r.frames;
    steps += r.steps;
    pairs.Add(r.pairs);
  }
};

// With `pvp` the round is a PvP run's first: its fifty entrants, of whom forty go through.
RoundRun PlayOneRound(int scene, int seed, int participants, bool pvp) {
  EngineConfig config;
  config.headless = true;
  config.seeded = true;
  config.seed = static_cast<unsigned>(seed);
  Engine engine(config);
  InstallNullRenderer(engine);  // as a headless run of the game
  StageMatchServices services;
  MatchServices::Install(&services);
  AutoPilot::SetEnabled(true);
  SpanTimer physics, notices, bullet, animation, tween;
  RoundRun run;
  TimeStage(engine, EngineStage::Physics, physics);
  TimeStage(engine, EngineStage::Physics, notices, PhysicsWorld::kNoticeOrder - 1,
            PhysicsWorld::kNoticeOrder + 1);
  engine.AddStageHook(
      EngineStage::Physics,
      [&run](float) {
        if (run.steps++ % 50 == 0) CountPairs(run.pairs);
      },
      PhysicsWorld::kStepOrder);
  TimeStage(engine, EngineStage::Animation, animation);
  TimeStage(engine, EngineStage::Tween, tween);
  TimeBulletStep(bullet);

  std::optional<RoundResult> result;
  RoundResult::SetListener([&](const RoundResult& r) { result = r; });
  Instantiate("StageManager");  // the persistent front end and its save
  StageManager::Instance->StartRoutine(StageManager::Instance->Init());
  StageManager::Instance->pvpManager.isPvpActive = pvp;
  SceneManager::LoadSceneNow(scene);

  NavClock::Reset();
  NavClock::SetEnabled(true);
  Clock::time_point start = Clock::now();
  while (!result && run.frames < kFrameLimit) {
    engine.Step(1.f / 60.f);
    if (run.frames++ == 0) AddBots(participants);
  }
  run.cpuSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  NavClock::SetEnabled(false);
  run.physicsSeconds = physics.seconds();
  run.noticeSeconds = notices.seconds();
  run.bulletSeconds = bullet.seconds();
  run.animationSeconds = animation.seconds();
  run.tweenSeconds = tween.seconds();
  run.navigationSeconds = NavClock::seconds();
  run.simulatedSeconds = static_cast<double>(run.frames) / 60.0;
  run.finished = result.has_value();

  RoundResult::SetListener(nullptr);
  AutoPilot::SetEnabled(false);
  MatchServices::Install(nullptr);
  return run;
}

// A data directory of its own, so the bench never touches a real save; one per process, so
// benches run side by side on one machine do not remove each other's save mid-round.
class ScratchDataDir {
 public:
  ScratchDataDir()
      : dir_(std::filesystem::temp_directory_path() / ("wr_round_bench_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Storage::SetDataDir(dir_.string());
    Prefs::Reload();
  }
  ~ScratchDataDir() {
    Storage::SetDataDir("");
    Prefs::Reload();
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_;
};

void ReportSplit(benchmark::State& state, const RoundRun& total) {
  const double frames = static_cast<double>(total.frames);
  const double perFrame = 1e6 / frames;
  const double physicsStep = total.physicsSeconds - total.noticeSeconds;
  // Everything else: components' updates (bot brains, the match), routines, the UI and the
  // scene loads. Navigation (agents steering their bodies, path and mesh queries) runs within
  // the components' updates.
  const double logic = total.cpuSeconds - total.physicsSeconds - total.animationSeconds - total.tweenSeconds -
                       total.navigationSeconds;
  state.counters["realtime_factor"] = total.simulatedSeconds / total.cpuSeconds;
  state.counters["frames_per_round"] = frames / static_cast<double>(state.iterations());
  state.counters["frame_us"] = perFrame * total.cpuSeconds;
  state.counters["physics_us"] = perFrame * physicsStep;
  state.counters["notices_us"] = perFrame * total.noticeSeconds;
  state.counters["navigation_us"] = perFrame * total.navigationSeconds;
  state.counters["logic_us"] = perFrame * logic;
  state.counters["animation_us"] = perFrame * total.animationSeconds;
  state.counters["tween_us"] = perFrame * total.tweenSeconds;
  // Per physics step: the whole step of ours against Bullet's own work inside it.
  const double steps = static_cast<double>(total.steps);
  state.counters["step_us"] = 1e6 * physicsStep / steps;
  state.counters["bare_bullet_step_us"] = 1e6 * total.bulletSeconds / steps;
  const double samples = static_cast<double>(total.pairs.samples);
  state.counters["pairs"] = total.pairs.all / samples;
  state.counters["trigger_pairs"] = total.pairs.withTrigger / samples;
  state.counters["trigger_trigger"] = total.pairs.triggerTrigger / samples;
  state.counters["trigger_static"] = total.pairs.triggerStatic / samples;
  state.counters["sleeping_static"] = total.pairs.sleepingStatic / samples;
  state.counters["awake_bodies"] = total.pairs.awakeBodies / samples;
  state.counters["sleeping_bodies"] = total.pairs.sleepingBodies / samples;
  state.counters["joints"] = total.pairs.joints / samples;
  state.counters["peak_rss_MB"] = PeakMegabytes();
}

void PlayRounds(benchmark::State& state, int scene, int participants, bool pvp) {
  Log::SetQuiet(true);
  ScratchDataDir data;
  ResetPeakMemory();
  RoundRun total;
  int seed = 1, unfinished = 0;
  for (auto _ : state) {
    RoundRun r = PlayOneRound(scene, seed++, participants, pvp);
    // A round stopped at the frame limit still tells how fast it ran; say so beside it.
    unfinished += r.finished ? 0 : 1;
    total.Add(r);
  }
  ReportSplit(state, total);
  state.counters["unfinished_rounds"] = unfinished;
}

void BM_AutoplayRound(benchmark::State& state, int scene, int participants) {
  PlayRounds(state, scene, participants, false);
}
// The first round of a PvP run, on the map it opens with here.
void BM_PvpRound(benchmark::State& state, int scene) { PlayRounds(state, scene, 50, true); }
BENCHMARK_CAPTURE(BM_PvpRound, Map07Fifty, 7)->Unit(benchmark::kMillisecond)->Iterations(3);

[[maybe_unused]] const bool kRegistered = [] {
  for (const BenchMap& map : kMaps)
    for (int field : kFieldSizes)
      benchmark::RegisterBenchmark(
          ("BM_AutoplayRound/" + std::string(map.name) + "/" + std::to_string(field)).c_str(),
          BM_AutoplayRound, map.scene, field)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(3);
  return true;
}();

}  // namespace round_bench
}  // namespace wr
