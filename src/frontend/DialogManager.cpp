/*
 * Plays a toast as one timed routine: the banner opens, the text types in beside a growing icon,
 * and after the hold they leave in reverse. isShowing_ is the lock: ActiveDialog sets it before
 * the routine starts, and HideAll releases it, whether reached from the routine's end or from
 * OnDisable. A full run holds it for about 3.8 s (0.3 + 3 + 0.2 + 0.3).
 */
#include "frontend/DialogManager.h"

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace wr {

void DialogManager::ActiveDialog(const std::string& mess) {
  if (isShowing_ || !isActiveAndEnabled() || !banner || !text || !icon) return;
  isShowing_ = true;
  StartRoutine(Show(mess));
}

// The message is taken by value because the routine lives on across its waits, after the caller's
// string may be gone.
Routine DialogManager::Show(std::string mess) {
  Transform& b = banner->transform();
  Transform& i = icon->transform();
  banner->gameObject().SetActive(true);
  Tweens::ScaleX(b, 1, 0.3f).SetEase(Ease::OutFlash);
  co_await WaitSeconds(0.3);
  text->gameObject().SetActive(true);
  text->text.clear();
  Tweens::TypeText(*text, mess, 0.5f);
  icon->gameObject().SetActive(true);
  Tweens::Scale(i, 1, 0.2f);
  co_await WaitSeconds(kShowSeconds);
  // Stops any typing before the text is cleared, so the tween cannot write into it again.
  Tweens::Kill(text.get());
  text->text.clear();
  text->gameObject().SetActive(false);
  Tweens::Scale(i, 0, 0.2f);
  co_await WaitSeconds(0.2);
  icon->gameObject().SetActive(false);
  Tweens::ScaleX(b, 0, 0.3f).SetEase(Ease::InFlash);
  co_await WaitSeconds(0.3);
  HideAll();
}

// A toast cut short by the screen going away must not block the next one.
void DialogManager::OnDisable() { HideAll(); }

void DialogManager::HideAll() {
  if (banner) {
    Vec3 s = banner->transform().localScale();
    // Only x is zeroed, matching the ScaleX that opens the banner; the next toast then grows from
    // nothing.
    banner->transform().SetLocalScale({0, s.y, s.z});
    banner->gameObject().SetActive(false);
  }
  if (icon) {
    icon->transform().SetLocalScale(Vec3(0));
    icon->gameObject().SetActive(false);
  }
  if (text) text->gameObject().SetActive(false);
  isShowing_ = false;
}

}  // namespace wr
