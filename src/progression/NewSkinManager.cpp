/*
 * Runs the reveal of a won skin as a chain of tweens: ShowNewSkin fills the burst and then pops
 * the skin in, while OnClose shrinks the skin and Finish drains the burst before hiding the
 * object. Where the burst or the portrait is missing, the next step runs at once, so the panel
 * still opens and closes. Equipping goes through the shop's entry and then takes the same closing
 * path.
 */
#include "progression/NewSkinManager.h"

#include "data/SkinData.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progression/GameSounds.h"
#include "progression/HomeLinks.h"
#include "progression/LiveSave.h"
#include "progression/SkinPortrait.h"
#include "progression/SkinShopContent.h"
#include "progression/SkinShopController.h"

namespace wr {
namespace {
constexpr int kRevealStep = 3;
constexpr int kTutorialPressPlay = 4;
constexpr float kStep = 0.2f;
}  // namespace

void NewSkinManager::Awake() {
  if (equipNow) equipNow->AddListener([this] { OnEquip(); });
  if (closeBtn) closeBtn->AddListener([this] { OnClose(); });
}

void NewSkinManager::ShowChoices(bool on) {
  if (equipNow) equipNow->gameObject().SetActive(on);
  if (closeBtn) closeBtn->gameObject().SetActive(on);
  if (skin) skin->gameObject().SetActive(on);
}

void NewSkinManager::ShowNewSkin(int id) {
  skinId = id;
  gameObject().SetActive(true);
  if (skin) {
    // The id is used directly as an index into skinInfos, so it must be in range, and the save
    // must exist.
    skin->Show(LiveSave()->skinInfos[static_cast<std::size_t>(id)]);
    // Starts from zero so that the pop has something to grow from once the burst is full.
    skin->transform().SetLocalScale(vec3::zero);
  }
  GameSounds::Play(GameSounds::kRewardShown);
  // The tween may finish after this component is gone, so the callback holds a Ref and tests it
  // instead of using a bare this.
  Ref<NewSkinManager> self(this);
  auto pop = [self] {
    if (!self) return;
    self->ShowChoices(true);
    if (self->skin) Tweens::Scale(self->skin->transform(), 1, kStep).SetEase(Ease::OutBounce);
  };
  if (fill)
    Tweens::Fill(*fill, 1, kStep).OnComplete(pop);
  else
    pop();
}

void NewSkinManager::OnEquip() {
  if (shop)
    if (SkinShopContent* entry = shop->Entry(skinId)) entry->OnEquip();
  OnClose();
}

void NewSkinManager::OnClose() {
  Ref<NewSkinManager> self(this);
  auto done = [self] {
    if (self) self->Finish();
  };
  if (skin)
    Tweens::Scale(skin->transform(), 0, kStep).OnComplete(done);
  else
    done();
  // Runs without waiting for the shrink. Moving the step on also keeps a later close from asking
  // for the review again.
  if (TutorialStep() == kRevealStep) {
    HomeLinks::Get().RequestReview();
    SetTutorialStep(kTutorialPressPlay);
    HomeLinks::Get().RunTutorial();
  }
}

void NewSkinManager::Finish() {
  ShowChoices(false);
  Ref<NewSkinManager> self(this);
  auto hide = [self] {
    if (self) self->gameObject().SetActive(false);
  };
  if (fill)
    Tweens::Fill(*fill, 0, kStep).OnComplete(hide);
  else
    hide();
}

}  // namespace wr
