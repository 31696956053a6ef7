#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Component.h"

namespace wr {

class PlayGameButton;
class SelectMapManager;

// The home screen's tutorial overlay: a veil (this object) with a dimming backdrop that
// points the player at the next control of the guided first run, by the saved step.
class StageTutorial : public Component {
 public:
  Ref<GameObject> bg;
  Ref<PlayGameButton> playGameButton;
  Ref<SelectMapManager> selectMapManager;

  // Hints of screens that plug in later. Unset means that screen is not in the game yet: at
  // its steps the overlay stays away, so the home screen remains usable.
  std::function<void()> skinButtonHint;    // step 1 (skin shop button)
  std::function<void()> randomUnlockHint;  // step 2 (the skin shop's random unlock)
  std::function<void()> pvpButtonHint;     // step 12 (the PvP entry)

  // The step machine; every control that advances the step on the home screen runs it after.
  void Init();
  // Runs Init on the current home screen's overlay, if there is one.
  static void InitOnHome();

  bool isOverlayShown() const { return gameObject().activeSelf(); }

 private:
  void Show(bool overlay);
  void ShowBackdrop(bool on);
  void Away();
};

}  // namespace wr
