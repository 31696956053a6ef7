/*
 * Handles the press that opens the skin shop: it moves the tutorial on when it is waiting at this
 * button, closes the ranking and the quest panel, and then opens the shop.
 */
#include "progression/SkinButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "progression/HomeLinks.h"
#include "progression/LiveSave.h"
#include "progression/QuestManager.h"
#include "progression/SkinShopController.h"
#include "progression/TutorialHint.h"

namespace wr {
namespace {
constexpr int kTutorialAfterFirstRound = 1;
constexpr int kTutorialInShop = 2;
}  // namespace

void SkinButton::Awake() {
  btn = GetComponent<Button>();
  canvas = GetComponent<Canvas>();
  if (btn) btn->AddListener([this] { OnClick(); });
}

void SkinButton::OnClick() {
  // Step 2 is the one the shop's unlock button checks for; at other steps the press leaves the
  // tutorial alone.
  if (TutorialStep() == kTutorialAfterFirstRound) {
    OnDisableHand();
    SetTutorialStep(kTutorialInShop);
    HomeLinks::Get().RunTutorial();
  }
  HomeLinks::Get().CloseRankIfOpen();
  if (questManager && questManager->isOpen) questManager->OnClose();
  if (shop) shop->Open();
}

void SkinButton::OnShowHand() { TutorialHint::Show(canvas.get(), tutorialHand.get(), -107); }

void SkinButton::OnDisableHand() { TutorialHint::Hide(canvas.get(), tutorialHand.get()); }

}  // namespace wr
