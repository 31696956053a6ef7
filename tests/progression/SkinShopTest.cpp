/*
 * Drives the skin collection screens from end to end: the shop cards, the paid unlock, the wheel
 * that draws a skin and the reveal that lets the player wear it. Tests that open the shop set the
 * live player data first, then press buttons and let time pass with Seconds or Frames. Results are
 * read from the screens, from the live data and from Saved(), which tells what has been stored so
 * far. Two HomeLinks callbacks are replaced with recorders, so a test can see which skin the model
 * was given and how often a review was requested.
 */
#include <algorithm>
#include <cmath>

#include "content/templates/BeanSkinView.h"
#include "data/Catalogues.h"
#include "platform/ui/ScrollList.h"
#include "progression/CollectionFixture.h"
#include "progression/HeadPiece.h"
#include "progression/LockedSkinDraw.h"
#include "progression/NewSkinManager.h"
#include "progression/PieceSkinContent.h"
#include "progression/SkinPortrait.h"
#include "progression/SkinShopContent.h"
#include "progression/SkinShopController.h"
#include "progression/UnlockSkinManager.h"

namespace wr {
namespace {

class SkinShopTest : public test::CollectionTest {
 protected:
  void SetUp() override {
    CollectionTest::SetUp();
    HomeLinks::Get().showSkinOnModel = [this](int id) { modelSkin = id; };
    HomeLinks::Get().requestReview = [this] { ++reviews; };
    screens = Build("CollectionScreens");
    shop = Find<SkinShopController>(screens);
    wheel = Find<UnlockSkinManager>(screens);
    reveal = Find<NewSkinManager>(screens);
    // Starts past the first-run steps, where an unlock is charged differently; the test about
    // those steps sets stepPlay back to 2.
    Player().stepPlay = 13;
  }
  void OpenShop() {
    shop->Init();
    shop->Open();
    Seconds(0.7f);  // the panels slide in
  }
  // A failed ASSERT returns from this helper only: the failure is recorded, but the calling test
  // runs on.
  void PressUnlock() { ASSERT_TRUE(UiTest::Click(&shop->unlockButton.btn->gameObject())); }
  // Takes the data as an argument, so the stored copy and the database in memory can be counted
  // alike. Each set flag adds 1.
  int Unlocked(const DataBase& d) const {
    int n = 0;
    for (const SkinState& s : d.playerInfo.skinStates) n += s.isUnlock;
    return n;
  }
  // Gives the wheel's angle from 0 up to 360. fmod keeps the sign of its input, so -350 stays -350
  // and becomes 10 after the correction.
  float WheelTurn() const {
    float z = std::fmod(wheel->cicleTransform->transform().localEulerAngles().z, 360.f);
    return z < 0 ? z + 360 : z;
  }

  GameObject* screens = nullptr;
  SkinShopController* shop = nullptr;
  UnlockSkinManager* wheel = nullptr;
  NewSkinManager* reveal = nullptr;
  // Skin ids start at 0, so -1 means that the model has not been given a skin yet.
  int modelSkin = -1;
  int reviews = 0;
};

// The shop card draws the head piece the 3D model wears: the cowboy's top hat, the knight's cap.
TEST_F(SkinShopTest, EachCardWearsTheHeadPieceOfItsModel) {
  struct Card {
    const char* skin;
    HeadPiece piece;
    const char* part;
  };
  for (Card c : {Card{"Cowboy", HeadPiece::TopHat, "TopHatCrown"}, Card{"Knight", HeadPiece::Cap, "CapCrown"},
                 Card{"Robot", HeadPiece::Antenna, "AntennaBall"}}) {
    const auto& skins = SkinCatalogue::Get();
    auto it = std::find_if(skins.begin(), skins.end(),
                           [&](const SkinInfo& s) { return s.skinShopAvatar.name == c.skin; });
    ASSERT_NE(it, skins.end()) << c.skin;
    // The model's piece is derived from the material, while the card draws its own, so each is
    // checked against the same expected piece.
    EXPECT_EQ(BeanSkinOf(it->material).accessory, c.piece) << c.skin << "'s model";
    auto* card = RectTransform::Create(c.skin, &screens->transform());
    card->SetSizeDelta({300, 360});
    card->gameObject().AddComponent<SkinPortrait>()->Show(*it);
    EXPECT_NE(card->transform().Find(c.part), nullptr) << c.skin << "'s card";
  }
}

TEST_F(SkinShopTest, BuildsOneEntryPerSkinWithTheSavedLooks) {
  Player().skinSellectedId = 0;
  // Gives the loop below at least one unlocked entry that is not the selected one.
  Player().skinStates[3].isUnlock = true;
  OpenShop();
  ASSERT_EQ(shop->skinList.size(), save->skinInfos.size());
  for (std::size_t i = 0; i < shop->skinList.size(); ++i) {
    SkinShopContent* e = shop->skinList[i].get();
    EXPECT_EQ(e->skinId, static_cast<int>(i));
    EXPECT_EQ(e->isUnlocked, Player().skinStates[i].isUnlock) << i;
    EXPECT_EQ(e->lockObject->activeSelf(), !e->isUnlocked) << i;
    EXPECT_EQ(e->skinAvatar->shownSkin(), static_cast<int>(i));
  }
  EXPECT_TRUE(shop->skinList[0]->isSellected);
  EXPECT_TRUE(shop->skinList[0]->selectedLabel->activeSelf());
}

TEST_F(SkinShopTest, GemUnlockSpinsTheWheelOntoPieceZeroAndUnlocksItsSkin) {
  LockAllSkinsBut(0);
  Player().gem = 3;
  OpenShop();
  EXPECT_TRUE(shop->unlockButton.imgTicket->activeSelf());
  EXPECT_FALSE(shop->unlockButton.imgAds->activeSelf());
  PressUnlock();
  EXPECT_EQ(Saved().playerInfo.gem, 2) << "the gem is spent and saved before the wheel turns";
  EXPECT_FALSE(shop->unlockButton.btn->interactable);
  Seconds(1.1f);
  EXPECT_TRUE(shop->unlockButton.btn->interactable);
  ASSERT_TRUE(wheel->isSpinning());
  // The winner already sits on piece 0 while the wheel turns. Its id is noted now and compared
  // with the saved unlock at the end.
  int won = wheel->pieceSkinContents[0]->skinId;
  // Every skin on the wheel is still locked, so no piece offers something the player already owns.
  for (auto& piece : wheel->pieceSkinContents) EXPECT_FALSE(Player().skinStates[piece->skinId].isUnlock);
  Seconds(5);
  // The 1 is skin 0, owned from the start. About 6 s after the press the win has not been stored
  // yet.
  EXPECT_EQ(Unlocked(Saved()), 1) << "nothing is unlocked while the wheel still turns";
  // Called directly, as if a rewarded ad had paid during the spin. It must not change the pieces
  // or lead to a second unlock: the saved count at the end is 2, not 3.
  shop->OnReward();
  EXPECT_EQ(wheel->pieceSkinContents[0]->skinId, won) << "a second unlock does not cut the spin short";
  Seconds(5.5f);
  EXPECT_FALSE(wheel->isSpinning());
  // Measures the shorter way round, because a rest angle of 359.8 is as close to zero as 0.2 is.
  EXPECT_NEAR(std::min(WheelTurn(), 360 - WheelTurn()), 0, 0.5f) << "four whole turns end where they began";
  DataBase saved = Saved();
  EXPECT_TRUE(saved.playerInfo.skinStates[won].isUnlock);
  EXPECT_EQ(Unlocked(saved), 2);
  EXPECT_TRUE(reveal->gameObject().activeSelf());
  EXPECT_EQ(reveal->skinId, won);
  EXPECT_TRUE(shop->Entry(won)->isUnlocked);
  EXPECT_EQ(saved.playerInfo.gem, 2);
}

TEST_F(SkinShopTest, WithoutGemsARewardedAdPaysTheUnlockAndNoGemIsTaken) {
  LockAllSkinsBut(0);
  Player().gem = 0;
  Frames(10);  // the ad service starts and loads its first rewarded ad
  OpenShop();
  EXPECT_TRUE(shop->unlockButton.imgAds->activeSelf());
  EXPECT_FALSE(shop->unlockButton.imgTicket->activeSelf());
  PressUnlock();
  // The press only starts the ad; the wheel waits for the reward.
  EXPECT_FALSE(wheel->isSpinning());
  Frames(30);  // the ad plays to its end and pays
  ASSERT_TRUE(wheel->isSpinning());
  Seconds(10.2f);
  EXPECT_EQ(Unlocked(Saved()), 2);
  // Checked both in the save and in the live data: if a gem were charged on top of the ad, the
  // balance would be -1.
  EXPECT_EQ(Saved().playerInfo.gem, 0);
  EXPECT_EQ(Player().gem, 0);
}

TEST_F(SkinShopTest, NoAdReadyMeansNothingSpentAndNothingUnlocked) {
  LockAllSkinsBut(0);
  Player().gem = 0;
  AdServiceSettings noFill;
  noFill.fill = false;
  AdService::Configure(noFill);
  OpenShop();
  PressUnlock();
  // Longer than the gem test needs for a whole unlock (1.1 + 5 + 5.5 = 11.6 s), so an unlock that
  // did start would show in the count below.
  Seconds(12);
  EXPECT_EQ(toasts, (std::vector<std::string>{"Ads not available!"}));
  EXPECT_FALSE(wheel->isSpinning());
  // Counts in the database in memory, so an unlock that had not been saved would be noticed too.
  EXPECT_EQ(Unlocked(save->database), 1);
}

TEST_F(SkinShopTest, WithEverySkinOwnedTheButtonSaysSoAndNothingIsSpent) {
  for (SkinState& s : Player().skinStates) s.isUnlock = true;
  Player().gem = 4;
  OpenShop();
  EXPECT_EQ(shop->unlockButton.label->text, SkinShopController::kAllOwnedText);
  EXPECT_FALSE(shop->unlockButton.imgAds->activeSelf());
  EXPECT_FALSE(shop->unlockButton.imgTicket->activeSelf());
  // Goes past the button and calls both ways into an unlock. With no locked skin left to draw,
  // neither may take a gem or bring up the wheel.
  shop->OnClickUnlockRandom();
  shop->OnReward();
  Seconds(2);
  EXPECT_EQ(Player().gem, 4);
  EXPECT_FALSE(wheel->isSpinning());
  EXPECT_FALSE(wheel->Active());
}

TEST_F(SkinShopTest, FirstRunUnlockTakesTheGemWhateverTheBalanceAndMovesTheSteps) {
  LockAllSkinsBut(0);
  Player().gem = 0;
  // At step 2 the press takes a gem even from a balance of 0, which leaves -1. The press moves the
  // step to 3 and closing the reveal moves it to 4, with one runTutorial call each time.
  Player().stepPlay = 2;
  int overlays = 0;
  HomeLinks::Get().runTutorial = [&] { ++overlays; };
  OpenShop();
  PressUnlock();
  EXPECT_EQ(Saved().playerInfo.gem, -1);
  EXPECT_EQ(Saved().playerInfo.stepPlay, 3);
  EXPECT_EQ(overlays, 1);
  Seconds(11.5f);
  ASSERT_TRUE(reveal->closeBtn->gameObject().activeSelf());
  ASSERT_TRUE(UiTest::Click(&reveal->closeBtn->gameObject()));
  EXPECT_EQ(Saved().playerInfo.stepPlay, 4);
  EXPECT_EQ(reviews, 1);
  EXPECT_EQ(overlays, 2);
  // The step is saved at the click, but the panel is given a second to go away.
  Seconds(1);
  EXPECT_FALSE(reveal->gameObject().activeSelf());
}

TEST_F(SkinShopTest, EquipFromTheRevealWearsTheWonSkin) {
  LockAllSkinsBut(0);
  Player().gem = 1;
  OpenShop();
  PressUnlock();
  // The won id is read from the reveal, so the wheel has to finish and the reveal has to open
  // first.
  Seconds(11.5f);
  int won = reveal->skinId;
  ASSERT_TRUE(UiTest::Click(&reveal->equipNow->gameObject()));
  EXPECT_EQ(Saved().playerInfo.skinSellectedId, won);
  EXPECT_EQ(modelSkin, won);
  EXPECT_TRUE(shop->Entry(won)->isSellected);
  EXPECT_FALSE(shop->Entry(0)->isSellected);
}

// Turning the filter on while scrolled down the list shows the owned cards at once.
TEST_F(SkinShopTest, TheOwnedOnlyFilterShowsItsCardsAtOnceWhereverTheListWasScrolled) {
  LockAllSkinsBut(1);
  OpenShop();
  auto* list = shop->Entry(0)->GetComponentInParent<ScrollList>();
  ASSERT_NE(list, nullptr);
  // Hiding the locked cards leaves a single card in the list. If the offset from the bottom of the
  // full list were kept, that card could lie outside the view.
  list->SetScrollPosition(list->maxScroll());
  Frames(2);
  ASSERT_TRUE(UiTest::Click(&shop->filterUnlock.btn->gameObject()));
  Frames(2);
  Rect2D view = list->GetComponent<RectTransform>()->ScreenRect();
  Vec2 card = shop->Entry(1)->GetComponent<RectTransform>()->ScreenCenter();
  EXPECT_TRUE(card.x > view.x && card.x < view.x + view.w && card.y > view.y && card.y < view.y + view.h)
      << "the owned card is in the list's view";
}

TEST_F(SkinShopTest, FilterHidesLockedEntriesAndAWonSkinShowsAtOnce) {
  LockAllSkinsBut(0);
  Player().gem = 1;
  OpenShop();
  ASSERT_TRUE(UiTest::Click(&shop->filterUnlock.btn->gameObject()));
  EXPECT_TRUE(Saved().playerInfo.isFilterUnlockSkin);
  EXPECT_TRUE(shop->filterUnlock.checker->activeSelf());
  EXPECT_TRUE(shop->Entry(0)->gameObject().activeSelf());
  EXPECT_FALSE(shop->Entry(1)->gameObject().activeSelf());
  shop->Open();
  Seconds(0.7f);
  PressUnlock();
  Seconds(11.5f);
  // This entry was hidden along with the other locked ones. The unlock itself has to show it,
  // without another click on the filter.
  EXPECT_TRUE(shop->Entry(reveal->skinId)->gameObject().activeSelf());
}

TEST_F(SkinShopTest, PreviewingAndChoosingKeepsExactlyOneSelectedSkin) {
  LockAllSkinsBut(0);
  Player().skinStates[2].isUnlock = true;
  OpenShop();
  shop->Entry(5)->OnClickAvatar();
  EXPECT_EQ(modelSkin, 5) << "a locked skin can be previewed";
  EXPECT_FALSE(shop->Entry(5)->useBtn->activeSelf()) << "but never chosen";
  shop->Entry(2)->OnClickAvatar();
  ASSERT_TRUE(shop->Entry(2)->useBtn->activeSelf());
  shop->Entry(2)->OnClickUse();
  EXPECT_EQ(Saved().playerInfo.skinSellectedId, 2);
  int selected = 0;
  for (auto& e : shop->skinList) selected += e->isSellected;
  // A sum of 2 would mean that an earlier choice kept its mark when skin 2 was chosen.
  EXPECT_EQ(selected, 1);
  // Leaves a preview of skin 7 on the model, so that closing has something to undo.
  shop->Entry(7)->OnClickAvatar();
  shop->OnClose();
  EXPECT_EQ(modelSkin, 2) << "closing puts the chosen skin back on the model";
}

TEST(LockedSkinDraw, DrawsOnlyLockedSkinsAndNothingWhenAllAreOwned) {
  std::vector<SkinState> states{{0, true}, {1, false}, {2, true}, {3, false}};
  // The draw is random, so one try proves little. If all four skins were equally likely, 50 draws
  // would hit only 1 and 3 with a chance of 1 in 2^50.
  for (int i = 0; i < 50; ++i) {
    std::optional<int> id = DrawLockedSkin(states);
    ASSERT_TRUE(id);
    EXPECT_TRUE(*id == 1 || *id == 3);
  }
  for (SkinState& s : states) s.isUnlock = true;
  EXPECT_FALSE(DrawLockedSkin(states));
}

}  // namespace
}  // namespace wr
