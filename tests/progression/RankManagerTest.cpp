/*
 * Builds a three-line leaderboard panel by hand and checks which rows its lines show, which line
 * is marked as the player's, and how the panel slides in and out. SetUp makes the panel and wires
 * its lines, League makes the saved rows, and Lines and PlayerLineIndex turn the result into plain
 * values to compare. Each test that reads playerLine calls Build first.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "progression/LineRankContent.h"
#include "progression/RankManager.h"

namespace wr::test {
namespace {

// A league of `rows` rows whose crowns are given, the player's row (id 249) last.
std::vector<Leaderboard> League(const std::vector<int>& crowns) {
  // Rivals take their index as id, so {4, 1, 2} gives ids 0 and 1 and then kPlayerId with 2
  // crowns. An empty list gives no rows.
  std::vector<Leaderboard> rows;
  for (std::size_t i = 0; i < crowns.size(); ++i) {
    bool player = i + 1 == crowns.size();
    rows.push_back({player ? RankManager::kPlayerId : static_cast<int>(i),
                    player ? "Me" : "Rival" + std::to_string(i), crowns[i]});
  }
  return rows;
}

class RankManagerTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    rank = Box("Rank", root(), {0, 0}, {600, 900})->gameObject().AddComponent<RankManager>();
    for (int i = 0; i < kLines; ++i) {
      auto* line = Box("Line" + std::to_string(i), &rank->transform(), {0, -100.f * i}, {500, 90})
                       ->gameObject()
                       .AddComponent<LineRankContent>();
      // No scene supplies these links here, so they are wired by hand. Lines() dereferences the
      // three texts without a null check.
      line->banner = line->GetComponent<Image>();
      for (auto* slot : {&line->rank, &line->namePlayer, &line->score})
        *slot = RectTransform::Create("T", line->GetComponent<RectTransform>())
                    ->gameObject()
                    .AddComponent<Text>();
      rank->lineRankContents.emplace_back(line);
    }
  }
  // "rank name crowns" of every line.
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (auto& l : rank->lineRankContents)
      out.push_back(l->rank->text + " " + l->namePlayer->text + " " + l->score->text);
    return out;
  }
  // Compares pointers, not texts, so it tells which line object was marked. -1 means that
  // playerLine is none of the lines.
  int PlayerLineIndex() {
    for (std::size_t i = 0; i < rank->lineRankContents.size(); ++i)
      if (rank->lineRankContents[i] == rank->playerLine) return static_cast<int>(i);
    return -1;
  }
  static constexpr int kLines = 3;
  RankManager* rank = nullptr;
};

TEST_F(RankManagerTest, RowsAreSortedByCrownsAndThePlayerKeepsTheLastLineBelowTheTop) {
  struct Case {
    std::vector<int> crowns;  // player last
    std::vector<std::string> lines;
    int playerLine;
  };
  // A player ranked 3 or better takes the line of that rank; one further down replaces the third
  // row. Crowns 5, 9, 7, 3, 0 sort to 9, 7, 5, 3, 0, so the rival with 5 gives way to "5 Me 0".
  const Case cases[] = {
      {{5, 9, 7, 3, 0}, {"1 Rival1 9", "2 Rival2 7", "5 Me 0"}, 2},  // far below: true rank on the last line
      {{5, 9, 7, 3, 12}, {"1 Me 12", "2 Rival1 9", "3 Rival2 7"}, 0},  // first place
      {{5, 9, 1, 0, 6}, {"1 Rival1 9", "2 Me 6", "3 Rival0 5"}, 1},    // among the top lines
      {{5, 9, 7, 0, 6}, {"1 Rival1 9", "2 Rival2 7", "3 Me 6"}, 2},    // rank equals the number of lines
  };
  for (const Case& c : cases) {
    std::vector<Leaderboard> rows = League(c.crowns);
    std::vector<Leaderboard> saved = rows;
    rank->Build(rows);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(PlayerLineIndex(), c.playerLine);
    EXPECT_TRUE(rank->playerLine->isPlayer);
    EXPECT_FLOAT_EQ(rank->playerLine->transform().localScale().x, 1.1f);
    EXPECT_EQ(rank->playerLine->banner->color, rank->bannerPlayer);
    EXPECT_EQ(rows, saved) << "the saved order is left alone";
  }
}

TEST_F(RankManagerTest, GetRankPlayerFindsThePlayersRowById) {
  std::vector<Leaderboard> rows = League({3, 2, 1});
  EXPECT_EQ(RankManager::GetRankPlayer(rows), 3);
  // Puts the player's row first although it has the fewest crowns, and the rank becomes 1:
  // position counts here, not crowns. Without that row the result is 0.
  std::swap(rows[0], rows[2]);
  EXPECT_EQ(RankManager::GetRankPlayer(rows), 1);
  rows.erase(rows.begin());
  EXPECT_EQ(RankManager::GetRankPlayer(rows), 0);
}

TEST_F(RankManagerTest, RenamingShowsAtOnceOnThePlayersLine) {
  rank->Build(League({4, 1, 2}));
  rank->SetNamePlayer("Wobbler");
  EXPECT_EQ(rank->playerLine->namePlayer->text, "Wobbler");
}

TEST_F(RankManagerTest, OpenSlidesInAndCloseParksThePanel) {
  rank->Build(League({4, 1, 2}));
  rank->Open();
  // The slide runs over frames, so the position is read only after 40 of them and with half a unit
  // of tolerance.
  Frames(40);
  EXPECT_TRUE(rank->isOpen);
  EXPECT_NEAR(rank->transform().localPosition().x, RankManager::kOpenX, 0.5f);
  rank->OnClose();
  Frames(40);
  EXPECT_FALSE(rank->isOpen);
  EXPECT_NEAR(rank->transform().localPosition().x, RankManager::kClosedX, 0.5f);
}

}  // namespace
}  // namespace wr::test
