#include "match/ScoreShowManager.h"

#include <algorithm>

#include "match/LineScoreContent.h"
#include "match/Tweening.h"
#include "platform/core/GameObject.h"

namespace wr {

void ScoreShowManager::Awake() {
  if (lineScoreContents.empty())
    for (LineScoreContent* line : GetComponentsInChildren<LineScoreContent>(true)) lineScoreContents.push_back(line);
}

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
  StartRoutine(tween::MoveLocalX(gameObject(), -500, 1));
}

float ScoreShowManager::ListHeightForRank(int rank) {
  if (rank == 1) return -248.44f;
  if (rank == 15) return 248;
  return 41.37f * static_cast<float>(rank) - 331.18f;
}

void ScoreShowManager::ReRank() {
  std::sort(lineScoreContents.begin(), lineScoreContents.end(),
            [](const Ref<LineScoreContent>& a, const Ref<LineScoreContent>& b) {
              return (a ? a->currentScore : 0) > (b ? b->currentScore : 0);
            });
  for (int i = 0; i < lineCount(); ++i) {
    LineScoreContent* line = lineScoreContents[i].get();
    if (!line) continue;
    line->transform().SetSiblingIndex(i);
    line->UpdateRank(i + 1);
    if (line->isPlayer) newRankPlayer = i + 1;
  }
  float height = ListHeightForRank(newRankPlayer);
  if (height != oldPosY) StartRoutine(FocusPlayerLine(height));
  oldPosY = height;
}

Routine ScoreShowManager::FocusPlayerLine(float height) {
  Ref<LineScoreContent> line = linePlayer;
  if (line) co_await tween::ScaleTo(line->gameObject(), 1.2f, 0.3f);
  if (content) co_await tween::MoveLocalY(*content, height, 0.5f);
  if (line) line->transform().SetLocalScale(vec3::one);
}

}  // namespace wr
