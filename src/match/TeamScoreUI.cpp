#include "match/TeamScoreUI.h"

namespace wr {

void TeamScoreUI::UpdateTeamScore(int idTeam, int score) {
  if (idTeam < 0 || idTeam > 1) return;
  scores[idTeam] += score;
  if (scoreTeams[idTeam]) scoreTeams[idTeam]->text = std::to_string(scores[idTeam]);
}

}  // namespace wr
