// The spawner on a small fixture scene: the match manager finds it at "/BOTList" and calls it
// on its first frame, before the local player joins the list.
#include <gtest/gtest.h>

#include <set>

#include "bots/BotController.h"
#include "bots/BotSpawnController.h"
#include "match/GameManager.h"
#include "match/NameManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "progression/PetManager.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Spawns a round in a small scene and checks who joined, where they stand and how they are set up.
// Scene builds the seats first and the match manager last, and the single frame it runs does the
// spawning, so whatever a test changes in services has to be set before that call. Afterwards the
// tests read the result back through gm->playerList or, for pets, through the root objects of the
// scene. The online seats are checked separately, by asking the spawner directly with no match
// manager.
class BotSpawnControllerTest : public test::EngineTest {
 protected:
  // A bot list with `points` spawn points per array, 2 units apart along x.
  void Scene(MapID map, int points) {
    GameObject* list = GameObject::Create("BOTList");
    spawner = list->AddComponent<BotSpawnController>();
    auto row = [&](const char* name, float z, std::vector<Ref<GameObject>>& out) {
      for (int i = 0; i < points; ++i) {
        GameObject* p = GameObject::Create(name, &list->transform());
        p->transform().SetPosition({2.f * i, 0, z});
        out.emplace_back(p);
      }
    };
    // The z of a seat tells which array it came from (0, -10 or 10) and its x tells the index, so
    // position alone proves which seat a bot was given.
    row("Spawn", 0, spawner->spawnPosition.spawnPos);
    row("Team0", -10, spawner->spawnPosition.team_1_pos);
    row("Team1", 10, spawner->spawnPosition.team_2_pos);
    gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The map has to be set before the frame below, because that frame already picks the seating
    // for it.
    gm->mapID = map;
    Frames(1);
  }
  // Keeps the order of playerList, so index k is the k-th bot to join. The cast drops the local
  // player, who is a plain Player.
  std::vector<BotController*> Bots() const {
    std::vector<BotController*> out;
    for (const Ref<Player>& p : gm->playerList)
      if (auto* b = dynamic_cast<BotController*>(p.get())) out.push_back(b);
    return out;
  }

  // The pets that joined the round, each mapped to the bot it follows.
  std::vector<BotController*> PetOwners() const {
    std::vector<BotController*> owners;
    // Looks at root objects only, so a pet parented under something else is not counted. A pet
    // without a target adds a nullptr, which the pet test checks for.
    for (GameObject* root : engine->roots())
      if (auto* pet = root->GetComponent<PetManager>(); pet && pet->isActive)
        owners.push_back(pet->target_Follow ? pet->target_Follow->GetComponent<BotController>() : nullptr);
    return owners;
  }

  test::FakeMatchServices services;
  BotSpawnController* spawner = nullptr;
  GameManager* gm = nullptr;
};

TEST_F(BotSpawnControllerTest, FourteenBotsWithDistinctRivalRowsJoinBeforeThePlayer) {
  Scene(MapID::MAP_01, 14);
  std::vector<BotController*> bots = Bots();
  ASSERT_EQ(bots.size(), 14u);
  ASSERT_EQ(gm->playerList.size(), 15u);
  EXPECT_EQ(gm->playerList.back().get(), gm->player.get());
  // Collects the leaderboard row of each bot; a repeated row would leave the set smaller than the
  // bot list.
  std::set<int> rows;
  for (std::size_t k = 0; k < bots.size(); ++k) {
    const PlayerInfo& info = bots[k]->playerInfo;
    rows.insert(info.idDatabase);
    // The last row of the leaderboard must stay unused by bots.
    EXPECT_NE(info.idDatabase, services.LeaderboardSize() - 1);
    EXPECT_EQ(info.botName, services.LeaderboardName(info.idDatabase));
    EXPECT_EQ(bots[k]->idInRound, static_cast<int>(k));
    EXPECT_TRUE(bots[k]->isInitComplete);
    EXPECT_NEAR(bots[k]->transform().position().x, 2.f * static_cast<float>(k), 1e-3f);
  }
  EXPECT_EQ(rows.size(), bots.size());
  EXPECT_TRUE(bots[0]->isSmartBot);
  for (std::size_t k = 4; k < bots.size(); ++k)
    EXPECT_FALSE(bots[k]->isSmartBot || bots[k]->isSillyBot || bots[k]->isSpecialBot) << k;
}

TEST_F(BotSpawnControllerTest, MissingSpawnPointsFallBackToTheFirst) {
  // Seats exist at x 0, 2 and 4. Bot 2 gets the last one, while bots 3 and 13 have no seat of
  // their own and land on the first, at x 0.
  Scene(MapID::MAP_01, 3);
  std::vector<BotController*> bots = Bots();
  ASSERT_EQ(bots.size(), 14u);
  EXPECT_NEAR(bots[2]->transform().position().x, 4, 1e-3f);
  EXPECT_NEAR(bots[3]->transform().position().x, 0, 1e-3f);
  EXPECT_NEAR(bots[13]->transform().position().x, 0, 1e-3f);
}

TEST_F(BotSpawnControllerTest, TeamMapSeatsSixBesideThePlayerAndSevenFacingThemFromTheFarSide) {
  Scene(MapID::MAP_11, 7);
  std::vector<BotController*> bots = Bots();
  ASSERT_EQ(bots.size(), 13u);
  int team0 = 0, team1 = 0;
  for (BotController* b : bots) {
    const Vec3 at = b->transform().position();
    const Vec3 facing = b->transform().forward();
    ASSERT_TRUE(b->nameManager);
    EXPECT_EQ(b->nameManager->color, b->idTeam == 0 ? gm->team_0_Color : gm->team_1_Color);
    if (b->idTeam == 0) {
      ++team0;
      EXPECT_NEAR(at.z, -10, 1e-3f);
      // A forward z above 0.99 allows about 8 degrees off the straight line to the other team.
      EXPECT_GT(facing.z, 0.99f);
    } else {
      ++team1;
      EXPECT_NEAR(at.z, 10, 1e-3f);
      EXPECT_LT(facing.z, -0.99f);
    }
  }
  EXPECT_EQ(team0 + 1, 7);  // the player makes seven
  EXPECT_EQ(team1, 7);
}

TEST_F(BotSpawnControllerTest, DeveloperSwitchesLeaveOneBotAndAPlayerNothingCanTouch) {
  // Set before Scene, since the bots and the player are already in place when it returns.
  services.debug = {.isOnlyOneBot = true, .playerNotLose = true};
  Scene(MapID::MAP_01, 14);
  EXPECT_EQ(Bots().size(), 1u);
  ASSERT_TRUE(gm->player);
  EXPECT_TRUE(gm->player->rb->isKinematic());
  EXPECT_FALSE(gm->player->GetComponent<CapsuleCollider>()->enabled());
}

// The counterpart of the test above: the same scene with default switches, so a body that was
// kinematic in both cases would be noticed.
TEST_F(BotSpawnControllerTest, WithoutTheSwitchesThePlayersBodyIsAnOrdinaryOne) {
  Scene(MapID::MAP_01, 14);
  ASSERT_TRUE(gm->player);
  EXPECT_FALSE(gm->player->rb->isKinematic());
  EXPECT_TRUE(gm->player->GetComponent<CapsuleCollider>()->enabled());
}

TEST_F(BotSpawnControllerTest, NoBotBringsAPetDuringTheFirstRun) {
  // Steps 11 here and 12 in the next test pin the exact boundary at which pets begin.
  services.step = 11;
  Scene(MapID::MAP_01, 14);
  EXPECT_TRUE(PetOwners().empty());
}

TEST_F(BotSpawnControllerTest, AfterTheFirstRunSomeBotsBringAPetThatFollowsThem) {
  services.step = 12;
  Scene(MapID::MAP_01, 14);
  std::vector<BotController*> owners = PetOwners();
  // One in five of 14 bots: an empty or full set would mean the draw is not made per bot.
  EXPECT_GT(owners.size(), 0u);
  EXPECT_LT(owners.size(), 14u);
  // Equal sizes rule out a bot with two pets. Two pets without an owner would also collapse into
  // one nullptr and fail here.
  std::set<BotController*> distinct(owners.begin(), owners.end());
  EXPECT_EQ(distinct.size(), owners.size()) << "one pet per bot at most";
  EXPECT_EQ(distinct.count(nullptr), 0u) << "every pet follows a bot";
}

}  // namespace
}  // namespace wr

namespace wr {
namespace {

class OnlineSpawnPointTest : public test::EngineTest {};

// Online every peer's slot has a seat of its own: the player's seat first, then the bots'.
TEST_F(OnlineSpawnPointTest, PeersTakeThePlayersSeatThenTheBotsSeatsThenThePlayersAgain) {
  // No match manager and no frame are needed, as OnlineSpawnPoint works from the seat arrays
  // alone.
  GameObject* list = GameObject::Create("BOTList");
  auto* spawner = list->AddComponent<BotSpawnController>();
  auto seat = [&](std::vector<Ref<GameObject>>& seats, Vec3 at) {
    GameObject* p = GameObject::Create("Seat", &list->transform());
    p->transform().SetPosition(at);
    seats.emplace_back(p);
  };
  seat(spawner->playerSpawnPos.spawnPoss, {0, 0, 0});
  seat(spawner->spawnPosition.spawnPos, {2, 0, 0});
  seat(spawner->spawnPosition.spawnPos, {4, 0, 0});
  seat(spawner->playerSpawnPos.spawnSpecialForMapEggs, {0, 0, 9});
  // With one player seat and two bot seats, slots 0 to 2 have their own places and slot 3 returns
  // to the player's. The egg flag replaces the seat of slot 0 only: slot 2 stays at x 4.
  const struct {
    int slot;
    bool egg;
    Vec3 at;
  } cases[] = {{0, false, {0, 0, 0}}, {1, false, {2, 0, 0}}, {2, false, {4, 0, 0}},
               {3, false, {0, 0, 0}}, {0, true, {0, 0, 9}},  {2, true, {4, 0, 0}}};
  for (const auto& c : cases)
    EXPECT_EQ(spawner->OnlineSpawnPoint(c.slot, c.egg), c.at) << "slot " << c.slot << (c.egg ? " egg" : "");
}

}  // namespace
}  // namespace wr
