/*
 * Assembles the home screen from separate canvases: the main one, popups, first-launch hint,
 * toast, tutorial and loading screen. Each helper builds one widget tree, puts the frontend
 * component that drives it on one of its objects and returns that component, and Build stores
 * nearly all of them in the StageUIManager, the hub through which the parts reach each other.
 * Build's order matters: later steps read fields set by earlier ones, and children of the home
 * canvas draw in the order they are created. Overlays that appear on demand are built once and
 * start inactive.
 */
#include "content/ui/HomeLayout.h"

#include <string_view>

#include "content/ui/CoopScreensLayout.h"
#include "content/ui/HomePreview.h"
#include "content/ui/HomeWidgets.h"
#include "content/ui/MapSelectLayout.h"
#include "content/ui/PvpEntryLayout.h"
#include "content/ui/RankLayout.h"
#include "content/ui/SettingsLayout.h"
#include "content/ui/UiStyle.h"
#include "frontend/CharacterDemoView.h"
#include "frontend/CrownUIInfo.h"
#include "frontend/CustomPanelManager.h"
#include "frontend/DialogManager.h"
#include "frontend/FieldRotateView.h"
#include "frontend/GemInfo.h"
#include "frontend/IAReview.h"
#include "frontend/LoadingManager.h"
#include "frontend/LoadingScreenView.h"
#include "frontend/LowGraphicWarning.h"
#include "frontend/MoneyInfo.h"
#include "frontend/MoveDemoForWin.h"
#include "frontend/NamePanel.h"
#include "frontend/PlayGameButton.h"
#include "frontend/PlayerUIInfo.h"
#include "frontend/PopupRewardManager.h"
#include "frontend/PopupVersion.h"
#include "frontend/SelectMapManager.h"
#include "frontend/SettingPanel.h"
#include "frontend/SoloModePanel.h"
#include "frontend/StageTutorial.h"
#include "frontend/StageUIManager.h"
#include "frontend/TicketUiInfo.h"
#include "frontend/TutorialHand.h"
#include "frontend/ViewManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "progression/RankButton.h"
#include "progression/RankInfo.h"
#include "progression/RankManager.h"

namespace wr::HomeLayout {
namespace {
using namespace UiStyle;
using namespace UiFactory;
using namespace HomeWidgets;

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.wobblerumble.game";

// Half the height as corner radius gives fully round ends, for example 65 on the 130-high player
// badge. The height is read at once, so the rect needs its final size before the call.
Image* Pill(RectTransform* r, Vec4 color) {
  auto* img = r->gameObject().AddComponent<Image>();
  img->shape = ShapeKind::RoundedRect;
  img->cornerRadius = r->sizeDelta().y / 2;
  img->color = color;
  img->outlineWidth = 4;
  img->outlineColor = Vec4{1, 1, 1, 0.35f};
  return img;
}

PlayerUIInfo* NameBadge(RectTransform* root) {
  // The pill ignores taps, so only the pencil button on it responds and the rest of the badge does
  // not block what lies beneath.
  RectTransform* badge = Pinned("PlayerBadge", root, {0, 1}, {30, -25}, {560, 130});
  Pill(badge, Vec4{0.12f, 0.08f, 0.22f, 0.75f})->raycastTarget = false;
  auto* info = badge->gameObject().AddComponent<PlayerUIInfo>();
  // The disc is as high as the badge and sits in its round left end: its left edge is at -215 - 65
  // = -280, half of the badge's 560 width.
  RectTransform* avatar = Rect("Avatar", badge, {-215, 0}, {130, 130});
  auto* disc = avatar->gameObject().AddComponent<Image>();
  disc->shape = ShapeKind::Ellipse;
  disc->color = Lighter(kBlue);
  disc->gradient = true;
  disc->gradientBottom = kBlue;
  disc->outlineWidth = 5;
  disc->outlineColor = kInk;
  disc->icon = Icon::kUser;
  disc->iconScale = 0.55f;
  disc->raycastTarget = false;
  info->namePlayer = Caption(badge, "", {10, 0}, {300, 90}, 50, kWhite, TextAlign::Left);
  info->editNameBtn = RoundButton("EditName", badge, Glyph::kPencil, {220, 0}, 96, kOrange);

  // The rank pill hangs on the screen root rather than on the player badge. The badge ends 155
  // below the top edge, so starting at 170 leaves a gap of 15. Unlike the badge it keeps taking
  // taps, because the whole pill is a button.
  RectTransform* rankRect = Pinned("RankBadge", root, {0, 1}, {60, -170}, {300, 96});
  Pill(rankRect, WithAlpha(kPurple, 0.9f));
  auto* rank = rankRect->gameObject().AddComponent<RankInfo>();
  rank->btn = rankRect->gameObject().AddComponent<Button>();
  IconImage(rankRect, Icon::kTrophy, {-100, 0}, 60, kGold);
  Caption(rankRect, "#", {-40, 0}, {50, 80}, 48);
  rank->rank = Caption(rankRect, "", {50, 0}, {140, 80}, 50, kWhite, TextAlign::Left);
  // Build later hands this same component to the rank manager, so the badge and the ranking share
  // one RankInfo.
  info->rankInfo = rank;
  return info;
}

// Named containers the collection screens build into, in drawing order.
void Attachments(RectTransform* root) {
  // SkinShop comes first, so CollectionScreens is instantiated before the other containers exist;
  // anything in it that needs them has to look them up later. UnderTheScreens finds the SkinShop
  // container by name, so renaming it here breaks that search.
  for (const char* name : {"SkinShop", "PetShop", "Quests", "MiniGameHub", "PvpEntry", "Coop"}) {
    RectTransform* slot = RectTransform::Create(name, root);
    slot->Stretch();
    // The skin and pet shops, quests and the minigame hub attach themselves from here.
    if (std::string_view(name) == "SkinShop")
      Instantiate("CollectionScreens", vec3::zero, kIdentityRotation, &slot->transform());
  }
}

// The left column: ranking now, and the buttons of the collection screens, hidden until
// those screens attach (they show them and bind their clicks).
RectTransform* LeftPanel(RectTransform* root) {
  RectTransform* column = Pinned("Left_Panel", root, {0, 0.5f}, {40, -40}, {330, 640});
  BigButton("RankButton", column, "RANK", {0, 225}, kPurple, {320, 130}, Icon::kTrophy)
      ->gameObject()
      .AddComponent<RankButton>();
  struct Entry {
    const char* name;
    const char* label;
    Vec4 color;
    std::uint32_t icon;
  };
  const Entry later[] = {{"SkinButton", "SKINS", kBlue, Icon::kShop},
                         {"QuestButton", "QUESTS", kOrange, Glyph::kList},
                         {"MiniGameButton", "GAMES", kPink, Glyph::kGamepad}};
  // Continues the column below RANK at 225: the rows land at 75, -75 and -225. A step of 150 with
  // buttons 130 high leaves 20 between them.
  float y = 75;
  for (const Entry& e : later) {
    BigButton(e.name, column, e.label, {0, y}, e.color, {320, 130}, e.icon)->gameObject().SetActive(false);
    y -= 150;
  }
  return column;
}

// Fills the counter fields and the settings button of `home` directly and returns only the bar,
// which Build stores as the top panel.
RectTransform* Counters(RectTransform* root, StageUIManager& home) {
  RectTransform* top = Pinned("TopPanel", root, {1, 1}, {0, 0}, {1300, 160});
  // Each counter lives on the number it shows.
  auto counter = [](auto* component, Text* value) {
    component->ticketValue = value;
    return component;
  };
  // Pills are placed leftwards from the right edge in steps of 320: -30, -350, -670, -990.
  Text* coins = CurrencyPill("Coins", top, Icon::kCoin, kGold, "0", {-30, -30});
  home.moneyInfo = counter(coins->gameObject().AddComponent<MoneyInfo>(), coins);
  Text* gems = CurrencyPill("Gems", top, Icon::kGem, kPink, "0", {-350, -30});
  home.gemInfo = counter(gems->gameObject().AddComponent<GemInfo>(), gems);
  Text* tickets = CurrencyPill("Tickets", top, Icon::kTicket, kOrange, "0", {-670, -30});
  home.ticketUIInfo = counter(tickets->gameObject().AddComponent<TicketUiInfo>(), tickets);
  Text* crowns = CurrencyPill("Crowns", top, Icon::kTrophy, kGold, "0", {-990, -30});
  auto* crown = crowns->gameObject().AddComponent<CrownUIInfo>();
  crown->crowrnValue = crowns;
  home.crownUIInfo = crown;
  // The settings button has its own holder on the root, so hiding the top panel does not hide it.
  home.settingBtn =
      RoundButton("SettingButton", Pinned("SettingHolder", root, {1, 1}, {-40, -150}, {120, 120}), Icon::kCog,
                  {0, 0}, 120, kBlue);
  return top;
}

ViewManager* Preview(RectTransform* root) {
  RectTransform* stage = Rect("CharacterView", root, {0, -40}, {720, 820});
  auto* field = stage->gameObject().AddComponent<Image>();
  field->color = Vec4{0, 0, 0, 0};  // the drag area to turn the character
  // Has to share the object with the ViewManager: HomePreview::Build finds it with GetComponent on
  // the view and gives it the character and pets to turn.
  stage->gameObject().AddComponent<FieldRotateView>();
  return stage->gameObject().AddComponent<ViewManager>();
}

PlayGameButton* PlayButton(RectTransform* root) {
  // The holder does the pinning to the bottom right corner. It has the button's exact size, so the
  // button simply sits at its centre.
  RectTransform* holder = Pinned("PlayHolder", root, {1, 0}, {-60, 60}, {560, 200});
  Button* play = BigButton("PlayButton", holder, "PLAY", {0, 0}, kGreen, {560, 200}, Icon::kPlay);
  auto* rect = play->gameObject().GetComponent<RectTransform>();
  auto* button = play->gameObject().AddComponent<PlayGameButton>();
  // The hand rests 470 left of the button's centre, which is 190 outside its left edge, so it does
  // not cover the label while at rest.
  button->hint = Hint(rect, {-470, 0}, Glyph::kHandRight, -150);
  return button;
}

CustomPanelManager* Tabs(RectTransform* root) {
  RectTransform* bar = Pinned("CustomTabs", root, {0.5f, 0}, {0, 40}, {620, 130});
  auto* tabs = bar->gameObject().AddComponent<CustomPanelManager>();
  tabs->skinTab = BigButton("SkinTab", bar, "SKINS", {-160, 0}, kBlue, {300, 120}, Icon::kShop);
  tabs->petTab = BigButton("PetTab", bar, "PETS", {160, 0}, kOrange, {300, 120}, Glyph::kPaw);
  // Being a child of the pet button, the dot moves and hides with it. Its centre at (130, 45) on a
  // 300 by 120 button makes it overhang the top right corner slightly.
  RectTransform* dot =
      Rect("RedDot", tabs->petTab->gameObject().GetComponent<RectTransform>(), {130, 45}, {44, 44});
  auto* red = dot->gameObject().AddComponent<Image>();
  red->shape = ShapeKind::Ellipse;
  red->color = Rgb255(255, 50, 60);
  red->outlineWidth = 4;
  red->outlineColor = kWhite;
  // Starts off; the tabs manager gets the object itself so that it can switch it on.
  dot->gameObject().SetActive(false);
  tabs->redDotPet = &dot->gameObject();
  return tabs;
}

DialogManager* Toast() {
  RectTransform* layer = Layer("ToastCanvas", Order::kToast);
  RectTransform* holder = Rect("Dialog", layer, {0, 300}, {1000, 140});
  // The manager sits on the holder, not on the banner, so it stays on an active object while the
  // banner is switched off.
  auto* dialog = holder->gameObject().AddComponent<DialogManager>();
  RectTransform* banner = Rect("Banner", holder, {0, 0}, {1000, 140});
  auto* face = banner->gameObject().AddComponent<Image>();
  face->shape = ShapeKind::RoundedRect;
  face->cornerRadius = 70;
  face->color = Lighter(kPurple);
  face->gradient = true;
  face->gradientBottom = kPurple;
  face->outlineWidth = kOutline;
  face->outlineColor = kInk;
  face->shadow = true;
  // The images let taps through, so a toast does not block the buttons under it.
  face->raycastTarget = false;
  RectTransform* icon = Rect("Icon", banner, {-430, 0}, {110, 110});
  auto* disc = icon->gameObject().AddComponent<Image>();
  disc->shape = ShapeKind::Ellipse;
  disc->color = kGold;
  disc->icon = Glyph::kInfo;
  disc->iconColor = kInk;
  disc->raycastTarget = false;
  dialog->banner = banner;
  dialog->icon = icon;
  dialog->text = Caption(banner, "", {50, 0}, {820, 100}, 54);
  // The resting pose is collapsed: the banner has no width and the icon no size, so an opening
  // animation can grow both from nothing without a flash at full size.
  banner->transform().SetLocalScale({0, 1, 1});
  icon->transform().SetLocalScale(Vec3(0));
  banner->gameObject().SetActive(false);
  return dialog;
}

StageTutorial* TutorialOverlay() {
  RectTransform* layer = Layer("TutorialCanvas", Order::kTutorial);
  RectTransform* veil = RectTransform::Create("Tutorial", layer);
  veil->Stretch();
  // Two layers share the work: this transparent image catches the taps and the dimming image below
  // only darkens. The dimming can therefore be switched off through `bg` while taps stay blocked.
  auto* blocker = veil->gameObject().AddComponent<Image>();
  blocker->color = Vec4{0, 0, 0, 0};  // only the hinted control takes taps
  auto* tutorial = veil->gameObject().AddComponent<StageTutorial>();
  RectTransform* bg = RectTransform::Create("Bg", veil);
  bg->Stretch();
  auto* dim = bg->gameObject().AddComponent<Image>();
  dim->color = kVeil;
  dim->raycastTarget = false;
  tutorial->bg = &bg->gameObject();
  // The blocker has to start inactive with the rest of the overlay; invisible as it is, it would
  // otherwise swallow taps meant for the home screen.
  veil->gameObject().SetActive(false);
  return tutorial;
}

LoadingScreenView* LoadingScreen(LoadingManager& loading) {
  // The manager's own plain screen is turned off because the canvas built here takes its place.
  loading.drawPlainScreen = false;
  RectTransform* layer = Layer("LoadingCanvas", Order::kLoading);
  // The view lives on the canvas object and switches the child `screen`, so it stays active while
  // the screen is hidden. It keeps a pointer to `loading`, which therefore has to outlive it.
  auto* view = layer->gameObject().AddComponent<LoadingScreenView>();
  view->loading = &loading;
  RectTransform* screen = RectTransform::Create("Screen", layer);
  screen->Stretch();
  view->screen = &screen->gameObject();
  Image* back = Backdrop(screen, kBlue, kPurple);
  // Backdrop makes its image ignore taps, so this has to be set again after the call.
  back->raycastTarget = true;  // nothing below takes taps while loading
  view->backdrop = back;
  Caption(screen, "WOBBLE", {0, 230}, {1400, 220}, 200, kGold)->outlineWidth = 10;
  Caption(screen, "RUMBLE", {0, 40}, {1400, 200}, 180, kWhite)->outlineWidth = 10;

  RectTransform* bar = Pinned("Bar", screen, {0.5f, 0}, {0, 150}, {1200, 70});
  auto* track = bar->gameObject().AddComponent<Image>();
  track->shape = ShapeKind::RoundedRect;
  track->cornerRadius = 35;
  track->color = WithAlpha(kInk, 0.7f);
  track->outlineWidth = 6;
  track->outlineColor = kInk;
  track->raycastTarget = false;
  // The bar grows through fillAmount, from 0 for empty to 1 for full, and the rect keeps its size.
  // At 1180 by 50 inside 1200 by 70 it leaves a 10-wide margin of track all round.
  auto* fill = Rect("Fill", bar, {0, 0}, {1180, 50})->gameObject().AddComponent<Image>();
  fill->shape = ShapeKind::RoundedRect;
  fill->cornerRadius = 25;
  fill->color = Lighter(kGold);
  fill->gradient = true;
  fill->gradientBottom = kOrange;
  fill->fillMethod = FillMethod::Horizontal;
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  view->fill = fill;
  Caption(screen, "Loading...", {0, -265}, {800, 70}, 48);

  Image* connect = Panel("ConnectInfo", screen, {0, -160}, {1100, 260});
  connect->raycastTarget = false;
  IconImage(&connect->rect(), Glyph::kGlobe, {-450, 20}, 110, kBlue);
  view->waitingText = Caption(&connect->rect(), "", {60, 40}, {900, 90}, 56, kInk);
  view->waitingText->outlineWidth = 0;
  view->estimatedText = Caption(&connect->rect(), "", {60, -60}, {900, 70}, 42, kPurple);
  // Set by hand because Caption drops the outline only when the colour's channels add up to less
  // than 1.5.
  view->estimatedText->outlineWidth = 0;
  // Hidden separately from the screen, so loading can be shown with or without the connection
  // details.
  connect->gameObject().SetActive(false);
  view->connectInfo = &connect->gameObject();
  screen->gameObject().SetActive(false);
  return view;
}

PopupRewardManager* RewardPopup(RectTransform* layer) {
  Popup popup = MakePopup("PopupReward", layer, "REWARD!", {820, 640});
  auto* reward = popup.root->gameObject().AddComponent<PopupRewardManager>();
  reward->panel = &popup.panel->gameObject();
  reward->icon = IconImage(&popup.panel->rect(), Icon::kCoin, {0, 70}, 200, kGold);
  // The two lists run in parallel: index 1 is the gem and its pink. A new reward kind needs an
  // entry at the same position in both. The icon created above shows entry 0 until it is changed.
  reward->icons = {Icon::kCoin, Icon::kGem, Icon::kTicket};
  reward->iconColors = {kGold, kPink, kOrange};
  reward->valueText = Caption(&popup.panel->rect(), "", {0, -90}, {600, 110}, 90, kGold);
  reward->claimBtn =
      BigButton("Claim", &popup.panel->rect(), "CLAIM", {0, -260}, kGreen, {400, 140}, Glyph::kGift);
  return reward;
}

PopupVersion* VersionPopup(RectTransform* layer) {
  Popup popup = MakePopup("PopupVersion", layer, "UPDATE", {940, 620});
  auto* prompt = popup.root->gameObject().AddComponent<PopupVersion>();
  Caption(&popup.panel->rect(), "A new version is ready with new maps and skins!", {0, 60}, {800, 200}, 48,
          kInk)
      ->wrap = true;
  prompt->updateBtn =
      BigButton("Update", &popup.panel->rect(), "UPDATE", {-200, -190}, kGreen, {360, 140}, Glyph::kDownload);
  prompt->remindLaterBtn =
      BigButton("Later", &popup.panel->rect(), "LATER", {200, -190}, kBlue, {360, 140}, Glyph::kClock);
  // Closing the popup by its cross counts as choosing to be reminded later. The captured pointer
  // refers to the component on the popup's own root.
  popup.close->AddListener([prompt] { prompt->OnRemindLater(); });
  prompt->storeUrl = kStorePage;
  return prompt;
}

MoveDemoForWin* DesktopHint(RectTransform* layer) {
  Popup popup = MakePopup("MoveDemoForWin", layer, "ON DESKTOP", {1000, 600});
  auto* hint = popup.root->gameObject().AddComponent<MoveDemoForWin>();
  Caption(&popup.panel->rect(),
          "Move with W A S D, jump with Space, punch with E, turn the camera with the mouse.", {0, 50},
          {860, 260}, 48, kInk)
      ->wrap = true;
  // The hint is dismissed through this button, whereas SoloPanel uses the cross from the popup
  // frame as its close button.
  hint->closeBtn =
      BigButton("GotIt", &popup.panel->rect(), "GOT IT!", {0, -200}, kGreen, {380, 140}, Icon::kCheck);
  return hint;
}

SoloModePanel* SoloPanel(RectTransform* layer) {
  Popup popup = MakePopup("SoloModePanel", layer, "PLAY", {900, 620});
  auto* solo = popup.root->gameObject().AddComponent<SoloModePanel>();
  solo->allMapsBtn =
      BigButton("AllMaps", &popup.panel->rect(), "ALL MAPS", {0, 80}, kGreen, {520, 140}, Glyph::kGlobe);
  solo->selectMapBtn =
      BigButton("SelectMap", &popup.panel->rect(), "SELECT MAP", {0, -100}, kBlue, {520, 140}, Icon::kStar);
  // Reuses the cross that MakePopup made, so the panel itself decides what closing does.
  solo->closeBtn = popup.close;
  return solo;
}
}  // namespace

StageUIManager* Build(LoadingManager& loading) {
  RectTransform* root = Layer("HomeCanvas", Order::kHome);
  auto* home = root->gameObject().AddComponent<StageUIManager>();
  home->loadingManager = &loading;
  // The preview goes first so that its full drag area lies beneath the badges and buttons added to
  // the same canvas afterwards.
  home->viewManager = Preview(root);
  home->playerUIInfo = NameBadge(root);
  home->topPanel = Counters(root, *home);
  home->left_Panel = LeftPanel(root);
  home->playGameButton = PlayButton(root);
  home->customPanelManager = Tabs(root);
  // The containers follow the left column and the tabs, so the screens opened in them cover those
  // controls, and the buttons already exist when the collection screens attach.
  Attachments(root);

  home->selectMapManager = MapSelectLayout::Build();
  home->rankManager = RankLayout::Build();
  // Dereferences the view manager, so Preview has to run before this. The pivot that comes back
  // lets the ranking turn the camera of the 3D stage.
  home->rankManager->cameraPivot = HomePreview::Build(*home->viewManager);
  // NameBadge created this RankInfo, so the badge has to exist by now.
  home->rankManager->rankInfo = home->playerUIInfo->rankInfo;
  RectTransform* popups = Layer("PopupCanvas", Order::kPopups);
  home->settingPanel = SettingsLayout::BuildSettingPanel(popups);
  home->playerUIInfo->namePanel = SettingsLayout::BuildNamePanel(popups);
  home->popupRewardManager = RewardPopup(popups);
  home->popupVersion = VersionPopup(popups);
  home->soloModePanel = SoloPanel(popups);
  // The hint gets a canvas of its own instead of sharing the popups' one, so its sorting order is
  // independent of theirs.
  home->moveDemoForWin = DesktopHint(Layer("FirstLaunchHintCanvas", Order::kFirstLaunchHint));
  home->iAReview = root->gameObject().AddComponent<IAReview>();
  home->dialogManager = Toast();
  StageTutorial* tutorial = TutorialOverlay();
  // The tutorial is handed the controls it leads the player to, which is why it is built after the
  // play button and the map selection.
  tutorial->playGameButton = home->playGameButton;
  tutorial->selectMapManager = home->selectMapManager;
  home->stageTutorial = tutorial;
  // PvP and co-op come late because they receive the whole home object and hook into it; by now
  // its panels and managers are filled in.
  PvpEntryLayout::Build(*home, root, popups);
  CoopScreensLayout::Build(*home, root, popups);
  LoadingScreen(loading);
  return home;
}

}  // namespace wr::HomeLayout
