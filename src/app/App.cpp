#include "app/App.h"

#include <cstdio>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/audio/AudioDevice.h"
#include "platform/nav/NavDebugDraw.h"
#include "platform/render/NullRenderer.h"
#include "platform/storage/Storage.h"
#include "platform/window/GameWindow.h"

namespace wr {

namespace {
constexpr int kDemoScene = 100;

// Closes the sound device after the engine (declared before it) has destroyed every source.
struct AudioSession {
  bool open = false;
  ~AudioSession() {
    if (open) AudioDevice::Close();
  }
};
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
  AudioSession audio;
  Engine engine(config);

  int scene = options.demo ? kDemoScene : options.scene.value_or(0);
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
    window = GameWindow::Open(engine, windowOptions, error);
    if (!window) {
      std::fprintf(stderr, "wobble: cannot open a window (%s); use --headless to run without a display\n",
                   error.c_str());
      return 1;
    }
    audio.open = AudioDevice::Open();
    engine.Service<NavDebugDraw>();  // F3 shows the navmesh and the agents' paths
  }

  SceneManager::LoadSceneNow(scene);
  if (window)
    engine.Run([&] { return window->NextFrameTime(); });
  else
    engine.Run([] { return 1.f / 60.f; });
  return window && !window->WriteScreenshot() ? 1 : 0;
}

}  // namespace wr
