// The bomb map's pieces on the real MAP_02 scene, held before the round starts (nobody has
// read the help pages yet), so participants stand where a test puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "bots/BotController.h"
#include "data/TempDataDir.h"
#include "frontend/StageManager.h"
#include "frontend/TutorialManager.h"
#include "maps/BombController.h"
#include "maps/FlatformDestruct.h"
#include "maps/MapManager_2.h"
#include "maps/SetBombManager.h"
#include "match/GameManager.h"
#include "match/UIManager.h"
#include "match/support/FakeMatchServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Templates.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "services/PoolerManager.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

// Loads MAP_02 and drives its parts one at a time: floor pieces, bombs, the bomb carrier, bot
// destinations, the navmesh, the crumbling floor and the first-run help. SetUp keeps the
// GameManager and MapManager_2 in members the helpers use, so both are asserted first. Tests place
// participants or pick a piece by position, drop a bomb or call OnDestruct directly, then step
// time past the fuse, removal or recharge and look at flags and positions. Those waits are built
// from the classes' own constants, so a changed duration moves the checks with it.
class BombMapTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::LoadSceneNow(2);
    Frames(2);
    gm = GameManager::Instance;
    ASSERT_NE(gm, nullptr);
    manager = gm->GetComponent<MapManager_2>();
    ASSERT_NE(manager, nullptr);
  }
  // Part frames are cut off, so 0.125 s (7.5 frames) runs 7. Checks near a deadline therefore
  // leave a margin, such as 0.1 s, on either side of it.
  void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
  // The floor piece whose middle is nearest `p` (horizontally).
  FlatformDestruct* PieceAt(Vec3 p) const {
    FlatformDestruct* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<FlatformDestruct>& piece : manager->flatformList) {
      Vec3 d = piece->transform().position() - p;
      float distance = d.x * d.x + d.z * d.z;
      if (piece && distance < bestDistance) {
        best = piece.get();
        bestDistance = distance;
      }
    }
    return best;
  }
  // The multiplication works on each component and drops the height, leaving the piece's middle at
  // y 0.
  Vec3 Top(FlatformDestruct* piece) const { return piece->transform().position() * Vec3(1, 0, 1); }
  // Moves a participant the map already has; at() throws if the index is out of range.
  Player* ParticipantAt(int index, Vec3 at) {
    Player* p = gm->playerList.at(static_cast<std::size_t>(index)).get();
    p->transform().SetPosition(at);
    return p;
  }
  // The search goes by tag and then by component, so a bomb given a tag of its own would no longer
  // be found here.
  static std::vector<BombController*> Bombs() {
    std::vector<BombController*> bombs;
    for (GameObject* o : GameObject::FindGameObjectsWithTag("Untagged"))
      if (auto* b = o->GetComponent<BombController>()) bombs.push_back(b);
    return bombs;
  }

  test::FakeMatchServices services;
  GameManager* gm = nullptr;
  MapManager_2* manager = nullptr;
};

TEST_F(BombMapTest, TheArenaIsBreakableGroundWithTheBombRuleOn) {
  EXPECT_EQ(manager->flatformList.size(), 144u);
  for (const Ref<FlatformDestruct>& piece : manager->flatformList) {
    ASSERT_TRUE(piece);
    EXPECT_TRUE(piece->gameObject().CompareTag("Ground"));
    EXPECT_FALSE(piece->isDestroy);
    EXPECT_FALSE(piece->namvCut->activeSelf());
  }
  EXPECT_TRUE(gm->mapMechanism.isActiveBombGame);
  EXPECT_TRUE(gm->mapMechanism.isPlayerRemainBanner);
  EXPECT_EQ(gm->winRule, WinRule::Final);
  EXPECT_EQ(gm->playerList.size(), 15u);
  for (const Ref<Player>& p : gm->playerList) EXPECT_NE(p->GetComponent<SetBombManager>(), nullptr);
}

TEST_F(BombMapTest, BotsAreSentOnlyToStandingPiecesAndNowhereOnceAllAreGone) {
  FlatformDestruct* last = PieceAt({1, 0, 1});
  for (const Ref<FlatformDestruct>& piece : manager->flatformList)
    if (piece.get() != last) piece->OnDestruct();
  // Twenty draws, because a single random pick could land on the one standing piece by luck.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(manager->GetRandomNotes(), &last->gameObject());
  last->OnDestruct();
  // The last piece is broken but not yet removed here; the check after the wait covers the other
  // state, when the entries are empty.
  EXPECT_EQ(manager->GetRandomNotes(), nullptr);
  Seconds(FlatformDestruct::kRemoveSeconds + 0.1f);  // the removed pieces leave empty entries
  EXPECT_EQ(manager->GetRandomNotes(), nullptr);
}

struct BlastCase {
  float distance;  // from the bomb to the participant's axis; the capsule's radius is 0.4
  bool knocked;
};

TEST_F(BombMapTest, TheBlastKnocksOverOnlyThoseWithinOneUnit) {
  const Vec3 middle = Top(PieceAt({7, 0, 7}));
  // Less the 0.4 radius, the near edges lie 0.5, 0.9, 1.2 and 2.1 from the bomb, so the limit of
  // one unit falls between the second and third cases.
  const BlastCase cases[] = {{0.9f, true}, {1.3f, true}, {1.6f, false}, {2.5f, false}};
  std::vector<Player*> standing;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Quarter turns put the four on different sides of the bomb, so that they do not stand inside
    // one another.
    const float angle = 1.5708f * static_cast<float>(i);
    const Vec3 offset(std::cos(angle) * cases[i].distance, 0, std::sin(angle) * cases[i].distance);
    standing.push_back(ParticipantAt(static_cast<int>(i), middle + offset));
  }
  Seconds(0.5f);
  Instantiate("Bomb", middle + Vec3(0, 0.5f, 0));
  // One look comes 0.3 s before the fuse ends and the next 0.3 s after it, which ties the fall to
  // the blast and not to the bomb's landing.
  Seconds(BombController::kFuseSeconds - 0.3f);
  for (Player* p : standing) EXPECT_FALSE(p->isRagdoll) << "knocked before the fuse ran out";
  Seconds(0.6f);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(standing[i]->isRagdoll, cases[i].knocked) << "at " << cases[i].distance;
}

TEST_F(BombMapTest, TheBlastBreaksThePieceUnderItWhichFallsAndIsRemovedThreeSecondsLater) {
  FlatformDestruct* piece = PieceAt({7, 0, 7});
  FlatformDestruct* neighbour = PieceAt({9, 0, 7});
  // The raw pointer must not be used once the piece is removed, so its end is observed through
  // this Ref. The hole gets its own Ref because it has to outlive the piece.
  Ref<FlatformDestruct> ref = piece;
  Ref<GameObject> hole = piece->namvCut;
  const float standingHeight = piece->transform().position().y;
  Instantiate("Bomb", Top(piece) + Vec3(0, 0.5f, 0));
  Seconds(BombController::kFuseSeconds + 0.1f);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(piece->isDestroy);
  EXPECT_TRUE(piece->flatform->enabled());
  EXPECT_FALSE(piece->flatform->isKinematic());
  EXPECT_TRUE(hole->activeSelf());
  EXPECT_FALSE(neighbour->isDestroy);
  Seconds(1);
  EXPECT_LT(piece->transform().position().y, standingHeight - 1) << "the piece falls";
  // With the 0.1 s after the fuse and the 1 s of falling, this ends about 0.2 s past the removal
  // time.
  Seconds(FlatformDestruct::kRemoveSeconds - 1 + 0.1f);
  EXPECT_FALSE(ref) << "removed 3 s after it broke";
  EXPECT_TRUE(hole && hole->activeSelf()) << "the hole stays cut";
  // The removed piece leaves an empty entry behind, so the list keeps its length.
  EXPECT_EQ(manager->flatformList.size(), 144u);
}

TEST_F(BombMapTest, TheBlastBurstsIntoAPooledExplosionWhereTheBombWas) {
  test::TempDataDir data;
  Instantiate("StageManager");  // the persistent front end holds the effect pool
  Frames(1);
  PoolerManager& pool = *StageManager::Instance->poolerManager;
  const std::size_t idle = pool.poolDic["ExplodeFx"].size();
  // The size is unsigned, so with no idle copy the idle - 1 below would wrap round to a huge
  // number.
  ASSERT_GT(idle, 0u);
  const Vec3 middle = Top(PieceAt({-7, 0, -7}));
  Instantiate("Bomb", middle + Vec3(0, 0.5f, 0));
  Seconds(BombController::kFuseSeconds + 0.1f);
  EXPECT_EQ(pool.poolDic["ExplodeFx"].size(), idle - 1);
  int bursts = 0;
  for (ParticleSystem* fx : StageManager::Instance->GetComponentsInChildren<ParticleSystem>()) {
    if (fx->gameObject().name() != "ExplodeFx") continue;
    ++bursts;
    EXPECT_LT(Distance(fx->transform().position() * Vec3(1, 0, 1), middle), 0.5f);
    EXPECT_GT(fx->particleCount(), 0);
    for (const Particle& p : fx->particles())
      EXPECT_LT(Distance(p.position, middle), 4.f) << "no stale sparks";
  }
  EXPECT_EQ(bursts, 1);
}

TEST_F(BombMapTest, ABrokenPieceIsCutFromTheNavmeshSoPathsGoAroundTheHole) {
  FlatformDestruct* piece = PieceAt({5, 0, 5});
  // The ends lie 3 units to either side, so the straight path between them crosses the middle of
  // the piece.
  const Vec3 middle = Top(piece), west = middle - Vec3(3, 0, 0), east = middle + Vec3(3, 0, 0);
  Vec3 onMesh;
  std::vector<Vec3> corners;
  ASSERT_TRUE(NavMesh::Get().SamplePosition(middle, 0.3f, onMesh));
  ASSERT_EQ(NavMesh::Get().FindPath(west, east, corners), NavPathStatus::Complete);
  EXPECT_EQ(corners.size(), 2u) << "a straight line over the standing piece";
  piece->OnDestruct();
  // No frame runs after OnDestruct, so the cut has to take effect within that call.
  EXPECT_FALSE(NavMesh::Get().SamplePosition(middle, 0.3f, onMesh));
  ASSERT_EQ(NavMesh::Get().FindPath(west, east, corners), NavPathStatus::Complete);
  EXPECT_GT(corners.size(), 2u) << "the path bends round the hole";
  // Takes the larger of the two axis offsets, so a corner must lie outside a square reaching 1
  // unit each way. An offset of (0.9, 0.9) fails although its straight distance is about 1.27.
  for (Vec3 c : corners) EXPECT_GT(std::max(std::abs(c.x - middle.x), std::abs(c.z - middle.z)), 1.f);
}

TEST_F(BombMapTest, TheCarrierPlacesOneBombInFrontAndRechargesInEightSeconds) {
  Player* carrierBody = ParticipantAt(0, Top(PieceAt({-7, 0, 7})));
  auto* carrier = carrierBody->GetComponent<SetBombManager>();
  Seconds(0.2f);
  const Transform& t = carrierBody->transform();
  // Worked out before the bomb is placed, from where the carrier stands and faces at that moment:
  // one unit ahead and half a unit up.
  const Vec3 expected = t.position() + t.forward() + Vec3(0, 0.5f, 0);
  carrier->InsBomb();
  carrier->InsBomb();  // not ready: ignored
  std::vector<BombController*> bombs = Bombs();
  ASSERT_EQ(bombs.size(), 1u);
  EXPECT_NEAR(Distance(bombs[0]->transform().position(), expected), 0, 0.01f);
  EXPECT_FALSE(carrier->isBombReady);
  Seconds(SetBombManager::kRechargeSeconds - 0.2f);
  EXPECT_FALSE(carrier->isBombReady);
  // A press 0.2 s too early must not restart the recharge: the carrier is expected to be ready 0.4
  // s later, just past the first deadline.
  carrier->InsBomb();
  Seconds(0.4f);
  EXPECT_TRUE(carrier->isBombReady);
  EXPECT_FLOAT_EQ(carrier->timeToReady, SetBombManager::kRechargeSeconds);
}

TEST_F(BombMapTest, TheFloorCrumblesFromTheEdgeInwardsOnceTheRoundHasRunAWhile) {
  // Gives the distance in from the rim: a piece at (11, 3) gets 0 and one at (1, 1) gets 10.
  // Pieces of the same ring compare equal, so their order among themselves is free.
  auto ring = [](const Ref<FlatformDestruct>& piece) {
    const Vec3 p = piece->transform().position();
    return 11 - std::max(std::abs(p.x), std::abs(p.z));
  };
  for (std::size_t i = 1; i < manager->flatformList.size(); ++i)
    EXPECT_LE(ring(manager->flatformList[i - 1]), ring(manager->flatformList[i]));
  // Only the floor plays: nobody bombs or falls meanwhile.
  for (const Ref<Player>& p : gm->playerList) p->gameObject().SetActive(false);
  gm->StartRound();
  // A copy, so the indexes below keep naming the same pieces whatever happens to the manager's
  // list.
  const std::vector<Ref<FlatformDestruct>> pieces = manager->flatformList;
  pieces[0]->OnDestruct();  // a bomb got there first: skipped at no cost
  Seconds(MapManager_2::kSuddenDeathSeconds - 0.2f);
  EXPECT_FALSE(pieces[1]->isDestroy);
  // This ends 0.2 s after the first shake should be over. Piece 1 is down by then, and piece 2
  // follows one crumble period later, which shows that the broken piece 0 used up no turn.
  Seconds(MapManager_2::kShakeSeconds + 0.4f);
  EXPECT_TRUE(pieces[1]->isDestroy);
  EXPECT_FALSE(pieces[2]->isDestroy);
  Seconds(MapManager_2::kCrumblePeriod);
  EXPECT_TRUE(pieces[2]->isDestroy);
  EXPECT_FALSE(pieces[3]->isDestroy);
}

// The first-run sequence plays its second round here, at tutorial step 8.
TEST_F(BombMapTest, ANewPlayersSecondRoundOpensWithTheBombHelpAndGotItStartsTheCountDown) {
  // Set before the scene is loaded again, because SetUp has already loaded it once at another
  // step.
  services.step = 8;
  SceneManager::LoadSceneNow(2);
  Frames(2);
  // The pointer from SetUp belongs to the earlier load. The manager member is not fetched again,
  // so this test must not use it.
  gm = GameManager::Instance;
  EXPECT_EQ(services.step, 9);
  EXPECT_NE(std::find(services.events.begin(), services.events.end(), "STEP_4_START_MAP_2"),
            services.events.end());
  auto* tutorial = dynamic_cast<TutorialManager*>(gm->uiManager->tutorialManager.get());
  const std::vector<TutorialInfo>& pages = tutorial->tutorialInfo;
  // Stops the test before size() - 2 could wrap round on a shorter list.
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pages[pages.size() - 2].imageTut->name(), "Bomb");
  EXPECT_EQ(pages.back().imageTut->name(), "Goal");
  Seconds(4);
  EXPECT_TRUE(tutorial->tutorialCommic->activeSelf()) << "the help pages wait for the player";
  EXPECT_TRUE(pages.front().imageTut->activeSelf());
  EXPECT_FALSE(gm->isGameStart);
  tutorial->OnGotIt();
  Seconds(6);
  EXPECT_TRUE(gm->isGameStart);
  EXPECT_EQ(services.GetPref("MAP_02", 0), 1) << "the pages show once per map";
}

}  // namespace
}  // namespace wr
