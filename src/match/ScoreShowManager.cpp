/*
 * Keeps the score board's lines sorted by score and the list scrolled to the player's line. Lines
 * are first filled by slot index; after that scores arrive by database id, and each change
 * re-sorts the vector, moves the lines to match and may start the focus animation.
 */
#include "match/ScoreShowManager.h"

#include <algorithm>

#include "match/LineScoreContent.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace wr {

void ScoreShowManager::Awake() {
  if (lineScoreContents.empty())
    for (LineScoreContent* line : GetComponentsInChildren<LineScoreContent>(true))
      lineScoreContents.push_back(line);
}

// The index is a place in the vector, which ReRank reorders, so it matches the participant's slot
// only until the first score change.
void ScoreShowManager::InitLine(int idMatch, const std::string& name, int skinId, int idDatabase) {
  if (idMatch < 0 || idMatch >= lineCount() || !lineScoreContents[idMatch]) return;
  lineScoreContents[idMatch]->Init(name, idMatch, skinId, idDatabase);
}

void ScoreShowManager::InitPlayerLine(int idMatch, const std::string& name, int skinId, int idDatabase) {
  if (idMatch < 0 || idMatch >= lineCount() || !lineScoreContents[idMatch]) return;
  linePlayer = lineScoreContents[idMatch];
  linePlayer->isPlayer = true;
  InitLine(idMatch, name, skinId, idDatabase);
}

LineScoreContent* ScoreShowManager::GetLine(int idDatabase) const {
  for (const Ref<LineScoreContent>& line : lineScoreContents)
    if (line && line->idDatabase == idDatabase) return line.get();
  return nullptr;
}

// An unknown id changes no score, but the board is still ranked again.
void ScoreShowManager::UpdateScore(int idBot, int score) {
  if (LineScoreContent* line = GetLine(idBot)) line->SetScore(score);
  ReRank();
}

void ScoreShowManager::OverideScore(int idBot, int score) {
  if (LineScoreContent* line = GetLine(idBot)) line->OverideScore(score);
  ReRank();
}

void ScoreShowManager::SetPanelToPos() {
  isPanelIn = true;
  Tweens::LocalMoveX(transform(), -500, 1);
}

// The ends are clamped to their neighbours: rank 2 gives 41.37 * 2 - 331.18 = -248.44, the same as
// rank 1, and rank 14 gives 248, the same as rank 15.
float ScoreShowManager::ListHeightForRank(int rank) {
  if (rank == 1) return -248.44f;
  if (rank == 15) return 248;
  return 41.37f * static_cast<float>(rank) - 331.18f;
}

void ScoreShowManager::ReRank() {
  std::sort(lineScoreContents.begin(), lineScoreContents.end(),
            [](const Ref<LineScoreContent>& a, const Ref<LineScoreContent>& b) {
              // An empty line counts as score 0. The sort is not stable, so lines with equal
              // scores may change places.
              return (a ? a->currentScore : 0) > (b ? b->currentScore : 0);
            });
  for (int i = 0; i < lineCount(); ++i) {
    LineScoreContent* line = lineScoreContents[i].get();
    if (!line) continue;
    line->transform().SetSiblingIndex(i);
    if (auto* rect = line->GetComponent<RectTransform>())
      rect->SetAnchoredPosition({0, kFirstLineY - static_cast<float>(i) * kLineHeight});
    line->UpdateRank(i + 1);
    if (line->isPlayer) newRankPlayer = i + 1;
  }
  float height = ListHeightForRank(newRankPlayer);
  // A move between ranks 1 and 2 leaves the height unchanged, so it starts no animation.
  if (height != oldPosY) FocusPlayerLine(height);
  oldPosY = height;
}

void ScoreShowManager::FocusPlayerLine(float height) {
  if (focus.isActive()) focus.Kill();
  focus = Sequence::Create();
  // The callback holds its own reference to the line and checks it, since the line may be gone
  // when the sequence ends.
  Ref<LineScoreContent> line = linePlayer;
  if (line) focus.Append(Tweens::Scale(line->transform(), 1.2f, 0.3f));
  if (content) focus.Append(Tweens::LocalMoveY(content->transform(), height, 0.5f));
  focus.AppendCallback([line] {
    if (line) line->transform().SetLocalScale(vec3::one);
  });
  focus.SetTarget(gameObject(), this);
}

}  // namespace wr
