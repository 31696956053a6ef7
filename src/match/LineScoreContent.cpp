#include "match/LineScoreContent.h"

namespace wr {

void LineScoreContent::Init(const std::string& name, int idMatch, int skin, int idDatabes) {
  idDatabase = idDatabes;
  skinId = skin;
  UpdateRank(idMatch + 1);
  nameTxt = name;
  if (isPlayer) textColor = kHighlightColor;
}

void LineScoreContent::SetScore(int Score) { OverideScore(currentScore + Score); }

void LineScoreContent::OverideScore(int Score) {
  currentScore = Score;
  scoreTxt = std::to_string(currentScore);
}

void LineScoreContent::UpdateRank(int rank) { rankTxt = "#" + std::to_string(rank); }

}  // namespace wr
