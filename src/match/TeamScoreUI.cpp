#include "match/TeamScoreUI.h"

namespace wr {

void TeamScoreUI::UpdateTeamScore(int idTeam, int score) {
  if (idTeam < 0 || idTeam > 1) return;
  scores[idTeam] += score;
  scoreTeams[idTeam] = std::to_string(scores[idTeam]);
}

}  // namespace wr
