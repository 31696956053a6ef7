// The online ball game: this process plays MAP_11 through the session against the real
// service, with a raw room client as the other peer, once as the master and once not.
#include <gtest/gtest.h>

#include <algorithm>

#include "maps/Goal_Scoccer.h"
#include "maps/MapManager_11.h"
#include "match/GameManager.h"
#include "match/NetworkBody.h"
#include "match/TeamScoreUI.h"
#include "match/UIManager.h"
#include "online/NetworkManager.h"
#include "online/support/OnlineGameTest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Collider.h"

namespace wr::test {
namespace soccer_online_test {

class SoccerOnlineTest : public OnlineGameTest {
 protected:
  void SetUp() override {
    OnlineGameTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(other.ConnectTo(server.port, "eu", "Other"));
  }

  // Both peers in one room, on MAP_11, with the round under way; `masterHere` says which of
  // the two made the room and so is its master.
  void PlayMap11(bool masterHere) {
    if (masterHere) {
      network->CreateRoom();
      ASSERT_TRUE(RunUntil([&] { return network->client().inRoom(); }));
      other.client.JoinRoom(network->client().room()->name);
    } else {
      other.client.CreateRoom("pitch", RoomOptions{});
      ASSERT_TRUE(RunUntil([&] { return other.client.inRoom(); }));
      network->JoinRoom("pitch");
    }
    ASSERT_TRUE(RunUntil([&] { return network->PlayersInRoom() == 2 && other.client.inRoom(); }));
    ASSERT_EQ(network->IsMasterClient(), masterHere);
    SceneManager::LoadSceneNow(11);
    other.client.CreateObject("PlayerTemplate", {});
    other.client.SendMessage("OnSceneLoaded", {other.client.localActor()}, MessageTarget::Others);
    ASSERT_TRUE(RunUntil([&] { return network->isNetworkLoaded; }));
    gm = GameManager::Instance;
    manager = gm->GetComponent<MapManager_11>();
    ASSERT_NE(manager, nullptr);
    gm->isGameStart = true;  // the count-down is over
  }

  // The balls the room has seen created by `actor`.
  std::vector<NetObjectInfo> BallsBy(std::int32_t actor) const {
    std::vector<NetObjectInfo> balls;
    for (const NetObjectInfo& o : other.created)
      if (o.templateName == manager->ballTemplate && o.owner == actor) balls.push_back(o);
    return balls;
  }
  std::vector<ReceivedMessage> Goals() const {
    std::vector<ReceivedMessage> goals;
    for (const ReceivedMessage& m : other.messages)
      if (m.name == "AddScoreSoccerTeam") goals.push_back(m);
    return goals;
  }
  const std::array<int, 2>& Scores() const { return gm->uiManager->teamScoreUI->scores; }
  Vec3 GoalPosition(int team) const {
    return manager->goals[static_cast<std::size_t>(team)]->transform().position();
  }

  GameManager* gm = nullptr;
  MapManager_11* manager = nullptr;
};

// The master kicks off one ball that streams to the other peer; a goal in the goal of team 1
// gives team 0 the point on both peers, and the master brings the next ball.
TEST_F(SoccerOnlineTest, TheMastersGoalScoresForEveryPeerAndTheMasterBringsTheNextBall) {
  PlayMap11(true);
  ASSERT_TRUE(RunUntil([&] { return BallsBy(1).size() == 1 && manager->BallCount() == 1; }));
  const std::uint32_t first = BallsBy(1)[0].id;
  ASSERT_TRUE(RunUntil([&] {
    return std::any_of(other.states.begin(), other.states.end(),
                       [&](const StateUpdate& s) { return s.objectId == first; });
  }));

  manager->BallAt(0)->transform().SetPosition(GoalPosition(1));
  ASSERT_TRUE(RunUntil([&] { return !Goals().empty() && BallsBy(1).size() == 2; }));
  Settle();
  ASSERT_EQ(Goals().size(), 1u);
  EXPECT_EQ(Goals()[0].sender, 1);
  EXPECT_EQ(Goals()[0].args, (wire::MessageArgs{1}));
  EXPECT_EQ(Scores(), (std::array<int, 2>{1, 0}));
  EXPECT_NE(std::find(other.destroyed.begin(), other.destroyed.end(), first), other.destroyed.end());
  EXPECT_EQ(BallsBy(1).size(), 2u);
  ASSERT_EQ(manager->BallCount(), 1);
  EXPECT_NE(manager->BallAt(0)->GetComponent<NetworkBody>()->objectId, first);
}

// Here the other peer is the master: this peer's copy of its ball only follows the stream, a
// goal this peer's physics sees counts for nothing, and the master's goal scores here too
// without this peer bringing a ball.
TEST_F(SoccerOnlineTest, APeerThatIsNotTheMasterScoresOnlyTheMastersGoalAndBringsNoBall) {
  PlayMap11(false);
  Settle();
  EXPECT_EQ(manager->BallCount(), 0);  // only the master kicks off
  wire::ObjectPose pose;
  const Vec3 spot = manager->spawnBallPos->transform().position();
  pose.position = {spot.x, spot.y, spot.z};
  other.client.CreateObject(manager->ballTemplate, pose);
  ASSERT_TRUE(RunUntil([&] { return manager->BallCount() == 1 && BallsBy(1).size() == 1; }));
  Ref<GameObject> copy = manager->BallAt(0);
  EXPECT_FALSE(copy->GetComponent<NetworkBody>()->isMine);

  const Vec3 goal = GoalPosition(1);
  pose.position = {goal.x, goal.y, goal.z};
  other.client.SendState(BallsBy(1)[0].id, pose);
  ASSERT_TRUE(RunUntil([&] { return !copy || Distance(copy->transform().position(), goal) < 0.1f; }));
  ASSERT_TRUE(copy) << "this peer's physics took the master's ball out";
  manager->goals[1]->GetComponent<Goal_Scoccer>()->OnTriggerEnter(*copy->GetComponent<Collider>());
  Settle();
  EXPECT_EQ(Scores(), (std::array<int, 2>{0, 0}));
  EXPECT_EQ(manager->BallCount(), 1);

  other.client.SendMessage("AddScoreSoccerTeam", {1}, MessageTarget::Others);
  other.client.DestroyObject(BallsBy(1)[0].id);
  ASSERT_TRUE(RunUntil([&] { return Scores()[0] == 1; }));
  GameObject* fx = GameObject::Find("/" + manager->goalFx);  // it lasts a few seconds only
  ASSERT_NE(fx, nullptr);
  EXPECT_LT(Distance(fx->transform().position(), goal), 0.01f);
  ASSERT_TRUE(RunUntil([&] { return manager->BallCount() == 0; }));
  Settle();
  EXPECT_EQ(Scores(), (std::array<int, 2>{1, 0}));
  EXPECT_EQ(manager->BallCount(), 0);
  EXPECT_TRUE(BallsBy(2).empty());
}

}  // namespace soccer_online_test
}  // namespace wr::test
