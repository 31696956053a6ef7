/*
 * Drives the pet shop through button presses and checks the purchase, the choice of a pet and the
 * filter. Link callbacks stand in for the home screen and note the previewed pet and the red dot.
 * A test first edits the save in memory through Player(), then opens the shop, and reads results
 * back with Saved() where they must have reached the file. Pressing an entry previews a pet;
 * buying or choosing it takes a further press on the button then shown.
 */
#include "data/Catalogues.h"
#include "platform/ui/Text.h"
#include "progression/CollectionFixture.h"
#include "progression/PetContent.h"
#include "progression/PetShopManager.h"
#include "progression/SkinShopController.h"

namespace wr {
namespace {

class PetShopTest : public test::CollectionTest {
 protected:
  // The base SetUp comes first because it resets HomeLinks and would wipe these callbacks; Build
  // comes after them, so the screens find them in place as they wake.
  void SetUp() override {
    CollectionTest::SetUp();
    HomeLinks& home = HomeLinks::Get();
    home.showPet = [this](int id) { previewPet = id; };
    home.initPet = [this](int id) { previewPet = id; };
    home.hidePet = [this] { previewPet = 0; };
    home.setPetRedDot = [this](bool on) { redDot = on; };
    screens = Build("CollectionScreens");
    shop = Find<PetShopManager>(screens);
    for (PetState& s : Player().petStates) s.isUnlock = s.id == 0;
    Player().petSellectedId = 0;
  }
  void OpenShop() {
    // Money, pet states and the filter have to be set before this call, since the entries are
    // filled from the save here.
    shop->Init();
    Find<SkinShopController>(screens)->Open();
    shop->Open();
    Seconds(0.7f);  // the panels slide in
  }
  // A failed ASSERT leaves just this helper, not the calling test, which carries on with its next
  // check.
  void Press(int id) { ASSERT_TRUE(UiTest::Click(&shop->Entry(id)->gameObject())); }
  void PressBuy() { ASSERT_TRUE(UiTest::Click(&shop->petShopUnlockButton.btn_Unlock->gameObject())); }
  int Price(int id) const { return PetCatalogue::Get()[static_cast<std::size_t>(id)].value_Pet; }

  GameObject* screens = nullptr;
  PetShopManager* shop = nullptr;
  // Starts at -1 because 0 is the value for no pet; a test can tell an untouched preview from a
  // cleared one.
  int previewPet = -1;
  bool redDot = false;
};

TEST_F(PetShopTest, MissingPetStatesAreAppendedLocked) {
  // Two states for a longer catalogue: Init must keep both and append the rest from id 2 on, each
  // at the index equal to its id.
  Player().petStates = {{0, true}, {1, true}};
  shop->Init();
  const auto& states = Player().petStates;
  ASSERT_EQ(states.size(), PetCatalogue::Get().size());
  for (std::size_t i = 2; i < states.size(); ++i) {
    EXPECT_EQ(states[i].id, static_cast<int>(i));
    EXPECT_FALSE(states[i].isUnlock);
  }
  EXPECT_TRUE(shop->Entry(1)->isUnlocked);
  EXPECT_FALSE(shop->Entry(2)->isUnlocked);
  EXPECT_EQ(shop->Entry(2)->text_Gold->text, std::to_string(Price(2)));
}

TEST_F(PetShopTest, TooFewCoinsRefuseThePurchaseWithoutChange) {
  // One coin short, the nearest balance that must be refused; the next test buys at exactly the
  // price.
  Player().money = Price(2) - 1;
  OpenShop();
  Press(2);
  EXPECT_EQ(previewPet, 2) << "a locked pet can be looked at";
  ASSERT_TRUE(shop->petShopUnlockButton.btn_Unlock->gameObject().activeSelf());
  EXPECT_EQ(shop->petShopUnlockButton.text_UnlockCoin->text, std::to_string(Price(2)));
  PressBuy();
  EXPECT_EQ(toasts, (std::vector<std::string>{PetShopManager::kNotEnoughCoins}));
  EXPECT_EQ(Player().money, Price(2) - 1);
  EXPECT_FALSE(Player().petStates[2].isUnlock);
  EXPECT_FALSE(shop->Entry(2)->isUnlocked);
  EXPECT_TRUE(shop->petShopUnlockButton.btn_Unlock->gameObject().activeSelf());
  EXPECT_FALSE(shop->btn_Equip->gameObject().activeSelf());
}

TEST_F(PetShopTest, BuyingWithTheExactBalanceLeavesNoCoinsAndOffersToChoose) {
  Player().money = Price(1);
  OpenShop();
  EXPECT_TRUE(redDot) << "an affordable pet lights the pet tab";
  Press(1);
  PressBuy();
  // Read from the file right after the press, so the purchase has to be saved at once and not on
  // closing.
  DataBase saved = Saved();
  EXPECT_EQ(saved.playerInfo.money, 0);
  EXPECT_TRUE(saved.playerInfo.petStates[1].isUnlock);
  EXPECT_TRUE(shop->Entry(1)->isUnlocked);
  EXPECT_FALSE(shop->Entry(1)->valueObject->activeSelf());
  EXPECT_TRUE(shop->btn_Equip->gameObject().activeSelf());
  EXPECT_FALSE(shop->petShopUnlockButton.btn_Unlock->gameObject().activeSelf());
  EXPECT_FALSE(redDot) << "nothing else is affordable";
  EXPECT_TRUE(shop->petShopUnlockButton.minusFx->activeSelf());
  EXPECT_EQ(shop->petShopUnlockButton.text_minusFxCoin->text, "-" + std::to_string(Price(1)));
  Seconds(1.2f);
  EXPECT_FALSE(shop->petShopUnlockButton.minusFx->activeSelf());
  ASSERT_TRUE(UiTest::Click(&shop->btn_Equip->gameObject()));
  EXPECT_EQ(Saved().playerInfo.petSellectedId, 1);
  EXPECT_EQ(previewPet, 1);
  EXPECT_TRUE(shop->Entry(1)->isSellected);
  EXPECT_FALSE(shop->Entry(0)->isSellected);
}

TEST_F(PetShopTest, TheNoPetEntryIsAlwaysThereUnpricedAndChoosingItMeansNoPet) {
  // Entry 3 is owned and worn, so it passes the filter, while the unowned entry 2 is hidden and
  // entry 0 stays for taking a pet off.
  Player().petStates[3].isUnlock = true;
  Player().petSellectedId = 3;
  Player().isFilterUnlockPet = true;
  OpenShop();
  PetContent* none = shop->Entry(0);
  EXPECT_TRUE(none->isUnEquipBtn);
  EXPECT_TRUE(none->gameObject().activeSelf());
  EXPECT_FALSE(none->valueObject->activeSelf());
  EXPECT_FALSE(shop->Entry(2)->gameObject().activeSelf()) << "the filter hides locked pets";
  EXPECT_TRUE(shop->Entry(3)->gameObject().activeSelf());
  EXPECT_EQ(previewPet, 3);
  Press(0);
  EXPECT_EQ(previewPet, 0);
  ASSERT_TRUE(shop->btn_Equip->gameObject().activeSelf());
  ASSERT_TRUE(UiTest::Click(&shop->btn_Equip->gameObject()));
  EXPECT_EQ(Saved().playerInfo.petSellectedId, 0);
  EXPECT_TRUE(none->isSellected);
  EXPECT_FALSE(shop->Entry(3)->isSellected);
}

TEST_F(PetShopTest, FilterToggleIsSavedAndClosingReturnsHome) {
  OpenShop();
  ASSERT_TRUE(UiTest::Click(&shop->filterUnlock.btn->gameObject()));
  EXPECT_TRUE(Saved().playerInfo.isFilterUnlockPet);
  EXPECT_TRUE(shop->filterUnlock.checker->activeSelf());
  // Closing from the pet tab has to shut the skin shop as well, because OpenShop opened both.
  ASSERT_TRUE(UiTest::Click(&shop->btn_Close->gameObject()));
  EXPECT_FALSE(shop->isOpen);
  EXPECT_FALSE(Find<SkinShopController>(screens)->isOpen);
}

}  // namespace
}  // namespace wr
