// The match messages and networked participants of the session manager, against the real
// service, with a raw room client standing in for another peer that may cheat.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/StageManager.h"
#include "maps/support/TileRows.h"
#include "match/ChatIcon.h"
#include "match/GameManager.h"
#include "match/NameManager.h"
#include "match/NetworkBody.h"
#include "match/Player.h"
#include "match/WinLandController.h"
#include "online/NetworkManager.h"
#include "online/support/OnlineGameTest.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Canvas.h"

namespace wr::test {
namespace match_messages_test {

class MatchMessagesTest : public OnlineGameTest {
 protected:
  void SetUp() override {
    OnlineGameTest::SetUp();
    if (HasFatalFailure()) return;
    Canvas::Create("Canvas");  // the name tags and chat bubbles sit on it
    GameObject::Create("GameManager")->AddComponent<GameManager>();
    network->CreateRoom();
    ASSERT_TRUE(RunUntil([&] { return network->client().inRoom(); }));
    ASSERT_TRUE(other.ConnectTo(server.port, "eu", "Cheater"));
    other.client.JoinRoom(network->client().room()->name);
    ASSERT_TRUE(RunUntil([&] { return network->PlayersInRoom() == 2 && other.client.inRoom(); }));
    // Both peers' participants, as a match scene makes them.
    network->SpawnOwnParticipant({0, 1, 0});
    wire::ObjectPose away;
    away.position = {8, 1, 0};
    other.client.CreateObject("PlayerTemplate", away);
    other.client.SendMessage("OnSceneLoaded", {other.client.localActor()}, MessageTarget::Others);
    ASSERT_TRUE(RunUntil([&] { return network->isNetworkLoaded; }));
    own = network->DetectPlayerNetwork(1);
    theirs = network->DetectPlayerNetwork(2);
    ASSERT_TRUE(own && theirs);
  }

  Player* own = nullptr;
  Player* theirs = nullptr;
};

// The other peer leaves the room: once this peer's player is out of a last-standing round,
// the one left standing leaves a round it won and stays the winner; before that, it leaves
// the round and this peer's player is the one left.
struct LeaverCase {
  bool ownPlayerOut;
  const char* winner;
};
void PrintTo(const LeaverCase& c, std::ostream* os) {
  *os << (c.ownPlayerOut ? "own player out" : "own player in");
}

class LeaverWinner : public MatchMessagesTest, public ::testing::WithParamInterface<LeaverCase> {};

TEST_P(LeaverWinner, IsNamedByWhoWasStandingWhenItLeft) {
  GameManager* gm = GameManager::Instance;
  auto* result = GameObject::Create("WinLand")->AddComponent<WinLandController>();
  gm->winLandController = result;
  own->playerInfo.botName = "Own";
  if (GetParam().ownPlayerOut) {
    own->playerInfo.isEliminated = true;
    gm->isEndGame = true;
  }
  other.client.LeaveRoom();
  ASSERT_TRUE(RunUntil([&] { return network->DetectPlayerNetwork(2) == nullptr; }));
  Frames(1);  // the leaver's participant is gone from the scene
  result->SetFinalPlayer();
  EXPECT_EQ(result->winnerName, GetParam().winner);
}

INSTANTIATE_TEST_SUITE_P(Leaving, LeaverWinner,
                         ::testing::Values(LeaverCase{true, "Cheater"}, LeaverCase{false, "Own"}));

TEST_F(MatchMessagesTest, EveryPeerGetsOneParticipantOnlyItsOwnerMoves) {
  EXPECT_FALSE(own->IsRemote());
  EXPECT_TRUE(theirs->IsRemote());
  EXPECT_EQ(own->idInRound, 0);
  EXPECT_EQ(theirs->idInRound, 1);
  EXPECT_EQ(theirs->playerInfo.botName, "Cheater");
  EXPECT_FALSE(theirs->playerInfo.isPlayer);
  EXPECT_EQ(GameManager::Instance->player.get(), own);
  auto ownCopy = std::find_if(other.created.begin(), other.created.end(),
                              [](const NetObjectInfo& o) { return o.owner == 1; });
  ASSERT_NE(ownCopy, other.created.end());  // the game's participant, seen by the other peer
  EXPECT_EQ(ownCopy->templateName, "PlayerTemplate");

  // The other peer's pose moves its own participant here, smoothly behind the stream.
  const std::uint32_t theirId = theirs->networkBody->objectId;
  wire::ObjectPose pose;
  pose.position = {4, 1, 0};
  other.client.SendState(theirId, pose);
  ASSERT_TRUE(RunUntil([&] { return theirs->transform().position().x > 3.9f; }));

  // It cannot move this peer's participant, through the service or around it. (Held still,
  // so only a stream could move it.)
  own->rb->SetKinematic(true);
  const Vec3 before = own->transform().position();
  pose.position = {-20, 5, 0};
  other.client.SendState(ownCopy->id, pose);
  network->OnState(StateUpdate{2, own->networkBody->objectId, pose});
  Settle();
  EXPECT_EQ(own->transform().position(), before);
}

// What a participant's animator plays travels with its pose, both ways: the animator each
// participant plays is the one its stream reads and writes.
TEST_F(MatchMessagesTest, APoseCarriesWhatTheParticipantsAnimatorPlays) {
  // Only the fall bit is looked at: the participant may be walking as it settles.
  const std::uint8_t fallBit = NetworkBody::PackAnimation(false, false, true).front();
  own->animator->SetBool("Fall", true);
  const std::uint32_t ownId = own->networkBody->objectId;
  EXPECT_TRUE(RunUntil([&] {
    return std::any_of(other.states.begin(), other.states.end(), [&](const StateUpdate& s) {
      return s.objectId == ownId && !s.pose.animation.empty() && (s.pose.animation.front() & fallBit);
    });
  }));

  wire::ObjectPose grabbing;
  grabbing.position = {8, 1, 0};
  grabbing.animation = NetworkBody::PackAnimation(false, true, false);
  other.client.SendState(theirs->networkBody->objectId, grabbing);
  EXPECT_TRUE(RunUntil([&] { return theirs->animator->GetBool("Grab"); }));
}

TEST_F(MatchMessagesTest, ASpoofingPeerCannotActForAnotherPeer) {
  const std::int32_t victim = 1;
  const std::int32_t cheater = other.client.localActor();
  // Through the service: messages naming another sender, and a master's decision from a
  // peer that is not the master, are dropped there.
  other.client.SendMessage("BecomeRagdoll", {victim}, MessageTarget::Others);
  other.client.SendMessage("ActiveCrown", {victim, true}, MessageTarget::Others);
  other.client.SendMessage("ChatIcon", {victim, 1}, MessageTarget::Others);
  // A service that let them through: the receiver checks the stamp again.
  network->OnMessage(ReceivedMessage{cheater, "BecomeRagdoll", {victim}});
  network->OnMessage(ReceivedMessage{cheater, "ActiveCrown", {victim, true}});
  network->OnMessage(ReceivedMessage{cheater, "ActiveCrown", {cheater, true}});
  network->OnMessage(ReceivedMessage{cheater, "ChatIcon", {victim, 1}});
  Settle();
  EXPECT_FALSE(own->isRagdoll);
  EXPECT_FALSE(own->isGrab);
  EXPECT_FALSE(theirs->isGrab);
  ASSERT_TRUE(own->chatIcon);
  EXPECT_FALSE(own->chatIcon->isActive);

  // What a peer may say of itself it says: its own participant goes limp and chats.
  other.client.SendMessage("BecomeRagdoll", {cheater}, MessageTarget::Others);
  other.client.SendMessage("ChatIcon", {cheater, 2}, MessageTarget::Others);
  ASSERT_TRUE(RunUntil([&] { return theirs->isRagdoll && theirs->chatIcon->isActive; }));
  EXPECT_EQ(theirs->chatIcon->idIcon, 2);
  // The master (this peer) decides the crown.
  network->SendRPCBool("ActiveCrown", MessageTarget::All, cheater, true);
  EXPECT_TRUE(theirs->isGrab);
}

TEST_F(MatchMessagesTest, AChatIconShowsOverTheOwnPlayerAndGoesToTheOthersOnlyWhenNoneShows) {
  own->ShowIcon(3);
  own->ShowIcon(4);  // the first still shows: neither shown nor sent
  EXPECT_TRUE(own->chatIcon->isActive);
  EXPECT_EQ(own->chatIcon->idIcon, 3);
  EXPECT_FALSE(own->nameManager->label->activeSelf());  // the bubble stands in for the name
  auto chats = [&] {
    std::vector<ReceivedMessage> found;
    for (const ReceivedMessage& m : other.messages)
      if (m.name == "ChatIcon") found.push_back(m);
    return found;
  };
  ASSERT_TRUE(RunUntil([&] { return !chats().empty(); }));
  Settle();
  ASSERT_EQ(chats().size(), 1u);
  EXPECT_EQ(chats()[0].sender, 1);
  EXPECT_EQ(chats()[0].args, (wire::MessageArgs{1, 3}));
  Frames(static_cast<int>(ChatIcon::kShowSeconds * 60) + 2);  // 3 s at least have passed
  EXPECT_FALSE(own->chatIcon->isActive);
  EXPECT_FALSE(own->chatIcon->holder->activeSelf());
  EXPECT_TRUE(own->nameManager->label->activeSelf());  // the player's own name comes back
}

// This peer is the master: it picks the solid tiles and tells the other peer; a choice sent
// by a peer that is not the master changes nothing.
TEST_F(MatchMessagesTest, TheMasterAloneChoosesTheSolidTiles) {
  ManagerModular* rows = MakeTileRows(nullptr, 4, 3, 3);
  Frames(1);
  auto isChoice = [](const ReceivedMessage& m) { return m.name == "SetModularMap2OnOtherPlayer"; };
  auto choice = other.messages.end();
  ASSERT_TRUE(RunUntil([&] {
    choice = std::find_if(other.messages.begin(), other.messages.end(), isChoice);
    return choice != other.messages.end();
  }));
  const auto& columns = std::get<std::vector<std::int32_t>>(choice->args.at(0));
  ASSERT_EQ(columns.size(), 4u);
  auto solidColumns = [&] {
    std::vector<std::int32_t> solid;
    for (const auto& line : rows->lineFakes)
      for (const auto& tile : line->fakeFlatforms)
        if (tile->isFixed) solid.push_back(tile->idFlatform);
    return solid;
  };
  EXPECT_EQ(solidColumns(), columns);
  std::vector<std::int32_t> forged(4, columns[0] == 0 ? 2 : 0);
  network->OnMessage(ReceivedMessage{2, "SetModularMap2OnOtherPlayer", {forged}});
  EXPECT_EQ(solidColumns(), columns);
}

TEST_F(MatchMessagesTest, APeerBuildsNothingButParticipantsAndMapPiecesItKnows) {
  const std::size_t participants = network->playerNetworkList.size();
  other.client.CreateObject("StageManager", {});
  other.client.CreateObject("PlayerTemplate", {});  // a second body for the same peer
  Settle();
  EXPECT_EQ(StageManager::Instance, nullptr);
  EXPECT_EQ(network->playerNetworkList.size(), participants);
  EXPECT_EQ(network->DetectPlayerNetwork(2), theirs);
}

}  // namespace match_messages_test
}  // namespace wr::test
