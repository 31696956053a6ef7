/*
 * Builds a showcase of the interface widgets as a scene of its own: a card list, currency pills, a
 * stick and a control panel on one canvas, and a reward popup on a second. The play button opens
 * the popup and the claim button hides it again, so the popup has to exist before the control
 * panel is built.
 */
#include <string>

#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/UiMotion.h"

namespace wr {
namespace {
using namespace UiStyle;
using namespace UiFactory;

// Fills the snap list with six cards, one per entry of `colors`; the loop count and that array
// must change together.
void Cards(RectTransform* root) {
  SnapList* list = CardList("Cards", root, {-300, 120}, {1000, 460}, 300);
  const Vec4 colors[] = {kPink, kBlue, kGreen, kOrange, kPurple, kGold};
  for (int i = 0; i < 6; ++i) {
    Image* card = Panel("Card" + std::to_string(i), list->content.get(), {0, 0}, {300, 400});
    // The top of the gradient is the card's colour lightened and the bottom is the plain colour.
    card->color = Lighter(colors[i], 0.3f);
    card->gradientBottom = colors[i];
    // The card image takes no raycasts, so it does not catch a press meant for the list.
    card->raycastTarget = false;
    IconImage(&card->rect(), Icon::kStar, {0, 40}, 150, kWhite);
    RectTransform* title = Rect("Title", &card->rect(), {0, -120}, {260, 90});
    Label(title, "MAP " + std::to_string(i + 1), 52);
  }
  // Indices start at 0, so this picks the card titled MAP 2; it comes last because the cards must
  // be in the list first.
  list->ScrollToIndex(1, false);
}

void Controls(RectTransform* root, const Popup& popup) {
  Image* panel = Panel("Panel", root, {620, -40}, {560, 860});
  RectTransform* p = &panel->rect();
  Button* play = BigButton("PlayButton", p, "PLAY", {0, 300}, kGreen, kBigButton, Icon::kPlay);
  // The popup is captured by value: the reference belongs to BuildUiDemo's local, which is gone by
  // the time anyone clicks.
  play->AddListener([popup] { ShowPopup(popup); });
  BigButton("ShopButton", p, "SHOP", {0, 120}, kBlue, kBigButton, Icon::kShop);
  Switch("SoundToggle", p, {-100, -40}, true);
  IconImage(p, Icon::kCog, {100, -40}, 80, kInk);
  TextField("NameField", p, {0, -180}, {460, 110}, "Your name", 12);

  // A cool-down dial whose fill runs round and round.
  RectTransform* dial = Rect("Dial", p, {0, -330}, {150, 150});
  auto* back = dial->gameObject().AddComponent<Image>();
  back->shape = ShapeKind::Ellipse;
  back->color = Rgb255(60, 50, 90);
  // At 130 inside 150, the fill leaves a rim 10 wide of the backing disc.
  auto* fill = Rect("Fill", dial, {0, 0}, {130, 130})->gameObject().AddComponent<Image>();
  fill->shape = ShapeKind::Ellipse;
  fill->color = kGold;
  fill->fillMethod = FillMethod::Radial;
  fill->fillAmount = 0;
  // Yoyo plays every second loop backwards, so the dial fills in 2 s, empties in 2 s and repeats
  // without end.
  Tweens::Fill(*fill, 1, 2).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void BuildUiDemo() {
  Canvas* canvas = Canvas::Create("Canvas");
  RectTransform* root = &canvas->rect();
  SkyBackdrop(root);
  Cards(root);
  CurrencyPill("Coins", root, Icon::kCoin, kGold, "1250", {-40, -30});
  CurrencyPill("Gems", root, Icon::kGem, kPink, "36", {-370, -30});
  CurrencyPill("Tickets", root, Icon::kTicket, kOrange, "3", {-700, -30});
  Stick(root, {80, 60});
  Canvas* top = Canvas::Create("PopupCanvas", 10);
  Popup popup = MakePopup("RewardPopup", &top->rect(), "REWARD!", {900, 600});
  Label(Rect("Message", &popup.panel->rect(), {0, 20}, {760, 200}), "You won 100 coins!", 60, kGold);
  // Hides the popup's root rather than destroying it, so the play button can show it again.
  BigButton("ClaimButton", &popup.panel->rect(), "CLAIM", {0, -190}, kGreen)->AddListener([popup] {
    popup.root->gameObject().SetActive(false);
  });
  Controls(root, popup);
}

}  // namespace
WR_REGISTER_SCENE(101, "UI_DEMO", BuildUiDemo);
}  // namespace wr
