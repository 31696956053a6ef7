// The co-op panel's other screens against the real service: the region label and picker, the
// waiting panel of a public match, leaving, and the one-time co-op popup.
#include <gtest/gtest.h>

#include "frontend/SelectMapManager.h"
#include "frontend/SoloModePanel.h"
#include "frontend/coop/ChangeRegion.h"
#include "frontend/coop/ChangeRegionButton.h"
#include "frontend/coop/CheckInternet.h"
#include "frontend/coop/CoopFixture.h"
#include "frontend/coop/CoopMessPopup.h"
#include "frontend/coop/CoopPopupAds.h"
#include "frontend/coop/Dropdown.h"
#include "frontend/coop/MatchPannel.h"
#include "online/StringNetWork.h"

namespace wr::test {
namespace coop_screens_test {

class CoopScreensTest : public CoopTest {
 protected:
  ChangeRegion& picker() { return *coop().changeRegionButton->changeRegion; }
  const std::string& RegionText() { return coop().changeRegionButton->regionText->text; }
};

TEST(RegionLabelText, ShowsTheRegionAndTheServicesCountWith250More) {
  EXPECT_EQ(ChangeRegionButton::RegionLabel("eu", 0), "Region: eu | Online: 250");
  EXPECT_EQ(ChangeRegionButton::RegionLabel("us", 17), "Region: us | Online: 267");
}

TEST_F(CoopScreensTest, TheLabelCountsTheRegionsPlayersAndThePickerOpensOnTheRegion) {
  StartHome();
  OpenCoop();
  EXPECT_EQ(RegionText(), ChangeRegionButton::RegionLabel("eu", session().PlayersOnRegion()));
  EXPECT_GE(session().PlayersOnRegion(), 1u);
  // The picker opens on the current region.
  const std::pair<const char*, int> cases[] = {{"eu", 1}, {"us", 6}};
  for (auto [code, index] : cases) {
    session().ChangeRegion(code);
    ASSERT_TRUE(RunUntil([&] { return session().isNetworkGameRunning && session().client().isConnected(); }));
    ASSERT_TRUE(Click("RegionButton"));
    Frames(2);
    EXPECT_EQ(picker().dropdown->value(), index) << code;
    EXPECT_EQ(RegionText().rfind(std::string("Region: ") + code + " | Online: ", 0), 0u) << RegionText();
    ASSERT_TRUE(Click("ChangeRegion/Panel/Close"));
  }
  // A code outside the table (the service turns it away) opens it on the first region.
  session().ChangeRegion("moon");
  picker().Init();
  EXPECT_EQ(session().CurrentRegion(), "moon");
  EXPECT_EQ(picker().dropdown->value(), 0);
}

TEST_F(CoopScreensTest, ConfirmingARegionClosesTheRoomAndReconnectsThere) {
  StartHome();
  OpenCoop();
  ASSERT_TRUE(Click("PlayWithFriends"));
  ASSERT_TRUE(Click("CreateRoom"));
  ASSERT_TRUE(RunUntil([&] { return room().isOpen(); }));
  ASSERT_TRUE(Click("RegionButton"));
  Frames(2);
  ASSERT_TRUE(Click("ChangeRegion/Panel/Dropdown"));
  ASSERT_TRUE(Click("Options/us"));
  EXPECT_FALSE(picker().dropdown->isListOpen());
  picker().OnConfirm();  // not a click: the frames of a click outlast a reconnection on loopback
  EXPECT_TRUE(Shown("NofityConnectServer"));
  EXPECT_FALSE(room().isOpen());
  EXPECT_TRUE(room().playerContentList.empty());
  ASSERT_TRUE(RunUntil([&] { return session().client().isConnected() && !Shown("NofityConnectServer"); }));
  EXPECT_EQ(session().client().region(), "us");
  EXPECT_FALSE(session().client().inRoom());
  EXPECT_EQ(RegionText().rfind("Region: us", 0), 0u) << RegionText();
}

// Both ways into a public match show the waiting panel; its cancel leaves the room, closes
// what led there and stays online.
TEST_F(CoopScreensTest, TheWaitingPanelShowsTheSearchAndItsCancelLeavesTheRoom) {
  StartHome();
  OpenCoop();
  struct Way {
    const char* name;
    std::function<void()> take;
    const char* text;
  };
  const Way ways[] = {
      {"all maps", [&] { ASSERT_TRUE(Click("SoloModePanel/Panel/AllMaps")); }, MatchPannel::kSearching},
      {"select map",
       [&] {
         ASSERT_TRUE(Click("SoloModePanel/Panel/SelectMap"));
         Frames(2);
         home().selectMapManager->OnJoinMap();
       },
       MatchPannel::kCreating}};
  MatchPannel& waiting = *coop().matchPannel;
  for (const Way& way : ways) {
    ASSERT_TRUE(Click("SoloMode"));
    EXPECT_TRUE(session().isPublicRoom) << way.name;
    way.take();
    ASSERT_TRUE(RunUntil([&] { return session().client().inRoom(); })) << way.name;
    EXPECT_TRUE(waiting.gameObject().activeSelf()) << way.name;
    EXPECT_EQ(waiting.mess->text, way.text);
    EXPECT_EQ(session().client().room()->properties.at(StringNetWork::MAP_RULE_KEY),
              wire::PropertyValue(std::string("public")));
    EXPECT_FALSE(room().isOpen()) << "a public room has no room screen";

    ASSERT_TRUE(Click("MatchPannel/Panel/Close"));
    EXPECT_FALSE(waiting.gameObject().activeSelf());
    EXPECT_FALSE(home().soloModePanel->gameObject().activeSelf());
    EXPECT_FALSE(home().selectMapManager->isOpen()) << way.name;
    EXPECT_FALSE(session().isPublicRoom);
    ASSERT_TRUE(RunUntil([&] { return !session().client().inRoom(); })) << way.name;
    EXPECT_TRUE(session().client().isConnected());
    EXPECT_TRUE(coop().isOpen());
  }
}

TEST_F(CoopScreensTest, CancellingTheConnectionOrClosingThePanelLeavesOnlinePlay) {
  StartHome();
  OpenCoop();
  ASSERT_TRUE(Click("ChooseMode/Close"));
  EXPECT_FALSE(coop().isOpen());
  EXPECT_FALSE(session().isNetworkGameRunning);
  EXPECT_FALSE(session().client().isConnected());
  // A service that does not answer keeps the notice up until the player cancels.
  server.process.Stop();
  ASSERT_TRUE(Click("CoopButton"));
  ASSERT_TRUE(Click("NofityConnectServer/Panel/Cancel"));
  EXPECT_FALSE(coop().isOpen());
  EXPECT_FALSE(session().client().isConnected() || session().client().isConnecting());
}

TEST_F(CoopScreensTest, ALostServerIsReportedAndThePanelCloses) {
  StartHome();
  OpenCoop();
  server.process.Stop();
  ASSERT_TRUE(RunUntil([&] { return !coop().isOpen(); }));
  EXPECT_TRUE(Shown("CoopMessPopup"));
  EXPECT_EQ(GameObject::Find("CoopMessPopup")->GetComponent<CoopMessPopup>()->mess->text,
            "Lost connection to the server!");
  EXPECT_FALSE(session().isNetworkGameRunning);
}

TEST_F(CoopScreensTest, TheCoopPopupOpensOnTheFirstFinishedHomeScreenOnly) {
  Prefs::SetInt("SHOWCOOPOPUP", 0);
  StartHome();
  CoopPopupAds& popup = *home().coopPopupAds;
  EXPECT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(Prefs::GetInt("SHOWCOOPOPUP"), 1);
  ASSERT_TRUE(Click("CoopPopupAds/Panel/Ok"));
  EXPECT_FALSE(popup.gameObject().activeSelf());
  StartHome();  // back from a round
  EXPECT_FALSE(home().coopPopupAds->gameObject().activeSelf());
  EXPECT_TRUE(Shown("CoopButton"));
}

// The device check of the co-op panel, alone: the panel is shown without the session
// connecting, so only the check reaches for the service.
TEST_F(CoopScreensTest, TheNoInternetBannerShowsUntilTheServiceIsReachedAndThenForGood) {
  server.process.Stop();
  StartHome();
  coop().panel->SetActive(true);
  CheckInternet& check = *GameObject::Find("CheckInternet")->GetComponent<CheckInternet>();
  ASSERT_TRUE(RunUntil([&] { return Shown("NoInternet"); }));
  EXPECT_FALSE(check.isConnect);
  ASSERT_TRUE(server.process.Start({WR_ROOMS_EXE, "--port", std::to_string(server.port)}));
  ASSERT_TRUE(server.process.WaitForOutput("listening", std::chrono::seconds(3)));
  ASSERT_TRUE(RunUntil([&] { return !Shown("NoInternet"); }));
  EXPECT_TRUE(check.isConnect);
  server.process.Stop();
  // Longer than an attempt and a retry of the check together.
  EXPECT_FALSE(ShownWithin("NoInternet", 4)) << "the check is over once the service answered";
}

}  // namespace coop_screens_test
}  // namespace wr::test
