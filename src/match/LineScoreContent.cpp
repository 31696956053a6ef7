/*
 * Writes a score line's rank, name and score into its labels. Numbers are kept in the fields too,
 * so a missing label loses only the display.
 */
#include "match/LineScoreContent.h"

namespace wr {
namespace {
void Show(const Ref<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}
}  // namespace

void LineScoreContent::Init(const std::string& name, int idMatch, int skin, int idDatabes) {
  idDatabase = idDatabes;
  skinId = skin;
  // idMatch counts from 0, so the first participant shows "#1".
  UpdateRank(idMatch + 1);
  Show(nameTxt, name);
  // isPlayer must be set before Init for the line to turn gold.
  if (!isPlayer) return;
  if (rankTxt) rankTxt->color = kHighlightColor;
  if (nameTxt) nameTxt->color = kHighlightColor;
}

// Adds to the total: 3 on top of 10 shows 13. OverideScore replaces it.
void LineScoreContent::SetScore(int Score) { OverideScore(currentScore + Score); }

void LineScoreContent::OverideScore(int Score) {
  currentScore = Score;
  Show(scoreTxt, std::to_string(currentScore));
}

void LineScoreContent::UpdateRank(int rank) { Show(rankTxt, "#" + std::to_string(rank)); }

}  // namespace wr
