// The room screen of a private room against the real service, with two or three real clients.
#include <gtest/gtest.h>

#include "frontend/DialogManager.h"
#include "frontend/SelectMapManager.h"
#include "frontend/coop/CoopFixture.h"
#include "online/StringNetWork.h"
#include "platform/core/Random.h"
#include "platform/ui/InputField.h"
#include "progression/SkinPortrait.h"

namespace wr::test {
namespace room_screen_test {

using Names = std::vector<std::string>;

class RoomScreenTest : public CoopTest {
 protected:
  void SetUp() override {
    CoopTest::SetUp();
    StartHome();
    OpenCoop();
    ASSERT_FALSE(HasFatalFailure());
  }
  // A stand-in friend wearing `skin` (the text its game publishes).
  void Connect(RecordingPeer& peer, const std::string& name, const std::string& skin = "0") {
    ASSERT_TRUE(peer.ConnectTo(server.port, "eu", name));
    peer.client.SetPlayerProperties({{StringNetWork::skinIdPlayer, skin}});
  }
  void JoinByCode(const std::string& code) {
    ASSERT_TRUE(Click("PlayWithFriends"));
    ASSERT_TRUE(Click("JoinRoom"));
    Frames(2);
    GameObject::Find("RoomCode")->GetComponent<InputField>()->SetText(code);
    ASSERT_TRUE(Click("JoinRoomWithId/Panel/Join"));
  }
  int AvatarOf(std::size_t row) {
    auto it = std::next(room().playerContentList.begin(), static_cast<std::ptrdiff_t>(row));
    return it->second->avatar->shownSkin();
  }
};

TEST_F(RoomScreenTest, TheHostSeesARowPerPeerAndMayStartOnlyWithSomebodyIn) {
  ASSERT_TRUE(Click("PlayWithFriends"));
  ASSERT_TRUE(Click("CreateRoom"));
  ASSERT_TRUE(RunUntil([&] { return room().isOpen(); }));
  const std::string code = session().client().room()->name;

  EXPECT_EQ(room().nameRoom->text, "ROOM ID " + code);
  EXPECT_EQ(Rows(), Names{MyName() + "* (you)"});
  EXPECT_FALSE(room().isStartUsable()) << "alone";

  RecordingPeer ana, ben;
  Connect(ana, "Ana", "7");
  Connect(ben, "Ben", "999");  // not a skin of this build
  ana.client.JoinRoom(code);
  ASSERT_TRUE(RunUntil([&] { return Rows().size() == 2; }, {&ana}));
  EXPECT_EQ(Rows(), (Names{MyName() + "* (you)", "Ana"}));
  EXPECT_EQ(AvatarOf(1), 7);
  EXPECT_TRUE(room().isStartUsable());
  ben.client.JoinRoom(code);
  ASSERT_TRUE(RunUntil([&] { return Rows().size() == 3; }, {&ana, &ben}));
  EXPECT_EQ(AvatarOf(2), 0) << "an unknown skin shows the first one";

  ana.client.LeaveRoom();
  ben.client.LeaveRoom();
  ASSERT_TRUE(RunUntil([&] { return Rows().size() == 1; }, {&ana, &ben}));
  EXPECT_EQ(Rows(), Names{MyName() + "* (you)"});
  EXPECT_FALSE(room().isStartUsable()) << "alone again";
}

// The host's pick loads the map for the whole room, even a map that is otherwise matched
// with strangers online.
TEST_F(RoomScreenTest, StartTellsTheGuestsAndTheHostsMapLoadsForTheRoom) {
  ASSERT_TRUE(Click("PlayWithFriends"));
  ASSERT_TRUE(Click("CreateRoom"));
  ASSERT_TRUE(RunUntil([&] { return room().isOpen(); }));
  RecordingPeer ana;
  Connect(ana, "Ana");
  ana.client.JoinRoom(session().client().room()->name);
  ASSERT_TRUE(RunUntil([&] { return room().isStartUsable(); }, {&ana}));
  ASSERT_TRUE(Click("Room/Panel/Start"));
  ASSERT_TRUE(RunUntil([&] { return !ana.messages.empty(); }, {&ana}));
  EXPECT_EQ(ana.messages[0].name, "NofityChooseMap");
  SelectMapManager& maps = *home().selectMapManager;
  EXPECT_TRUE(maps.isOpen());
  EXPECT_FALSE(Shown("ChooseMap")) << "the notice is for the guests";

  Prefs::SetInt("MAP_02", 1);  // the second map, played before, is matched online from the list
  maps.ScrollTo(1, false);
  Frames(2);
  maps.CheckMapOnline();
  EXPECT_FALSE(session().isMapOnline);
  maps.OnJoinMap();
  ASSERT_TRUE(RunUntil([&] { return !ana.scenes.empty(); }, {&ana}));
  EXPECT_EQ(ana.scenes, std::vector<std::int32_t>{2});
}

// The service hands the room to the lowest actor left: this player, who joined second.
TEST_F(RoomScreenTest, TheMedalMovesToTheNewHostWhoWaitsForAJoinBeforeStarting) {
  RecordingPeer ana, ben, cleo;
  Connect(ana, "Ana");
  RoomOptions options;
  options.maxPeers = 4;
  options.isVisible = false;
  ana.client.CreateRoom("424242", options);
  ASSERT_TRUE(PumpUntil({&ana}, [&] { return ana.hasJoined; }));
  JoinByCode("424242");
  ASSERT_TRUE(RunUntil([&] { return room().isOpen(); }, {&ana}));
  EXPECT_EQ(Rows(), (Names{"Ana*", MyName() + " (you)"}));
  EXPECT_FALSE(room().isStartUsable()) << "a guest";
  Connect(ben, "Ben");
  ben.client.JoinRoom("424242");
  ASSERT_TRUE(RunUntil([&] { return Rows().size() == 3; }, {&ana, &ben}));
  EXPECT_FALSE(room().isStartUsable()) << "still a guest";

  ana.client.LeaveRoom();
  ASSERT_TRUE(RunUntil([&] { return Rows() == Names{MyName() + "* (you)", "Ben"}; }, {&ana, &ben}));
  EXPECT_TRUE(session().client().isMasterClient());
  EXPECT_FALSE(room().isStartUsable()) << "only a join makes start usable";
  Connect(cleo, "Cleo");
  cleo.client.JoinRoom("424242");
  ASSERT_TRUE(RunUntil([&] { return Rows().size() == 3; }, {&ben, &cleo}));
  EXPECT_TRUE(room().isStartUsable());
}

TEST_F(RoomScreenTest, AWrongCodeSaysRoomNotFoundAndKeepsTheEntryOpen) {
  JoinByCode("12 345");
  ASSERT_TRUE(RunUntil([&] { return home().dialogManager->isShowing(); }));
  Seconds(1);  // the toast types its text
  EXPECT_EQ(home().dialogManager->text->text, "Room not found!");
  EXPECT_TRUE(Shown("JoinRoomWithId"));
  EXPECT_FALSE(room().isOpen());
}

TEST_F(RoomScreenTest, ClosingTheRoomLeavesItButStaysOnline) {
  ASSERT_TRUE(Click("PlayWithFriends"));
  ASSERT_TRUE(Click("CreateRoom"));
  ASSERT_TRUE(RunUntil([&] { return room().isOpen(); }));
  ASSERT_TRUE(Click("Room/Panel/Close"));
  ASSERT_TRUE(RunUntil([&] { return !session().client().inRoom(); }));
  EXPECT_FALSE(room().isOpen());
  EXPECT_TRUE(room().playerContentList.empty());
  EXPECT_TRUE(session().client().isConnected());
}

// Every game process starts its generator alike, so a code drawn from it would be the same
// for two players making their first room (a clash, and a room strangers can guess).
TEST_F(RoomScreenTest, RoomCodesDoNotFollowTheGamesGenerator) {
  std::vector<std::string> codes;
  for (int room = 0; room < 2; ++room) {
    Random::Seed(1);
    session().CreateRoom();
    ASSERT_TRUE(RunUntil([&] { return session().client().inRoom(); }));
    codes.push_back(session().client().room()->name);
    session().ReconnectNetwork();
    ASSERT_TRUE(RunUntil([&] { return !session().client().inRoom(); }));
  }
  EXPECT_NE(codes[0], codes[1]);  // equal once in 900 000 draws
}

}  // namespace room_screen_test
}  // namespace wr::test
