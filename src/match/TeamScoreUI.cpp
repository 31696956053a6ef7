#include "match/TeamScoreUI.h"

#include "match/GameManager.h"

namespace wr {

void TeamScoreUI::UpdateTeamScore(int idTeam, int score) {
  if (idTeam < 0 || idTeam > 1) return;
  scores[idTeam] += score;
  if (scoreTeams[idTeam]) scoreTeams[idTeam]->text = std::to_string(scores[idTeam]);
}

// Shown once the map is known: the panels take the map's team colours.
void TeamScoreUI::OnEnable() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  if (faces[0]) faces[0]->color = gm->team_0_Color;
  if (faces[1]) faces[1]->color = gm->team_1_Color;
}

}  // namespace wr
