/*
 * Copies the loading manager's state into the interface widgets once a frame, after the regular
 * updates, and changes nothing in the manager.
 */
#include "frontend/LoadingScreenView.h"

#include "frontend/LoadingManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiColor.h"

namespace wr {
namespace {
Vec4 FromRgb(std::uint32_t rgb) {
  return Rgb255(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>(rgb & 0xFF));
}
}  // namespace

void LoadingScreenView::LateUpdate(float) {
  if (!loading || !screen) return;
  screen->SetActive(loading->isShown);
  // While hidden, the widgets keep their old values; the call that shows the screen also refreshes
  // them.
  if (!loading->isShown) return;
  if (backdrop) {
    Vec4 c = FromRgb(loading->background);
    // The top is a quarter of the way to white, so a channel of 0.2 becomes 0.4, and the bottom
    // keeps the plain colour.
    backdrop->color = glm::mix(c, Vec4{1, 1, 1, 1}, 0.25f);
    backdrop->gradientBottom = c;
  }
  if (fill) fill->fillAmount = loading->fill;
  if (connectInfo) connectInfo->SetActive(loading->connectInfo);
  if (waitingText) waitingText->text = loading->text_waaiting;
  if (estimatedText) estimatedText->text = loading->text_estimated;
}

}  // namespace wr
