#include "content/ui/FortuneWheelLayout.h"

#include <string>

#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "minigames/FortuneWheel/GameController.h"
#include "minigames/FortuneWheel/PieceObject.h"
#include "minigames/FortuneWheel/Stopper.h"
#include "minigames/MiniGameManager.h"
#include "minigames/MinigamePopupResuft.h"
#include "minigames/MinigameRewardContent.h"
#include "minigames/MinigameRewardPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "progression/EntryGrid.h"

namespace wr {
namespace {
using namespace UiStyle;
using namespace UiFactory;
using FortuneWheel::PieceFeatures;
using FortuneWheel::RewardEnum;

constexpr float kFortuneWheelRadius = 330;
constexpr float kFortuneWheelVeilOverscan = 400;
constexpr std::uint32_t kBolt = 0xf0e7;
constexpr std::uint32_t kCaretDown = 0xf0d7;
constexpr std::uint32_t kVideo = 0xf03d;
const RewardIcon kCoinIcon{Icon::kCoin, kGold};
const RewardIcon kGemIcon{Icon::kGem, Rgb255(255, 120, 200)};
const RewardIcon kTicketIcon{Icon::kTicket, kOrange};
const RewardIcon kSpinIcon{kBolt, Rgb255(120, 230, 255)};

Image* Glyph(RectTransform* parent, Vec2 pos, float size, const RewardIcon& icon) {
  return IconImage(parent, icon.glyph, pos, size, icon.color);
}

// A sector: a wedge centred on the left of the wheel (the controller turns each into place),
// with its prize icon and amount.
void BuildPiece(GameObject& root) {
  auto* r = root.AddComponent<RectTransform>();
  r->SetSizeDelta(Vec2{kFortuneWheelRadius * 2});
  auto* piece = root.AddComponent<FortuneWheel::PieceObject>();
  Image* wedge = Shape(r, "Background", {0, 0}, Vec2{kFortuneWheelRadius * 2}, ShapeKind::Ellipse, kWhite);
  wedge->fillMethod = FillMethod::Radial;
  wedge->fillAmount = 0.125f;
  wedge->transform().SetLocalEulerAngles({0, 0, 90 + 22.5f});
  Image* face = Shape(r, "Face", {0, 0}, Vec2{kFortuneWheelRadius * 2 - 70}, ShapeKind::Ellipse, kWhite);
  face->fillMethod = FillMethod::Radial;
  face->fillAmount = 0.125f;
  face->transform().SetLocalEulerAngles({0, 0, 90 + 22.5f});
  piece->backgroundImage = wedge;
  piece->backgroundFace = face;
  RectTransform* prize = Rect("Prize", r, {-kFortuneWheelRadius * 0.62f, 0}, {150, 170});
  prize->transform().SetLocalEulerAngles({0, 0, 90});
  piece->rewardIcon = Glyph(prize, {0, 30}, 90, kCoinIcon);
  piece->rewardAmount = Label(Rect("Amount", prize, {0, -50}, {150, 70}), "0", 56);
}
WR_REGISTER_TEMPLATE("FortuneWheelPiece", BuildPiece);

void BuildRewardLine(GameObject& root) {
  auto* r = root.AddComponent<RectTransform>();
  r->SetSizeDelta({520, 120});
  Image* back = root.AddComponent<Image>();
  back->shape = ShapeKind::RoundedRect;
  back->cornerRadius = 60;
  back->color = Rgb255(238, 232, 250);
  back->outlineWidth = 5;
  back->outlineColor = kInk;
  auto* line = root.AddComponent<MinigameRewardContent>();
  line->icon = IconImage(r, Icon::kCoin, {-170, 0}, 90, kGold);
  line->amount = Label(Rect("Amount", r, {60, 0}, {300, 100}), "0", 64);
}
WR_REGISTER_TEMPLATE("MinigameRewardLine", BuildRewardLine);

std::vector<PieceFeatures> Sectors() {
  const Vec4 colors[] = {
      kPink, kBlue, kGold, kGreen, kOrange, kPurple, Rgb255(232, 50, 46), Rgb255(37, 198, 181)};
  struct Prize {
    RewardEnum category;
    RewardIcon icon;
    int amount;
    int chance;
  };
  // Sector 6 is the jackpot the header shows on the first spin.
  const Prize prizes[] = {{RewardEnum::Gold, kCoinIcon, 50, 25},  {RewardEnum::Gem, kGemIcon, 1, 40},
                          {RewardEnum::Gold, kCoinIcon, 100, 60}, {RewardEnum::Ticket, kTicketIcon, 1, 70},
                          {RewardEnum::Gold, kCoinIcon, 200, 80}, {RewardEnum::Energy, kSpinIcon, 1, 92},
                          {RewardEnum::Gem, kGemIcon, 5, 95},     {RewardEnum::Gold, kCoinIcon, 150, 100}};
  std::vector<PieceFeatures> sectors;
  for (int i = 0; i < 8; ++i)
    sectors.push_back({prizes[i].category, Darker(colors[i], 0.1f), Lighter(colors[i], 0.2f), prizes[i].icon,
                       prizes[i].amount, prizes[i].chance});
  return sectors;
}

Text* Counter(RectTransform* parent, Vec2 pos, const RewardIcon& icon) {
  Image* pill =
      Shape(parent, "Total", pos, {250, 96}, ShapeKind::RoundedRect, Vec4{0.12f, 0.08f, 0.22f, 0.8f});
  pill->cornerRadius = 48;
  pill->outlineWidth = 4;
  pill->outlineColor = Vec4{1, 1, 1, 0.4f};
  Glyph(&pill->rect(), {-82, 0}, 64, icon);
  return Label(Rect("Value", &pill->rect(), {34, 0}, {160, 84}), "0", 52);
}

MinigamePopupResuft* PrizePopup(RectTransform* parent, FortuneWheel::GameController* game) {
  Popup popup = MakePopup("PrizePopup", parent, "YOU WON!", {820, 640});
  popup.close->gameObject().SetActive(false);
  auto* result = popup.root->gameObject().AddComponent<MinigamePopupResuft>();
  RectTransform* p = &popup.panel->rect();
  Image* glow = Shape(p, "Glow", {0, 60}, {300, 300}, ShapeKind::Ellipse, WithAlpha(kGold, 0.35f));
  result->popupParent = &glow->gameObject();
  game->rewardImagePopup = IconImage(&glow->rect(), Icon::kCoin, {0, 20}, 170, kGold);
  game->rewardTextPopup = Label(Rect("Amount", p, {0, -130}, {400, 100}), "0", 80, kInk);
  game->rewardTextPopup->color = kWhite;
  result->claimButton = BigButton("Claim", p, "CLAIM", {-190, -270}, kGreen, {340, 140});
  result->x2Button = BigButton("Double", p, "x2", {190, -270}, kOrange, {340, 140}, kVideo);
  return result;
}

GameObject* BuildFortuneWheel(RectTransform* slot, MinigameRewardPopup* closing) {
  // The game hides its parent when the last spin is booked: that must be the whole slot, veil
  // included, or the home screen stays dimmed and deaf behind an empty veil.
  RectTransform* gameRoot = RectTransform::Create("FortuneWheel", slot);
  gameRoot->Stretch();
  RectTransform* veil = RectTransform::Create("Veil", gameRoot);
  veil->Stretch(-kFortuneWheelVeilOverscan);  // still covers the screen while the slot's pop shrinks it
  veil->gameObject().AddComponent<Image>()->color = kVeil;
  Image* board = Panel("Board", gameRoot, {0, -70}, {1500, 900});
  board->color = Rgb255(70, 46, 140);
  board->gradientBottom = Rgb255(40, 26, 90);
  RectTransform* b = &board->rect();
  Label(Rect("Title", b, {0, 390}, {900, 110}), "FORTUNE WHEEL", 80, kGold);
  // The first spin's header shows the jackpot.
  RectTransform* header = Rect("Header", b, {-580, 250}, {300, 120});
  auto* game = gameRoot->gameObject().AddComponent<FortuneWheel::GameController>();
  game->rewardImageHeader = IconImage(header, Icon::kGem, {-60, -10}, 80, kPink);
  game->rewardTextHeader = Label(Rect("Amount", header, {50, -10}, {140, 90}), "", 64);
  Label(Rect("Jackpot", &game->rewardTextHeader->rect(), {-50, 80}, {300, 60}), "JACKPOT", 40, kWhite);
  game->rewardImageHeader->gameObject().SetActive(false);
  game->rewardTextHeader->gameObject().SetActive(false);

  Image* rim =
      Shape(b, "Rim", {-60, -40}, Vec2{kFortuneWheelRadius * 2 + 70}, ShapeKind::Ellipse, Lighter(kGold));
  rim->gradient = true;
  rim->gradientBottom = kOrange;
  rim->outlineWidth = 8;
  rim->outlineColor = kInk;
  rim->shadow = true;
  rim->shadowOffset = {0, -20};
  RectTransform* wheel = Rect("Wheel", &rim->rect(), {0, 0}, Vec2{kFortuneWheelRadius * 2});
  game->wheelParent = &wheel->gameObject();
  for (int k = 0; k < 8; ++k) {
    float rad = glm::radians(180 + 22.5f + 45.f * static_cast<float>(k));
    Image* pin = Shape(wheel, "PinPoint",
                       {std::cos(rad) * (kFortuneWheelRadius + 6), std::sin(rad) * (kFortuneWheelRadius + 6)},
                       {30, 30}, ShapeKind::Ellipse, kWhite);
    pin->outlineWidth = 4;
    pin->outlineColor = kInk;
    pin->gameObject().SetTag("PinPoint");
  }
  Image* hub = Shape(&rim->rect(), "Hub", {0, 0}, {150, 150}, ShapeKind::Ellipse, kGold);
  hub->gradient = true;
  hub->gradientBottom = kOrange;
  hub->outlineWidth = 6;
  hub->outlineColor = kInk;
  hub->icon = Icon::kStar;
  hub->iconScale = 0.6f;
  RectTransform* stopperRect = Rect("Stopper", b, {-60, -40 + kFortuneWheelRadius + 40}, {130, 130});
  stopperRect->SetPivot({0.5f, 0.8f});
  Image* arrow = stopperRect->gameObject().AddComponent<Image>();
  arrow->icon = kCaretDown;
  arrow->iconOnly = true;
  arrow->iconScale = 1.5f;
  arrow->color = Rgb255(232, 50, 46);
  arrow->raycastTarget = false;
  auto* stopper = stopperRect->gameObject().AddComponent<FortuneWheel::Stopper>();
  stopper->wheel = &wheel->gameObject();

  game->totalGoldText = Counter(b, {560, 230}, kCoinIcon);
  game->totalGemText = Counter(b, {560, 115}, kGemIcon);
  game->totalTicketText = Counter(b, {560, 0}, kTicketIcon);
  game->totalEnergyText = Counter(b, {560, -115}, kSpinIcon);
  game->turnButton = BigButton("Spin", b, "SPIN!", {560, -290}, kGreen, {360, 160}, kBolt);
  RectTransform* fx = Rect("MinusSpin", b, {680, -190}, {160, 80});
  Label(fx, "-1", 60, Rgb255(120, 230, 255));
  fx->gameObject().SetActive(false);
  game->minusFx = &fx->gameObject();
  RectTransform* confetti = Rect("Confetti", b, {0, 0}, {1500, 1020});
  const Vec4 bits[] = {kPink, kGold, kGreen, kBlue, kOrange};
  for (int i = 0; i < 24; ++i)
    Shape(confetti, "Bit",
          {-700.f + 61.f * static_cast<float>(i), 400.f - static_cast<float>((i * 137) % 800)}, {26, 16},
          ShapeKind::RoundedRect, bits[i % 5]);
  confetti->gameObject().SetActive(false);
  game->confetiEffect = &confetti->gameObject();
  game->PiecesOfWheel = Sectors();
  game->popupPanel = PrizePopup(slot, game);
  game->minigameRewardPopup = closing;
  return &slot->gameObject();
}

MinigameRewardPopup* ClosingPopup(RectTransform* parent) {
  Popup popup = MakePopup("MinigameReward", parent, "REWARDS", {900, 820});
  popup.close->gameObject().SetActive(false);
  auto* closing = popup.root->gameObject().AddComponent<MinigameRewardPopup>();
  RectTransform* group = Rect("Group", &popup.panel->rect(), {0, 260}, {560, 420});
  group->SetPivot({0.5f, 1});
  auto* column = group->gameObject().AddComponent<EntryGrid>();
  column->columns = 1;
  column->cellSize = {520, 120};
  closing->group = &group->gameObject();
  closing->goldSprite = kCoinIcon;
  closing->gemSprite = kGemIcon;
  closing->ticketSprite = kTicketIcon;
  closing->claimBtn =
      BigButton("Claim", &popup.panel->rect(), "CLAIM", {0, -300}, kGreen, kBigButton, Icon::kCheck);
  return closing;
}
}  // namespace

namespace FortuneWheelLayout {

MiniGameManager* BuildHub(RectTransform* parent) {
  RectTransform* root = RectTransform::Create("MinigameHub", parent);
  root->Stretch();
  auto* hub = root->gameObject().AddComponent<MiniGameManager>();
  MinigameRewardPopup* closing = ClosingPopup(root);
  hub->minigameRewardPopup = closing;
  hub->minigameSlots.resize(MiniGameManager::kSlots);
  for (int i = 0; i < MiniGameManager::kSlots; ++i) {
    if (i != MiniGameManager::kFortuneWheel) continue;
    RectTransform* slot = RectTransform::Create("Slot " + std::to_string(i), root);
    slot->Stretch();
    hub->minigameSlots[static_cast<std::size_t>(i)] = BuildFortuneWheel(slot, closing);
    slot->gameObject().SetActive(false);
  }
  closing->transform().SetSiblingIndex(static_cast<int>(root->transform().children().size()) - 1);
  return hub;
}

}  // namespace FortuneWheelLayout
}  // namespace wr
