/*
 * Keeps a text snapshot of the pressable buttons in a file while the engine runs. A hook on the
 * Present stage rebuilds the text every sixth frame by walking the UI's draw list and casting a
 * ray at each button's centre, then writes it if it differs from the last text stored. The frame
 * counter and that last text are shared pointers captured by the hook, so they live as long as it
 * does.
 */
#include "app/TapTargetLog.h"

#include <cmath>
#include <memory>
#include <set>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace wr {
namespace {

constexpr int kTapLogEveryFrames = 6;  // a tenth of a second: quick enough for a script's clicks

bool TapTargetOnScreen(Vec2 p) {
  return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) &&
         p.y < static_cast<float>(Screen::height());
}

std::string TapTargetLine(Button& button, UiSystem& ui) {
  Vec2 centre = button.GetComponent<RectTransform>()->ScreenCenter();
  if (!TapTargetOnScreen(centre)) return {};
  // The topmost graphic may be a label inside the button, so the hit is traced up to its Button
  // before comparing. A ray that hits nothing also counts as deaf.
  Graphic* top = ui.Raycast(centre);
  bool answers = top && top->gameObject().GetComponentInParent<Button>() == &button;
  return button.gameObject().path() + " " + std::to_string(std::lround(centre.x)) + " " +
         std::to_string(std::lround(centre.y)) + (answers ? " answers\n" : " deaf\n");
}

std::string TapTargetsNow() {
  UiSystem& ui = UiSystem::Get();
  std::string text = "scene " + std::to_string(SceneManager::activeSceneIndex()) + "\n";
  std::set<Button*> listed;
  for (const UiSystem::Entry& entry : ui.CollectDrawList()) {
    Button* button = entry.graphic->gameObject().GetComponentInParent<Button>();
    // TapTargetLine uses the RectTransform without a check, so buttons lacking one are dropped
    // here.
    if (!button || !button->interactable || !button->GetComponent<RectTransform>()) continue;
    // A button with both a background and a label turns up twice in the draw list; only its first
    // graphic yields a line.
    if (listed.insert(button).second) text += TapTargetLine(*button, ui);
  }
  return text;
}

}  // namespace

void InstallTapTargetLog(Engine& engine, const std::string& path) {
  auto written = std::make_shared<std::string>();
  auto frame = std::make_shared<int>(0);
  engine.AddStageHook(EngineStage::Present, [path, written, frame](float) {
    if (++*frame % kTapLogEveryFrames != 0) return;
    std::string now = TapTargetsNow();
    if (now == *written) return;
    // The text is remembered only after a write without error, so a failed write is tried again
    // six frames later.
    if (Storage::WriteFileAtomic(path, now).empty()) *written = std::move(now);
  });
}

}  // namespace wr
