// The two-level map on the real MAP_13 scene, held before the round opens by itself, so
// participants stand where a test puts them. The floor below is narrower than the decks: it
// catches falls into the gap and off the south deck's far edge only.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "bots/BotSpawnController.h"
#include "maps/BalanceFlatformAdvance.h"
#include "maps/CountPlayerInZone.h"
#include "maps/RisingTide.h"
#include "maps/RotatePlatform.h"
#include "match/GameManager.h"
#include "match/NoteListOnMap.h"
#include "match/Player.h"
#include "match/RoundResult.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Collider.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Each test picks a few participants, switches the others off, places them by hand and plays a
// span of time before reading their state. SetUp loads the scene, gives it two frames to come up
// and keeps the manager and the seesaw. Tests that need a running round call StartRound
// themselves, after hiding or parking whoever would disturb them. The end of a round reaches the
// tests through the listener, which fills the shared result.
class DoubleTroubleMapTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::LoadSceneNow(13);
    Frames(2);
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    for (GameObject* g : {GameObject::Find("/MAP/Seesaw")}) ASSERT_NE(g, nullptr);
    seesaw = GameObject::Find("/MAP/Seesaw")->GetComponent<BalanceFlatformAdvance>();
    // Only the first result is kept, so a later report can't overwrite it. The listener captures
    // this fixture, which is why TearDown clears it before the fixture is gone.
    RoundResult::SetListener([this](const RoundResult& r) {
      if (!result) result = r;
    });
  }
  void TearDown() override {
    RoundResult::SetListener(nullptr);
    EngineTest::TearDown();
  }
  // Counts 60 frames to the second and cuts off any part of a frame: Seconds(0.5f) plays 30.
  void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
  Player* Participant(std::size_t i) { return gm->playerList.at(i).get(); }
  Player* Human() { return gm->player.get(); }
  // The human is not spared: a test that needs him must name him too, and an empty list clears the
  // whole map.
  void HideAllBut(std::initializer_list<Player*> keep) {
    for (const Ref<Player>& p : gm->playerList)
      if (std::find(keep.begin(), keep.end(), p.get()) == keep.end()) p->gameObject().SetActive(false);
  }
  // The player waits it out on a ledge of his own, out of everyone's reach.
  void ParkTheHuman() {
    GameObject* ledge = GameObject::Create("Ledge");
    // The box is one unit high about its centre, so its top is at -30 and the human is set down a
    // tenth above it.
    ledge->transform().SetPosition({60, -30.5f, 60});
    ledge->AddComponent<BoxCollider>(Vec3(4, 1, 4));
    Human()->transform().SetPosition({60, -29.9f, 60});
  }

  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  BalanceFlatformAdvance* seesaw = nullptr;
  std::optional<RoundResult> result;
};

TEST_F(DoubleTroubleMapTest, TwelveDeckPointsOverAFloorBelowAndSeatsForFifty) {
  const auto& notes = gm->noteListOnMap->notes;
  // More than twelve, so that at least one point on the floor below is checked as well.
  ASSERT_GT(notes.size(), 12u);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const float y = notes[i]->transform().position().y;
    // The order of the list matters: the first twelve points belong to the decks and the rest to
    // the floor. The height -1 parts the two levels, as participants stand near 0 on the decks and
    // near -4 below.
    if (i < 12) {
      EXPECT_GT(y, -1) << "way point " << i << " is on the deck";
    } else {
      EXPECT_LE(y, -1) << "way point " << i << " is on the floor below";
    }
  }
  EXPECT_GE(GameObject::Find("/BOTList")->GetComponent<BotSpawnController>()->spawnPosition.spawnPos.size(),
            50u);
  EXPECT_EQ(gm->playerList.size(), 15u);
}

struct DropCase {
  const char* name;
  Vec3 from;  // a little beyond an edge, so the participant falls from there
  bool out;
};

class DropTest : public DoubleTroubleMapTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTest, TheFloorBelowCatchesSomeFallsFromTheDecksButNoneFromItself) {
  const DropCase& c = GetParam();
  Player* faller = Participant(0);
  HideAllBut({faller, Human()});
  // The human stays active but out of the way, so the faller is the only participant on the map
  // itself.
  ParkTheHuman();
  gm->StartRound();
  faller->transform().SetPosition(c.from);
  Seconds(4);
  EXPECT_EQ(faller->playerInfo.isEliminated, c.out);
  // A caught faller must have come to rest on the lower floor; merely not being eliminated yet
  // would also fit one that never fell.
  if (!c.out) {
    EXPECT_NEAR(faller->transform().position().y, -4, 0.3f) << "standing on the floor below";
  }
}

// The side cases show the difference in width: x = 8.6 clears the deck and misses the floor too,
// while x = 7.6, started at y = -3.5, is already beyond the floor's own edge. The gap and the
// south edge have floor under them, the north deck's far edge has none.
INSTANTIATE_TEST_SUITE_P(Edges, DropTest,
                         ::testing::Values(DropCase{"OffTheDeckSide", {8.6f, 0.5f, -5}, true},
                                           DropCase{"IntoTheGap", {0, 0.5f, 0}, false},
                                           DropCase{"OffTheSouthDeck", {0, 0.5f, -10}, false},
                                           DropCase{"OffTheNorthDeckFarEdge", {0, 0.5f, 9.6f}, true},
                                           DropCase{"OffTheFloorBelow", {7.6f, -3.5f, -5}, true}),
                         [](const ::testing::TestParamInfo<DropCase>& info) {
                           return std::string(info.param.name);
                         });

struct TiltCase {
  int right, left;
  float degreesAfterTwoSeconds;  // negative: the right side goes down
};

class SeesawTest : public DoubleTroubleMapTest, public ::testing::WithParamInterface<TiltCase> {};

// Brings an angle given as 0 to 360 into a signed one, so a small tilt to the right compares as a
// small negative number: 358.8 becomes -1.2.
float SignedTilt(const BalanceFlatformAdvance& s) {
  const float z = s.Angle();
  return z > 180 ? z - 360 : z;
}

TEST_P(SeesawTest, TiltsTowardsTheHeavierSideByTheDifferenceUpToTenDegrees) {
  const TiltCase& c = GetParam();
  // With nobody on the map, no one walks into or out of the zones and alters the counts written
  // below.
  HideAllBut({});
  gm->StartRound();
  seesaw->rightZone->countPlayer = c.right;
  seesaw->leftZone->countPlayer = c.left;
  Seconds(2);
  EXPECT_NEAR(SignedTilt(*seesaw), c.degreesAfterTwoSeconds, 0.05f);
  Seconds(8);
  const float stop = c.right == c.left ? 0 : (c.right > c.left ? -10.f : 10.f);
  // Ten seconds have now passed. A difference of two would have turned 12 degrees and so must rest
  // at the 10 degree stop, but a difference of one has only reached 6, so it is not checked here.
  if (std::abs(c.right - c.left) > 1) {
    EXPECT_NEAR(SignedTilt(*seesaw), stop, 0.1f) << "held at its stop";
  }
}

// One participant of difference turns 0.5 x 0.02 degrees a frame: 1.2 degrees in 2 s.
INSTANTIATE_TEST_SUITE_P(Weights, SeesawTest,
                         ::testing::Values(TiltCase{1, 1, 0}, TiltCase{2, 1, -1.2f}, TiltCase{3, 1, -2.4f},
                                           TiltCase{0, 2, 2.4f}));

TEST_F(DoubleTroubleMapTest, TheSeesawsZonesCountWhoStandsOnEachSide) {
  Player* a = Participant(0);
  Player* b = Participant(1);
  HideAllBut({a, b, Human()});
  const Vec3 middle = seesaw->transform().position();
  // The sign of x picks the side; the z offsets only keep the two bodies apart.
  a->transform().SetPosition(middle + Vec3(1, 0.5f, -1));
  b->transform().SetPosition(middle + Vec3(1, 0.5f, 1));
  Seconds(0.5f);
  EXPECT_EQ(seesaw->rightZone->countPlayer, 2);
  EXPECT_EQ(seesaw->leftZone->countPlayer, 0);
  // Crossing over must both lower the right count and raise the left one, so a zone that only
  // counted entries would fail here.
  b->transform().SetPosition(middle + Vec3(-1, 0.5f, 1));
  Seconds(0.5f);
  EXPECT_EQ(seesaw->rightZone->countPlayer, 1);
  EXPECT_EQ(seesaw->leftZone->countPlayer, 1);
}

TEST_F(DoubleTroubleMapTest, TheTurntableTurnsThePlayerButNotTheBots) {
  auto* table = GameObject::Find("/MAP/Turntable")->GetComponent<RotatePlatform>();
  Player* bot = Participant(0);
  HideAllBut({bot, Human()});
  const Vec3 middle = table->transform().position();
  // Both stand equally far from the middle, on opposite sides, so the distance can't explain why
  // only the human is turned.
  Human()->transform().SetPosition(middle + Vec3(1.2f, 0.2f, 0));
  bot->transform().SetPosition(middle + Vec3(-1.2f, 0.2f, 0));
  Seconds(0.5f);
  EXPECT_TRUE(Human()->isRotate);
  EXPECT_EQ(Human()->centerRot.get(), &table->gameObject());
  EXPECT_FALSE(bot->isRotate);
  // Six units out he is off the table, and both the flag and the centre he turned about must be
  // cleared.
  Human()->transform().SetPosition(middle + Vec3(6, 0.2f, 0));
  Seconds(0.5f);
  EXPECT_FALSE(Human()->isRotate);
  EXPECT_FALSE(Human()->centerRot);
}

TEST_F(DoubleTroubleMapTest, BotsAlonePlayItToTheLastOneStanding) {
  ParkTheHuman();
  gm->StartRound();
  // The limit of 200 s lies past the 180 s asked for below, so a round that runs somewhat long
  // still delivers a result and fails on its time. The loop stops at the first result.
  for (int f = 0; f < 200 * 60 && !result; ++f) Frames(1);
  ASSERT_TRUE(result) << "the bots never thinned out";
  EXPECT_LT(result->seconds, 180.0);
  EXPECT_FALSE(result->eliminated);
  EXPECT_EQ(gm->GetQuantilyPlayerAvailable(), 1);
}

}  // namespace
}  // namespace wr

namespace wr {
namespace {

TEST_F(DoubleTroubleMapTest, LateInTheRoundTheGooRisesOverTheFloorBelowButNotTheDecks) {
  auto* tide = GameObject::Find("/MAP/Plane")->GetComponent<RisingTide>();
  ASSERT_NE(tide, nullptr);
  Player* below = Participant(0);
  Player* onDeck = Participant(1);
  // Two participants stay on the decks, so losing the one below still leaves two in play and the
  // round must not end.
  HideAllBut({below, onDeck, Human()});
  below->transform().SetPosition({0, -3.9f, -12});
  onDeck->transform().SetPosition({3, 0.1f, -6});
  Human()->transform().SetPosition({-3, 0.1f, -6});
  tide->delaySeconds = 1;  // the map waits 90 s; the rise itself is what is tested
  tide->riseSpeed = 4;
  const float start = tide->transform().position().y;
  gm->StartRound();
  // The rise may not begin before the one second delay is over, hence the exact comparison with
  // the starting height.
  Seconds(0.9f);
  EXPECT_EQ(tide->transform().position().y, start) << "still waiting";
  // This leaves about 4.9 s after the delay, time to reach the top and stay there; a tide that did
  // not stop would have passed topHeight.
  Seconds(5);
  EXPECT_NEAR(tide->transform().position().y, tide->topHeight, 0.01f) << "risen and stopped";
  EXPECT_TRUE(below->playerInfo.isEliminated) << "swallowed on the floor below";
  EXPECT_FALSE(onDeck->playerInfo.isEliminated);
  EXPECT_FALSE(gm->isEndGame);
}

}  // namespace
}  // namespace wr
