/*
 * Runs the skin shop panel: it builds the entries, slides the shop together with the camera and
 * the home columns, and trades a gem or a rewarded ad for the unlock screen. Init needs the loaded
 * save and must run before the first Open, because MoveHome works from the resting positions it
 * records. Both ways of paying end in OnReward, which closes the shop and raises the unlock
 * screen. Ownership, gems and the worn skin are read from the live save, while each entry keeps
 * its own selected and unlocked flags for display.
 */
#include "progression/SkinShopController.h"

#include "data/SkinData.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "progression/HomeLinks.h"
#include "progression/LiveSave.h"
#include "progression/ScreenFitSlide.h"
#include "progression/SkinPortrait.h"
#include "progression/SkinShopContent.h"
#include "progression/TutorialHint.h"
#include "progression/UnlockSkinManager.h"
#include "services/AdsManager.h"
#include "services/SharedManagers.h"

namespace wr {
namespace {
constexpr int kTutorialPressSkinButton = 2;
constexpr int kTutorialSkinRevealed = 3;
constexpr float kShopSlide = 0.5f;
constexpr float kShopOpenX = 369;
constexpr float kShopParkedX = 1218;
// The shifts below are added to the resting x recorded in Init, unlike the shop's own two
// positions above, which are local x values.
constexpr float kLeftShift = -1284;     // the left column leaves the screen
constexpr float kTabsOpenShift = -400;  // the tabs stand left of the open shop
constexpr float kTabsShift = -1280;     // and wait off screen while it is closed

float LocalX(const Ref<GameObject>& panel) { return panel ? panel->transform().localPosition().x : 0.f; }
}  // namespace

void SkinShopController::Start() { screenfitslide::ParkNow(transform(), kShopParkedX); }

void SkinShopController::Awake() {
  if (backbtn) backbtn->AddListener([this] { OnClose(); });
  if (unlockButton.btn) unlockButton.btn->AddListener([this] { OnClickUnlockRandom(); });
  if (filterUnlock.btn) filterUnlock.btn->AddListener([this] { OnFiter(); });
}

void SkinShopController::Init() {
  Log::Info("Init Skin Shop");
  stageManager = SharedManagers::Instance;
  SkinData* save = LiveSave();
  for (std::size_t i = 0; i < save->skinInfos.size(); ++i) BuildEntry(static_cast<int>(i));
  // Runs after the entries are built, since the saved filter is applied by hiding entries already
  // in the list.
  SetFilterStatus();
  // Both are read before the tabs are parked below; once moved, their x no longer tells where they
  // rest.
  restLeft_ = LocalX(leftPanel);
  restCustom_ = LocalX(customPanel);
  if (customPanel) {
    Vec3 p = customPanel->transform().localPosition();
    customPanel->transform().SetLocalPosition(
        {screenfitslide::ParkedX(customPanel->transform(), restCustom_ + kTabsShift), p.y, p.z});
  }
  if (stageManager && stageManager->adsManager)
    stageManager->adsManager->SetRewardHandler(kAdKind, [self = Ref<SkinShopController>(this)] {
      // The reward can arrive long after this call, so the reference is tested before use.
      if (self) self->OnReward();
    });
}

void SkinShopController::BuildEntry(int index) {
  SkinData* save = LiveSave();
  const SkinInfo& info = save->skinInfos[static_cast<std::size_t>(index)];
  GameObject* obj = Instantiate(skinContentTemplate, vec3::zero, kIdentityRotation,
                                contentHold ? &contentHold->transform() : nullptr);
  auto* entry = obj ? obj->GetComponent<SkinShopContent>() : nullptr;
  if (!entry) return;
  obj->transform().SetLocalScale(vec3::one);
  obj->transform().SetLocalPosition(vec3::zero);
  entry->shop = this;
  entry->skinId = info.id;
  if (entry->skinAvatar) entry->skinAvatar->Show(info);
  skinList.emplace_back(entry);
  const playerInfo& player = save->database.playerInfo;
  entry->SetSelected(player.skinSellectedId == info.id);
  const auto& states = player.skinStates;
  // The saved state must match in both position and id. With a short list or a different id the
  // entry keeps its locked look.
  if (static_cast<std::size_t>(index) < states.size() &&
      states[static_cast<std::size_t>(index)].id == info.id &&
      states[static_cast<std::size_t>(index)].isUnlock)
    entry->ShowUnlockedLook();
}

// Looks up by position, so it finds the right entry only while each skin's id equals its place in
// skinList. An id outside the list gives null.
SkinShopContent* SkinShopController::Entry(int skinId) const {
  if (skinId < 0 || static_cast<std::size_t>(skinId) >= skinList.size()) return nullptr;
  return skinList[static_cast<std::size_t>(skinId)].get();
}

void SkinShopController::SlidePanel(const Ref<GameObject>& panel, float x) {
  if (panel) Tweens::LocalMoveX(panel->transform(), x, kShopSlide);
}

void SkinShopController::MoveHome(bool open) {
  if (homeCamera) Tweens::LocalRotate(homeCamera->transform(), {0, open ? 18.f : 0.f, 0}, kShopSlide);
  // On a canvas 1920 wide, an 800 wide shop with a centred pivot parks at 960 + 400 + 12 = 1372
  // instead of 1218. It opens at 369, which is inside its limits of -548 and 548.
  Tweens::LocalMoveX(transform(),
                     open ? screenfitslide::OpenX(transform(), kShopOpenX)
                          : screenfitslide::ParkedX(transform(), kShopParkedX),
                     kShopSlide)
      .SetEase(open ? Ease::OutBounce : Ease::InFlash);
  // Targets come from the resting x, not the current one, so opening again in mid-slide does not
  // add up the shifts. A column resting at -500 goes to -1784 and returns to -500.
  SlidePanel(leftPanel, open ? restLeft_ + kLeftShift : restLeft_);
  if (customPanel)
    SlidePanel(customPanel,
               open ? restCustom_ + kTabsOpenShift
                    : screenfitslide::ParkedX(customPanel->transform(), restCustom_ + kTabsShift));
}

void SkinShopController::Open() {
  MoveHome(true);
  isOpen = true;
  // Refreshed at each opening, because gems and owned skins can change while the shop is closed.
  GetStateUnlock();
}

void SkinShopController::OnClose() {
  // A previewed but unchosen skin does not stay on the model.
  HomeLinks::Get().ShowSkinOnModel(LivePlayer().skinSellectedId);
  MoveHome(false);
  isOpen = false;
}

bool SkinShopController::HasLockedSkin() const {
  for (const SkinState& s : LivePlayer().skinStates)
    if (!s.isUnlock) return true;
  return false;
}

void SkinShopController::GetStateUnlock() {
  bool anyLocked = HasLockedSkin();
  bool noGem = LivePlayer().gem <= 0;
  // With a locked skin left, the button shows the ad icon at zero gems and the ticket icon
  // otherwise. With every skin owned it shows neither and cannot be pressed.
  if (unlockButton.imgAds) unlockButton.imgAds->SetActive(anyLocked && noGem);
  if (unlockButton.imgTicket) unlockButton.imgTicket->SetActive(anyLocked && !noGem);
  if (unlockButton.label) unlockButton.label->text = anyLocked ? kUnlockText : kAllOwnedText;
  if (unlockButton.btn) unlockButton.btn->interactable = anyLocked;
}

void SkinShopController::SetFilterStatus() {
  bool on = LivePlayer().isFilterUnlockSkin;
  if (filterUnlock.checker) filterUnlock.checker->SetActive(on);
  OnFilterUnlock(on);
}

void SkinShopController::OnFiter() {
  playerInfo& player = LivePlayer();
  player.isFilterUnlockSkin = !player.isFilterUnlockSkin;
  LiveSave()->Save();
  SetFilterStatus();
  // Hiding or showing entries changes the list's length, so the view returns to the first entry.
  if (!skinList.empty() && skinList.front()) ScrollShopListToTop(&skinList.front()->gameObject());
}

void SkinShopController::OnFilterUnlock(bool isFilter) {
  // Only locked entries are switched; owned ones stay as they are, whichever way the filter is
  // set.
  for (auto& entry : skinList)
    if (entry && !entry->isUnlocked) entry->gameObject().SetActive(!isFilter);
}

void SkinShopController::ResetButtonSkinContent() {
  for (auto& entry : skinList)
    if (entry && entry->useBtn) entry->useBtn->SetActive(false);
}

void SkinShopController::ResetLabelSkinContent() {
  for (auto& entry : skinList)
    if (entry && entry->isSellected) entry->SetSelected(false);
}

void SkinShopController::OnClickUnlockRandom() {
  // With every skin owned there is nothing to draw: nothing is spent and no wheel spins.
  if (!HasLockedSkin()) {
    GetStateUnlock();
    return;
  }
  if (TutorialStep() == kTutorialPressSkinButton) {
    OnDisableHand();
    SetTutorialStep(kTutorialSkinRevealed);
    HomeLinks::Get().RunTutorial();
  } else if (LivePlayer().gem <= 0) {
    // Nothing is spent on this path: the handler registered in Init calls OnReward when the ad
    // grants its reward.
    if (stageManager && stageManager->adsManager) stageManager->adsManager->ShowRewardedAd(kAdKind);
    return;
  }
  LiveSave()->AddGem(-1, true);
  StartRoutine(DeLayAction());
}

Routine SkinShopController::DeLayAction() {
  if (unlockMinusFx) unlockMinusFx->SetActive(true);
  // The gem is already spent at this point, so the button is off during the one second effect to
  // keep a double press from spending another.
  if (unlockButton.btn) unlockButton.btn->interactable = false;
  co_await WaitSeconds(1);
  if (unlockMinusFx) unlockMinusFx->SetActive(false);
  if (unlockButton.btn) unlockButton.btn->interactable = true;
  OnReward();
}

void SkinShopController::OnReward() {
  // Checked again because time passes between the press and the reward, during the effect or an
  // ad, and the last locked skin may be owned by then.
  if (!HasLockedSkin()) return;
  // Closing first puts the worn skin back on the model and sends the shop away before the unlock
  // screen slides to y 0.
  OnClose();
  if (!unlockSkinManager) return;
  unlockSkinManager->Active();
  Tweens::LocalMoveY(unlockSkinManager->transform(), 0, kShopSlide).SetEase(Ease::OutBounce);
}

void SkinShopController::OnShowHand() { TutorialHint::Show(canvasBtn.get(), tutorialHand.get(), -174); }

void SkinShopController::OnDisableHand() { TutorialHint::Hide(canvasBtn.get(), tutorialHand.get()); }

}  // namespace wr
