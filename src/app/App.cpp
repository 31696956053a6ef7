#include "app/App.h"

#include <cstdio>
#include <memory>

#include "app/OnlineRunner.h"
#include "app/PvpRunner.h"
#include "app/RoundRunner.h"
#include "app/TapTargetLog.h"
#include "frontend/StageManager.h"
#include "match/AutoPilot.h"
#include "match/HitStop.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavDebugDraw.h"
#include "platform/net/ServerSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/storage/Storage.h"
#include "platform/ui/UiWorldAnchor.h"
#include "platform/window/GameWindow.h"

namespace wr {

namespace {
constexpr int kDemoScene = 100;
constexpr int kAfterTheFirstFrame = 1000;  // after the window has presented it

// Closes the sound device after the engine (declared before it) has destroyed every source.
struct AudioSession {
  bool open = false;
  bool tried = false;
  void OpenOnce() {
    if (!tried) open = AudioDevice::Open();
    tried = true;
  }
  ~AudioSession() {
    if (open) AudioDevice::Close();
  }
};

// Widgets that follow the 3D world (name tags) see it through the main camera.
void ProjectThroughMainCamera() {
  UiWorldAnchor::SetProjection([](Vec3 world, Vec2& screen) {
    Camera* camera = Camera::main();
    if (!camera) return false;
    Vec3 p = camera->WorldToScreenPoint(world);
    screen = {p.x, p.y};
    return p.z > 0;
  });
}

// Starting straight in a map skips the home scene, whose build makes the persistent front
// end; make it here (without the home screen and its first-run steps) and read or create the
// save before the map loads.
void StartFrontEnd() {
  Instantiate("StageManager");
  if (StageManager::Instance) StageManager::Instance->StartRoutine(StageManager::Instance->Init());
}
}  // namespace

int RunApp(const AppOptions& options) {
  if (options.headless && !options.screenshot.empty()) {
    std::fprintf(stderr, "wobble: --screenshot needs a window; it cannot be combined with --headless\n");
    return 2;
  }
  EngineConfig config;
  config.headless = options.headless;
  config.maxFrames = options.frames;
  if (options.seed) {
    config.seed = *options.seed;
    config.seeded = true;
  }
  if (!options.dataDir.empty()) Storage::SetDataDir(options.dataDir);
  // A game that plays but cannot save would lose everything the player wins.
  if (std::string error = Storage::PrepareDataDir(); !error.empty()) {
    std::fprintf(stderr, "wobble: %s\n", error.c_str());
    return 2;
  }
  ServerSettings::SetCommandLineServer(options.server);
  AudioSession audio;
  Engine engine(config);
  AutoPilot::SetEnabled(options.autoplay);

  int scene = options.demo ? kDemoScene : options.scene.value_or(0);
  bool rounds = options.rounds > 0 && options.scene;
  if (rounds && !RoundRunner::IsMapScene(scene)) {
    Log::Error("scene " + std::to_string(scene) + " is not a map scene");
    return 2;
  }
  if (options.online && options.online->map && !RoundRunner::IsMapScene(*options.online->map)) {
    std::fprintf(stderr, "wobble: map %d does not exist yet\n", *options.online->map);
    return 2;
  }
  if (!SceneManager::HasScene(scene)) {
    std::fprintf(stderr, "wobble: scene %d does not exist yet\n", scene);
    return 2;
  }

  std::unique_ptr<GameWindow> window;
  if (options.headless) {
    InstallNullRenderer(engine);
  } else {
    std::string error;
    WindowOptions windowOptions;
    windowOptions.screenshotPath = options.screenshot;
    if (options.windowWidth > 0) {
      windowOptions.width = options.windowWidth;
      windowOptions.height = options.windowHeight;
    }
    // A screenshot of frame N draws only the last few frames before it.
    if (!options.screenshot.empty() && options.frames > 0) windowOptions.drawFromFrame = options.frames - 3;
    window = GameWindow::Open(engine, windowOptions, error);
    if (!window) {
      std::fprintf(stderr, "wobble: cannot open a window (%s); use --headless to run without a display\n",
                   error.c_str());
      return 1;
    }
    // Opening the sound device takes about a tenth of a second: the first frame goes on screen
    // first (nothing sounds before the loading bar has filled).
    engine.AddStageHook(
        EngineStage::Present, [&audio](float) { audio.OpenOnce(); }, kAfterTheFirstFrame);
    engine.Service<NavDebugDraw>();  // F3 shows the navmesh and the agents' paths
    ProjectThroughMainCamera();
    if (!options.tapLog.empty()) InstallTapTargetLog(engine, options.tapLog);
  }

  if ((scene != 0 || options.online) && !options.demo && SceneManager::HasScene(0)) StartFrontEnd();
  // A screenshot pictures frame N of the same simulation a headless run steps, whatever the
  // machine's speed; otherwise a window runs on the real clock.
  std::function<float()> clock = [] { return 1.f / 60.f; };
  if (window && options.screenshot.empty()) clock = [&] { return window->NextFrameTime(); };
  // Only a game on the real clock freezes on a punch: a fixed-step run keeps the simulation.
  HitStop::SetEnabled(window && options.screenshot.empty());
  // Peers play together in real time: a headless one must not run ahead of the others.
  if (options.online && (!window || !options.screenshot.empty()))
    clock = OnlineRunner::RealTimeClock(options.pace);
  auto printLine = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  int exitCode = 0;
  if (options.online) {
    exitCode = OnlineRunner(*options.online, options.rounds, printLine).Run(engine, clock);
  } else if (options.pvp) {
    PvpRunner(printLine).Run(engine, clock);
  } else if (rounds) {
    RoundRunner runner(scene, options.rounds, printLine);
    runner.Run(engine, clock);
  } else {
    SceneManager::LoadSceneNow(scene);
    engine.Run(clock);
  }
  if (window && !window->WriteScreenshot()) return 1;
  return exitCode;
}

}  // namespace wr
