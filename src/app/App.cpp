#include "app/App.h"

#include <cstdio>

#include "app/RoundRunner.h"
#include "match/AutoPilot.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/storage/Storage.h"

namespace wr {

int RunApp(const AppOptions& options) {
  EngineConfig config;
  config.headless = options.headless;
  config.maxFrames = options.frames;
  if (options.seed) {
    config.seed = *options.seed;
    config.seeded = true;
  }
  if (!options.dataDir.empty()) Storage::SetDataDir(options.dataDir);
  Engine engine(config);

  AutoPilot::SetEnabled(options.autoplay);
  if (options.rounds > 0 && options.scene) {
    RoundRunner runner(*options.scene, options.rounds, [](const std::string& line) {
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    });
    return runner.Run(engine);
  }

  int scene = options.scene.value_or(0);
  if (!SceneManager::HasScene(scene)) {
    std::fprintf(stderr, "wobble: scene %d does not exist yet\n", scene);
    return 2;
  }
  SceneManager::LoadSceneNow(scene);
  engine.Run([] { return 1.f / 60.f; });
  return 0;
}

}  // namespace wr
