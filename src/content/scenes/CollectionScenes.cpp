/*
 * Builds the collection screens (skin shop, unlock wheel, reveal, pet shop, quests and mini game
 * hub) as one template, and the developer scenes that show them. The template wires the screens to
 * each other, and whoever instantiates it finds them by component. Scenes 120, 121, 122 and 125
 * put it on a canvas made by BuildDevCanvas, which stands in for the home screen's counters,
 * previews and buttons, then start one screen through DevStart. Scenes 126 to 128 load the real
 * home scene instead and let a HomeWithCollection component attach the template there.
 */
#include <functional>
#include <string>

#include "content/scenes/DevScreens.h"
#include "content/ui/MiniGameHubLayout.h"
#include "content/ui/PetShopLayout.h"
#include "content/ui/QuestLayout.h"
#include "content/ui/SkinShopHomeLink.h"
#include "content/ui/SkinShopLayout.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "data/Catalogues.h"
#include "data/JsonConverter.h"
#include "data/SkinData.h"
#include "frontend/LoadingManager.h"
#include "frontend/StageManager.h"
#include "frontend/StageUIManager.h"
#include "minigames/MiniGameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "progression/HomeLinks.h"
#include "progression/NewSkinManager.h"
#include "progression/PetContent.h"
#include "progression/PetPortrait.h"
#include "progression/PetShopManager.h"
#include "progression/QuestButton.h"
#include "progression/QuestManager.h"
#include "progression/SkinButton.h"
#include "progression/SkinPortrait.h"
#include "progression/SkinShopController.h"
#include "progression/UnlockSkinManager.h"
#include "services/AdsManager.h"

namespace wr {
namespace {
using namespace UiStyle;
using namespace UiFactory;

// The collection screens of the home screen, wired to each other; the home screen puts them
// on its canvas and finds each by its component.
void BuildCollectionScreens(GameObject& root) {
  auto* r = root.AddComponent<RectTransform>();
  r->Stretch();
  SkinShopController* shop = SkinShopLayout::BuildShop(r);
  PetShopManager* pets = PetShopLayout::BuildShop(r);
  pets->skinShop = shop;
  UnlockSkinManager* wheel = SkinShopLayout::BuildUnlockWheel(r);
  NewSkinManager* reveal = SkinShopLayout::BuildReveal(r);
  // The shop, the wheel and the reveal point at one another, so the links can be set only after
  // all three exist.
  shop->unlockSkinManager = wheel;
  wheel->shop = shop;
  wheel->newSkinManager = reveal;
  reveal->shop = shop;
  QuestManager* quests = QuestLayout::BuildPanel(r);
  quests->skinShop = shop;
  quests->newSkinManager = reveal;
  // The wheel and the reveal cover everything else.
  wheel->transform().SetSiblingIndex(static_cast<int>(r->transform().children().size()) - 1);
  // Moved to the end after the wheel was, so the reveal ends up behind it in the sibling order and
  // covers the wheel as well.
  reveal->transform().SetSiblingIndex(static_cast<int>(r->transform().children().size()) - 1);
  auto* link = root.AddComponent<SkinShopHomeLink>();
  link->shop = shop;
  link->reveal = reveal;
  link->pets = pets;
  link->quests = quests;
  link->hub = MiniGameHubLayout::BuildHub(r);
}
WR_REGISTER_TEMPLATE("CollectionScreens", BuildCollectionScreens);

// Developer scenes show one collection screen alone, on the default save.
SkinData* BuildDevFrontEnd() {
  // A StageManager that is already there keeps its save, so the counters and previews then show
  // that save's values and not the defaults.
  if (StageManager::Instance) return StageManager::Instance->skinData.get();
  GameObject* root = GameObject::Create("StageManager");
  auto* save = root->AddComponent<SkinData>();
  root->AddComponent<JsonConverter>();
  root->AddComponent<AdsManager>();
  root->AddComponent<StageManager>();
  return save;
}

}  // namespace

// Sets up the save, the counters, the previews and the home links before it instantiates the
// collection screens, so the screens find them in place. The result holds the rect of the upper
// canvas and the screens' root, in which the scene builders look up the component they start.
DevScreen BuildDevCanvas() {
  SkinData* save = BuildDevFrontEnd();
  Canvas* canvas = Canvas::Create("Canvas");
  canvas->expandToFitReference = true;  // as the home screen's: whole from 4:3 to 21:9
  RectTransform* root = &canvas->rect();
  SkyBackdrop(root);
  const playerInfo& p = save->database.playerInfo;
  Text* coins = CurrencyPill("Coins", root, Icon::kCoin, kGold, std::to_string(p.money), {-40, -30});
  Text* gems = CurrencyPill("Gems", root, Icon::kGem, kPink, std::to_string(p.gem), {-370, -30});
  Text* tickets =
      CurrencyPill("Tickets", root, Icon::kTicket, kOrange, std::to_string(p.goldTicket), {-700, -30});
  // The callbacks are stored in the save and can be called after this canvas has gone, so they
  // hold the texts by Ref and test them on each call.
  Ref<Text> c = coins, g = gems, t = tickets;
  save->updateMoneyCounter = [c, save] {
    if (c) c->text = std::to_string(save->database.playerInfo.money);
  };
  save->updateGemCounter = [g, save] {
    if (g) g->text = std::to_string(save->database.playerInfo.gem);
  };
  save->updateTicketCounter = [t, save] {
    if (t) t->text = std::to_string(save->database.playerInfo.goldTicket);
  };
  // The character preview of the home screen, drawn flat.
  auto* preview = Rect("Preview", root, {-480, -80}, {420, 560})->gameObject().AddComponent<SkinPortrait>();
  preview->showBackdrop = false;
  Ref<SkinPortrait> model = preview;
  HomeLinks::Get().showSkinOnModel = [model, save](int id) {
    if (model) model->Show(save->skinInfos[static_cast<std::size_t>(id)]);
  };
  // Has to follow the assignment above, which gives the link something to call; it puts the
  // selected skin on the preview from the start.
  HomeLinks::Get().ShowSkinOnModel(p.skinSellectedId);
  auto* petPreview =
      Rect("PetPreview", root, {-200, -250}, {240, 240})->gameObject().AddComponent<PetPortrait>();
  Ref<PetPortrait> pet = petPreview;
  // Both links get the same function. An id outside the catalogue is ignored: with its 11 entries,
  // 0 to 10 pass and 11 does not. Id 0 is "No Pet", so it switches the preview object off.
  HomeLinks::Get().showPet = HomeLinks::Get().initPet = [pet](int id) {
    const auto& pets = PetCatalogue::Get();
    if (!pet || id < 0 || static_cast<std::size_t>(id) >= pets.size()) return;
    pet->gameObject().SetActive(id != 0);
    pet->Show(pets[static_cast<std::size_t>(id)].sprite_Pet_Avatar);
  };
  HomeLinks::Get().hidePet = [pet] {
    if (pet) pet->gameObject().SetActive(false);
  };
  HomeLinks::Get().HidePet();
  Canvas* top = Canvas::Create("CollectionCanvas", 5);
  top->expandToFitReference = true;
  // The home screen's collection buttons, under the panels as on the home screen.
  RectTransform* buttons = RectTransform::Create("HomeButtons", &top->rect());
  buttons->Stretch();
  SkinButton* skinButton = SkinShopLayout::BuildButton(buttons, {-830, 120});
  QuestButton* questButton = QuestLayout::BuildButton(buttons, {-830, -110});
  // Created after the buttons under the same parent, which puts the panels later in the sibling
  // order and so over the buttons.
  GameObject* screens = Instantiate("CollectionScreens", vec3::zero, kIdentityRotation, &top->transform());
  skinButton->shop = screens->GetComponentInChildren<SkinShopController>(true);
  skinButton->questManager = screens->GetComponentInChildren<QuestManager>(true);
  questButton->questManager = skinButton->questManager;
  // The link runs both ways: the button holds the quest panel and the panel holds the button.
  skinButton->questManager->questButton = questButton;
  return {&top->rect(), screens};
}

namespace {

void BuildSkinShopScene() {
  DevScreen dev = BuildDevCanvas();
  auto* shop = dev.screens->GetComponentInChildren<SkinShopController>(true);
  // The calls are handed to DevStart instead of being made here, so building the scene only
  // prepares them. Init comes before Open, as in the other developer scenes.
  dev.screens->AddComponent<DevStart>()->run = [shop] {
    shop->Init();
    shop->Open();
  };
}

// The unlock wheel mid-spin, as a random unlock starts it.
void BuildUnlockWheelScene() {
  DevScreen dev = BuildDevCanvas();
  auto* shop = dev.screens->GetComponentInChildren<SkinShopController>(true);
  dev.screens->AddComponent<DevStart>()->run = [shop] {
    shop->Init();
    // Goes in through the reward path and leaves out Open, so the spin starts without the shop
    // being opened first.
    shop->OnReward();
  };
}

void BuildPetShopScene() {
  DevScreen dev = BuildDevCanvas();
  auto* shop = dev.screens->GetComponentInChildren<SkinShopController>(true);
  auto* pets = dev.screens->GetComponentInChildren<PetShopManager>(true);
  dev.screens->AddComponent<DevStart>()->run = [shop, pets] {
    // Index 3 is "Whiskers" in the pet catalogue. The default save unlocks just entry 0, so this
    // adds an owned pet to the list, and it is set before Init so that the shop starts from the
    // changed state.
    StageManager::Instance->skinData->database.playerInfo.petStates[3].isUnlock = true;
    shop->Init();
    pets->Init();
    shop->Open();
    pets->Open();
    pets->Entry(2)->OnClickAvatar();
  };
}

void BuildQuestScene() {
  DevScreen dev = BuildDevCanvas();
  auto* quests = dev.screens->GetComponentInChildren<QuestManager>(true);
  dev.screens->AddComponent<DevStart>()->run = [quests] {
    // A week two days old and a day three hours old, with some of today's play.
    QuestDataInfo& q = StageManager::Instance->skinData->database.playerInfo.questDataInfo;
    // The stamps and counters are written before Init, so the panel starts from them. Against the
    // daily catalogue, 3 matches meet the goal of "Play 3 matches", 1 win meets "Win 1 match" but
    // is 1 of 3 for "Win 3 matches", and 12 punches are 12 of 20, which shows finished and partly
    // filled quests side by side.
    LocalTime now = QuestClock::Now();
    q.timeInitWeekly = QuestClock::Format(now - std::chrono::hours{50});
    q.timeInitDaily = QuestClock::Format(now - std::chrono::hours{3});
    q.dailyNumberOfMatches = 3;
    q.dailyNumberOfMatchesWon = 1;
    q.dailyNumberOfPunch = 12;
    quests->Init();
    quests->AddStar(900);
    quests->OnOpen();
  };
}

// Keeps the collection screens on every home screen of the session, as the home screen will
// hold them in its "SkinShop" container, and opens one of them once the home is up.
struct HomeWithCollection : Component {
  // Runs once and is then cleared; when it is empty the screens are attached but none is opened.
  std::function<void(GameObject& screens)> open;
  // The home screen last handled. Comparing it with the current one gives each new home screen a
  // single set of collection screens.
  Ref<StageUIManager> attached;
  Ref<GameObject> screens;
  void Update(float) override {
    StageUIManager* home = StageUIManager::Instance;
    if (home && attached.get() != home) {
      // Recorded before the slot is looked up, so a home screen without the "SkinShop" container
      // is not searched again on later updates.
      attached = home;
      GameObject* slot = GameObject::Find("HomeCanvas/SkinShop");
      screens = slot ? Instantiate("CollectionScreens", vec3::zero, kIdentityRotation, &slot->transform())
                     : nullptr;
    }
    LoadingManager* loading = LoadingManager::Instance;
    // Opening waits, update by update, until the loading screen is gone and the home screen is
    // active.
    if (!open || !screens || !loading || loading->isShown || !home->gameObject().activeInHierarchy()) return;
    open(*screens);
    open = nullptr;
  }
};

void HomeScene(std::function<void(GameObject&)> open) {
  GameObject* keeper = GameObject::Create("HomeWithCollection");
  // The keeper must survive the load of scene 0 below; otherwise it would go with the developer
  // scene and nothing would attach the screens.
  GameObject::DontDestroyOnLoad(keeper);
  keeper->AddComponent<HomeWithCollection>()->open = std::move(open);
  SceneManager::LoadScene(0);
}

}  // namespace
WR_REGISTER_SCENE(126, "DEV_HOME_COLLECTION", [] { HomeScene(nullptr); });
WR_REGISTER_SCENE(127, "DEV_HOME_SKIN_SHOP", [] {
  HomeScene([](GameObject& screens) {
    if (auto* shop = screens.GetComponentInChildren<SkinShopController>(true)) shop->Open();
  });
});
WR_REGISTER_SCENE(128, "DEV_HOME_QUESTS", [] {
  HomeScene([](GameObject& screens) {
    if (auto* quests = screens.GetComponentInChildren<QuestManager>(true)) quests->OnOpen();
  });
});
WR_REGISTER_SCENE(120, "DEV_SKIN_SHOP", BuildSkinShopScene);
WR_REGISTER_SCENE(121, "DEV_PET_SHOP", BuildPetShopScene);
WR_REGISTER_SCENE(122, "DEV_QUESTS", BuildQuestScene);
WR_REGISTER_SCENE(125, "DEV_UNLOCK_WHEEL", BuildUnlockWheelScene);
}  // namespace wr
