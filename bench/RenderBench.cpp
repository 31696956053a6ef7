// Frame time of the demo scene crowded like a busy map (50 characters, 500 boxes) at 1280 x 720
// in a real window; under Xvfb this measures Mesa's software renderer. Needs DISPLAY.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/templates/BeanCharacter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/window/GameWindow.h"

namespace wr {
namespace {

void Crowd() {
  const Vec4 colours[] = {ColorHex(0xFF6F91), ColorHex(0x5CC8FF), ColorHex(0xFFD23F), ColorHex(0x7CE07C),
                          ColorHex(0xB28DFF)};
  for (int i = 0; i < 50; ++i) {
    GameObject* bean = Instantiate(
        "BeanCharacter", {static_cast<float>(i % 10) * 1.6f - 7, 0, 3 + static_cast<float>(i / 10) * 1.8f});
    BeanSkin skin;
    skin.color = colours[i % 5];
    skin.pattern = static_cast<Pattern>(i % 4);
    skin.accessory = static_cast<BeanAccessory>(i % 7);
    ApplyBeanSkin(*bean, skin);
  }
  const auto box = MeshLibrary::RoundedBox({1, 1, 1}, 0.1f);
  std::shared_ptr<Material> materials[5];
  for (int i = 0; i < 5; ++i) materials[i] = Material::Make(colours[i]);
  for (int i = 0; i < 500; ++i) {
    GameObject* o = GameObject::Create("Box");
    o->transform().SetPosition({static_cast<float>(i % 25) * 1.7f - 20, 0.5f + static_cast<float>(i % 3),
                                12 + static_cast<float>(i / 25) * 1.7f});
    o->AddComponent<MeshRenderer>(box, materials[i % 5]);
  }
}

void BM_DemoFrameCrowded(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under X (e.g. Xvfb :99 & DISPLAY=:99) to measure rendering");
    return;
  }
  Log::SetQuiet(true);
  EngineConfig config;
  config.headless = false;
  Engine engine(config);
  std::string error;
  WindowOptions options;
  options.width = 1280;
  options.height = 720;
  auto window = GameWindow::Open(engine, options, error);
  if (!window) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  SceneManager::LoadSceneNow(SceneManager::SceneNumber("DEMO"));
  Crowd();
  engine.StepFrames(10);  // uploads and first-use costs stay out of the measurement
  for (auto _ : state) engine.Step(1.f / 60.f);
  const RenderStats& stats = RenderWorld::Get().stats;
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["instances"] = stats.instances;
  state.counters["triangles"] = stats.triangles;
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  Log::SetQuiet(false);
}
BENCHMARK(BM_DemoFrameCrowded)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wr
