/*
 * Builds a full-screen advert as a tree of UI objects and hands back the panel component that runs
 * it. A tap-catching veil lies at the back, with a poster, a countdown pill, a close button and a
 * progress bar over it. The texts, button and bar that change while an ad runs are stored in the
 * panel's fields; the rest is decoration. Everything hangs from one canvas that outlives scene
 * changes, and the screen is returned hidden.
 */
#include "content/ui/AdPanelLayout.h"

#include "content/ui/HomeWidgets.h"
#include "content/ui/UiStyle.h"
#include "frontend/AdPanel.h"
#include "platform/core/GameObject.h"

namespace wr::AdPanelLayout {
using namespace UiStyle;
using namespace UiFactory;
using namespace HomeWidgets;

AdPanel* Build() {
  RectTransform* root = Layer("AdCanvas", Order::kAd);
  GameObject::DontDestroyOnLoad(&root->gameObject());
  RectTransform* screen = RectTransform::Create("Ad", root);
  screen->Stretch();
  auto* veil = screen->gameObject().AddComponent<Image>();  // swallows every tap but Close
  veil->color = Rgb255(24, 16, 48);
  veil->gradient = true;
  veil->gradientBottom = Rgb255(70, 30, 110);
  auto* ad = screen->gameObject().AddComponent<AdPanel>();

  Image* poster = Panel("Poster", screen, {0, 20}, {1100, 700});
  poster->color = Lighter(kOrange, 0.3f);
  poster->gradientBottom = kPink;
  RectTransform* p = &poster->rect();
  IconImage(p, Glyph::kGift, {0, 110}, 260, kWhite);
  Caption(p, "WOBBLE RUMBLE", {0, -110}, {1000, 120}, 96, kGold);
  // Left empty here: the title, like the countdown below, is reached through the panel's field.
  ad->titleText = Caption(p, "", {0, -230}, {1000, 90}, 52);

  RectTransform* pill = Pinned("Countdown", screen, {1, 1}, {-40, -40}, {380, 110});
  auto* back = pill->gameObject().AddComponent<Image>();
  back->shape = ShapeKind::RoundedRect;
  back->cornerRadius = 55;
  back->color = Vec4{0, 0, 0, 0.55f};
  back->raycastTarget = false;
  ad->countdownText = Label(pill, "", 52);
  RectTransform* close = Pinned("CloseHolder", screen, {0, 1}, {40, -40}, {120, 120});
  ad->closeBtn = RoundButton("Close", close, Icon::kClose, {0, 0}, 120, Rgb255(120, 110, 140));

  RectTransform* bar = Pinned("Progress", screen, {0.5f, 0}, {0, 70}, {1400, 36});
  auto* track = bar->gameObject().AddComponent<Image>();
  track->shape = ShapeKind::RoundedRect;
  track->cornerRadius = 18;
  track->color = Vec4{1, 1, 1, 0.2f};
  track->raycastTarget = false;
  // The same size as its track, so a fill amount of 1 covers it exactly; the amount starts at 0
  // for an empty bar.
  auto* fill = Rect("Fill", bar, {0, 0}, {1400, 36})->gameObject().AddComponent<Image>();
  fill->shape = ShapeKind::RoundedRect;
  fill->cornerRadius = 18;
  fill->color = kGold;
  fill->fillMethod = FillMethod::Horizontal;
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  ad->progress = fill;
  // Hides the screen and not the canvas above it, so showing the ad means activating the panel's
  // own object.
  screen->gameObject().SetActive(false);
  return ad;
}

}  // namespace wr::AdPanelLayout
