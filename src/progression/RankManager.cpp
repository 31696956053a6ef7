/*
 * Turns the saved league rows into a fixed set of lines and slides the ranking panel in and out.
 * Init passes the save's rows to Build, which finds playerLine; Open then scrolls to that line, so
 * Build has to run first. The panel publishes itself through Instance, which is how the home
 * buttons reach it.
 */
#include "progression/RankManager.h"

#include <algorithm>

#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMotion.h"
#include "progression/LineRankContent.h"
#include "progression/RankInfo.h"
#include "services/StageServices.h"

namespace wr {
namespace {
constexpr float kPlayerLineScale = 1.1f;

void Fill(LineRankContent& line, int rank, const Leaderboard& row) {
  if (line.rank) line.rank->text = std::to_string(rank);
  if (line.namePlayer) line.namePlayer->text = row.namePlayer;
  if (line.score) line.score->text = std::to_string(row.score);
}
}  // namespace

void RankManager::Awake() { Instance = this; }

void RankManager::OnDestroy() {
  // Only the current holder clears the pointer, so an old panel destroyed after a new one woke
  // does not wipe the new one.
  if (Instance == this) Instance = nullptr;
}

void RankManager::Start() {
  if (backBtn) backBtn->AddListener([this] { OnClose(); });
}

std::vector<Leaderboard> RankManager::Sorted(const std::vector<Leaderboard>& rows) {
  std::vector<Leaderboard> copy = rows;
  // The stable sort keeps rows with equal scores in their saved order, so ties rank the same on
  // every build.
  std::stable_sort(copy.begin(), copy.end(),
                   [](const Leaderboard& a, const Leaderboard& b) { return a.score > b.score; });
  return copy;
}

int RankManager::GetRankPlayer(const std::vector<Leaderboard>& newLeaderboard) {
  for (std::size_t i = 0; i < newLeaderboard.size(); ++i)
    if (newLeaderboard[i].playerId == kPlayerId) return static_cast<int>(i) + 1;
  return 0;
}

void RankManager::Init() {
  if (SkinData* save = Stage::Save()) Build(save->database.leaderboard);
}

void RankManager::Build(const std::vector<Leaderboard>& rows) {
  std::vector<Leaderboard> sorted = Sorted(rows);
  int rank = GetRankPlayer(sorted);
  if (rankInfo) rankInfo->Init(rank);
  const int n = static_cast<int>(lineRankContents.size());
  // Dropped before filling: when no shown row is the player's, OnMoveToPlayerLine and
  // SetNamePlayer do nothing.
  playerLine = nullptr;
  for (int i = 0; i < n; ++i) {
    LineRankContent* line = lineRankContents[static_cast<std::size_t>(i)].get();
    if (!line) continue;
    line->isPlayer = false;
    bool last = i == n - 1;
    // Below the shown lines, the player takes the last line with the true rank.
    int row = (rank >= n && last) ? rank - 1 : i;
    if (row < 0 || row >= static_cast<int>(sorted.size())) {
      line->gameObject().SetActive(false);
      continue;
    }
    Fill(*line, row + 1, sorted[static_cast<std::size_t>(row)]);
    if (sorted[static_cast<std::size_t>(row)].playerId == kPlayerId) playerLine = line;
  }
  if (!playerLine) return;
  playerLine->transform().SetLocalScale({kPlayerLineScale, kPlayerLineScale, 1});
  if (playerLine->banner) playerLine->banner->color = bannerPlayer;
  playerLine->isPlayer = true;
}

void RankManager::Open() {
  if (cameraPivot) Tweens::LocalRotate(cameraPivot->transform(), {0, -18, 0}, 0.5f);
  Tweens::LocalMoveX(transform(), kOpenX, 0.5f).SetEase(Ease::OutBounce);
  isOpen = true;
  OnMoveToPlayerLine();
}

void RankManager::OnMoveToPlayerLine() {
  if (!contentList || !playerLine) return;
  float y = ContentYFor(playerLine->transform().localPosition().y);
  // Kept within the list's scroll range, so a line near the top or bottom never leaves a gap.
  if (auto* scroll = contentList->GetComponentInParent<ScrollList>()) {
    // Content height at zero scroll: at y 150 with 50 scrolled it is 100, so with a maxScroll of
    // 400 the target is kept between 100 and 500.
    float top = contentList->transform().localPosition().y - scroll->scrollPosition();
    y = std::clamp(y, top, top + scroll->maxScroll());
  }
  Tweens::LocalMoveY(contentList->transform(), y, 2);
}

void RankManager::OnClose() {
  UiMotion::SlideX(transform(), kClosedX);
  if (cameraPivot) Tweens::LocalRotate(cameraPivot->transform(), {0, 0, 0}, 0.5f);
  isOpen = false;
}

void RankManager::SetNamePlayer(const std::string& name) {
  if (playerLine && playerLine->namePlayer) playerLine->namePlayer->text = name;
}

}  // namespace wr
