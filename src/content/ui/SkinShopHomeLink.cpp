/*
 * Connects the collection screens to the home screen by filling callbacks and references on both
 * sides. Awake checks that the needed objects exist, then links panels, buttons, steps and preview
 * in that order; the steps look up a component that the buttons step adds. Most callbacks hold
 * their own copy of a Ref and test it on each call, so with an empty Ref they do nothing or answer
 * false. The preview step fills the shared HomeLinks, which OnDestroy resets.
 */
#include "content/ui/SkinShopHomeLink.h"

#include "content/ui/QuestLayout.h"
#include "content/ui/SkinShopLayout.h"
#include "frontend/CharacterDemoView.h"
#include "frontend/CustomPanelManager.h"
#include "frontend/FieldRotateView.h"
#include "frontend/IAReview.h"
#include "frontend/PopupRewardManager.h"
#include "frontend/StageManager.h"
#include "frontend/StageTutorial.h"
#include "frontend/StageUIManager.h"
#include "frontend/ViewManager.h"
#include "minigames/MiniGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "progression/HomeLinks.h"
#include "progression/PetShopManager.h"
#include "progression/QuestButton.h"
#include "progression/QuestManager.h"
#include "progression/RankManager.h"
#include "progression/SkinButton.h"
#include "progression/SkinShopController.h"

namespace wr {
namespace {
// Finds an object by its path below the home screen and returns null when there is none, so
// callers can skip buttons that a home screen lacks.
GameObject* HomeChild(StageUIManager& home, const char* path) {
  Transform* t = home.transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}
}  // namespace

// The Refs are read here, so they must be assigned before Awake runs. If one of these four or the
// home screen is absent, nothing at all is linked; reveal is not part of the check.
void SkinShopHomeLink::Awake() {
  StageUIManager* home = GetComponentInParent<StageUIManager>();
  if (!home || !shop || !pets || !quests || !hub) return;
  linked_ = true;
  LinkPanels(*home);
  LinkButtons(*home);
  LinkSteps(*home);
  LinkPreview(*home);
}

// Only a component that did the linking resets the shared links, so one that returned early from
// Awake cannot wipe those set by another.
void SkinShopHomeLink::OnDestroy() {
  if (linked_) HomeLinks::Reset();
}

void SkinShopHomeLink::LinkPanels(StageUIManager& home) {
  if (home.rankManager) {
    shop->homeCamera = home.rankManager->cameraPivot;
    quests->homeCamera = home.rankManager->cameraPivot;
    // Copied to a local so that the lambdas capture the Ref by value instead of this component,
    // and do not depend on its lifetime.
    Ref<SkinShopController> s = shop;
    home.rankManager->isSkinShopOpen = [s] { return s && s->isOpen; };
    home.rankManager->closeSkinShop = [s] {
      if (s) s->OnClose();
    };
  }
  if (home.left_Panel) shop->leftPanel = &home.left_Panel->gameObject();
  if (CustomPanelManager* tabs = home.customPanelManager.get()) {
    // The tabs come in with the shop and go with it.
    shop->customPanel = &tabs->gameObject();
    Ref<PetShopManager> pet = pets;
    tabs->isPetShopOpen = [pet] { return pet && pet->isOpen; };
    tabs->openPetShop = [pet] {
      if (pet) pet->Open();
    };
    tabs->closePetShop = [pet] {
      if (pet) pet->Close();
    };
    // Comes after the pet shop hooks are set, so that the refresh can already use them.
    tabs->Refresh();
  }
}

// Activates the two home buttons and gives them their behaviour. MakeButton adds components and
// children on every call, so this must run once per home screen.
void SkinShopHomeLink::LinkButtons(StageUIManager& home) {
  if (GameObject* skin = HomeChild(home, "Left_Panel/SkinButton")) {
    skin->SetActive(true);
    SkinButton* button = SkinShopLayout::MakeButton(*skin);
    button->shop = shop;
    button->questManager = quests;
  }
  if (GameObject* quest = HomeChild(home, "Left_Panel/QuestButton")) {
    quest->SetActive(true);
    QuestButton* button = QuestLayout::MakeButton(*quest);
    button->questManager = quests;
    // Linked both ways: the button knows the manager and the manager knows its button.
    quests->questButton = button;
  }
}

void SkinShopHomeLink::LinkSteps(StageUIManager& home) {
  // The stage manager may not exist, in which case only these two start-up hooks are left out and
  // the rest is still linked.
  if (StageManager* stage = StageManager::Instance) {
    Ref<SkinShopController> s = shop;
    Ref<PetShopManager> p = pets;
    stage->initSkinShop = [s] {
      if (s) s->Init();
    };
    stage->initPetShop = [p] {
      if (p) p->Init();
    };
  }
  Ref<QuestManager> q = quests;
  Ref<MiniGameManager> h = hub;
  home.screens.initQuests = [q] {
    if (q) q->Init();
  };
  home.screens.openMiniGameHub = [h] {
    if (h) h->Init();
  };
  if (StageTutorial* tutorial = home.stageTutorial.get()) {
    GameObject* skin = HomeChild(home, "Left_Panel/SkinButton");
    // Finds the SkinButton that LinkButtons has just added. Running this step earlier would
    // capture an empty Ref and the hint would never show.
    Ref<SkinButton> button = skin ? skin->GetComponent<SkinButton>() : nullptr;
    Ref<SkinShopController> s = shop;
    tutorial->skinButtonHint = [button] {
      if (button) button->OnShowHand();
    };
    tutorial->randomUnlockHint = [s] {
      if (s) s->OnShowHand();
    };
  }
}

void SkinShopHomeLink::LinkPreview(StageUIManager& home) {
  HomeLinks& links = HomeLinks::Get();
  Ref<StageUIManager> h = &home;
  // Looks the preview up again on every call instead of keeping a pointer, so the links follow
  // whatever viewManager and characterDemoView hold at that moment, and do nothing while either is
  // empty.
  auto demo = [h]() -> CharacterDemoView* {
    return h && h->viewManager ? h->viewManager->characterDemoView.get() : nullptr;
  };
  links.showSkinOnModel = [demo](int id) {
    if (CharacterDemoView* d = demo()) d->Init(id);
  };
  links.showPet = [demo](int id) {
    if (CharacterDemoView* d = demo()) d->ShowPet(id);
  };
  links.initPet = [demo](int id) {
    if (CharacterDemoView* d = demo()) d->InitPet(id);
  };
  links.hidePet = [demo] {
    if (CharacterDemoView* d = demo()) d->HidePet();
  };
  links.runTutorial = [] { StageTutorial::InitOnHome(); };
  links.checkFirstPlay = [h] {
    if (h) h->CheckFristPlay();
  };
  links.requestReview = [h] {
    if (h && h->iAReview) h->iAReview->CallRequest();
  };
  links.callDialog = [h](const std::string& text) {
    if (h) h->CallDialog(text);
  };
  links.setPetRedDot = [h](bool on) {
    if (h && h->customPanelManager) h->customPanelManager->InitRedDotPet(on);
  };
  links.showRewardPopup = [h](int icon, int amount) {
    if (h && h->popupRewardManager) h->popupRewardManager->Init(icon, std::to_string(amount));
  };
  links.closeRankIfOpen = [h] {
    if (h && h->rankManager && h->rankManager->isOpen) h->rankManager->OnClose();
  };
  // The rotating view gets its own pet shop check, separate from the one given to the tabs. It
  // must sit on the same object as the view manager to be found.
  if (h->viewManager)
    if (auto* turn = h->viewManager->GetComponent<FieldRotateView>()) {
      Ref<PetShopManager> p = pets;
      turn->isPetShopOpen = [p] { return p && p->isOpen; };
    }
}

}  // namespace wr
