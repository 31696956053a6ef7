// The tile rows: the solid tile of each row is at most one column from the last row's, never
// outside the row, over rows as wide as the first; a fake tile drops whoever steps on it and
// sinks away and back; a solid tile glows once per stand-on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "maps/support/TileRows.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class TileRowsTest : public test::EngineTest {
 protected:
  static ManagerModular* Rows(int rows, int width, int firstWidth) {
    return test::MakeTileRows(nullptr, rows, width, firstWidth);
  }
  static std::vector<int> SolidColumns(ManagerModular& m) {
    std::vector<int> columns;
    for (auto& line : m.lineFakes) {
      int solid = -1;
      for (auto& tile : line->fakeFlatforms)
        if (tile->isFixed) {
          EXPECT_EQ(solid, -1) << "two solid tiles in a row";
          EXPECT_FALSE(tile->boxCollider->isTrigger());
          solid = tile->idFlatform;
        }
      columns.push_back(solid);
    }
    return columns;
  }
};

struct TileRowCase {
  int previous, width;
  std::set<int> allowed;
};
void PrintTo(const TileRowCase& c, std::ostream* os) { *os << "after " << c.previous << " of " << c.width; }

class NextSolidColumn : public ::testing::TestWithParam<TileRowCase> {};

// Every allowed column comes up and no other, over enough draws.
TEST_P(NextSolidColumn, IsTheSameColumnOrOneAsideClippedToTheRow) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 300; ++i)
    seen.insert(ManagerModular::NextColumn(GetParam().previous, GetParam().width));
  EXPECT_EQ(seen, GetParam().allowed);
}

INSTANTIATE_TEST_SUITE_P(Rows, NextSolidColumn,
                         ::testing::Values(TileRowCase{0, 3, {0, 1}}, TileRowCase{1, 3, {0, 1, 2}},
                                           TileRowCase{2, 3, {1, 2}}, TileRowCase{3, 4, {2, 3}},
                                           TileRowCase{0, 1, {0}}));

TEST_F(TileRowsTest, EveryRowHasOneSolidTileReachableFromTheLast) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    Random::Seed(seed);
    ManagerModular* rows = Rows(8, 4, 4);
    const std::vector<int> chosen = rows->InitFakeFlatform();
    EXPECT_EQ(SolidColumns(*rows), chosen);
    for (std::size_t r = 1; r < chosen.size(); ++r) EXPECT_LE(std::abs(chosen[r] - chosen[r - 1]), 1);
    GameObject::Destroy(&rows->gameObject());
    Frames(1);
  }
}

// The width comes from the first row: wider later rows never get a tile past it.
TEST_F(TileRowsTest, TheFirstRowSetsTheWidth) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    Random::Seed(seed);
    ManagerModular* rows = Rows(6, 5, 2);
    for (int column : rows->InitFakeFlatform()) EXPECT_LT(column, 2);
    GameObject::Destroy(&rows->gameObject());
    Frames(1);
  }
}

TEST_F(TileRowsTest, AColumnListFromElsewhereSetsTheSameTiles) {
  ManagerModular* rows = Rows(4, 3, 3);
  rows->SetModularDr({2, 1, 1, 0});
  EXPECT_EQ(SolidColumns(*rows), (std::vector<int>{2, 1, 1, 0}));
}

TEST_F(TileRowsTest, AFakeTileSinksAwayAndComesBackOnce) {
  ManagerModular* rows = Rows(1, 2, 2);
  FakeFlatform* tile = rows->lineFakes[0]->fakeFlatforms[0].get();
  GameObject* bot = GameObject::Create("Bot");
  bot->SetTag(std::string(tags::kBot));
  auto* feet = bot->AddComponent<CapsuleCollider>(0.4f, 1.6f);
  tile->OnTriggerEnter(*feet);
  EXPECT_TRUE(tile->isDroping);
  Frames(static_cast<int>(FakeFlatform::kDropSeconds * 60));
  EXPECT_NEAR(tile->transform().position().y, FakeFlatform::kDropHeight, 0.1f);
  tile->OnTriggerEnter(*feet);  // a second step while it moves does not start it again
  Frames(static_cast<int>(FakeFlatform::kDropSeconds * 60) + 2);
  EXPECT_NEAR(tile->transform().position().y, 0, 0.1f);
  EXPECT_FALSE(tile->isDroping);
}

TEST_F(TileRowsTest, TheSolidTileGlowsForTenSecondsFromTheFirstStandOn) {
  ManagerModular* rows = Rows(1, 2, 2);
  FakeFlatform* tile = rows->lineFakes[0]->fakeFlatforms[1].get();
  tile->matNormal = Material::Make(ColorHex(0x8FA8FF));
  tile->matYellow = Material::Make(ColorHex(0xFFE04A));
  tile->meshRenderer = tile->gameObject().AddComponent<MeshRenderer>(nullptr, tile->matNormal);
  rows->SetModularDr({1});
  GameObject* player = GameObject::Create("Player");
  player->SetTag(std::string(tags::kPlayer));
  Collision stand;
  stand.gameObject = player;
  tile->OnCollisionEnter(stand);
  EXPECT_EQ(tile->meshRenderer->material, tile->matYellow);
  Frames(300);
  tile->OnCollisionEnter(stand);  // a second stand-on inside the ten seconds changes nothing
  Frames(305);
  EXPECT_EQ(tile->meshRenderer->material, tile->matNormal);
  EXPECT_FALSE(tile->isChanging);
}

}  // namespace
}  // namespace wr
