#include "match/NameManager.h"

#include "match/GameManager.h"
#include "match/LineScoreContent.h"
#include "match/Player.h"
#include "match/TeamScoreUI.h"
#include "platform/core/GameObject.h"

namespace wr {

void NameManager::Init(const std::string& name) {
  if (textName) textName->text = name;
}

void NameManager::SetMainPlayer() {
  isMainPlayer = true;
  color = kHighlightColor;
  if (arrow) arrow->SetActive(true);
}

void NameManager::SetOtherPlayer() {
  isMainPlayer = false;
  if (arrow) arrow->SetActive(false);
}

// The label lives on the canvas, not under the character, so it follows the tag's life here.
void NameManager::LateUpdate(float) {
  if (!textName) return;
  bool shown = !(GameManager::Instance && GameManager::Instance->isEndGame);
  textName->gameObject().SetActive(shown);
  textName->color = color;
  ShowTeamMark();
}

// Shape as well as colour, for players who cannot tell the team colours apart.
void NameManager::ShowTeamMark() {
  GameManager* gm = GameManager::Instance;
  const Player* owner = GetComponentInParent<Player>();
  if (!teamMark || !gm || !owner) return;
  const bool shown = gm->mapMechanism.isTeamGame && textName->gameObject().activeSelf();
  teamMark->gameObject().SetActive(shown);
  if (!shown) return;
  const int team = owner->idTeam == 0 ? 0 : 1;
  teamMark->icon = TeamScoreUI::kTeamMarks[static_cast<std::size_t>(team)];
  teamMark->color = team == 0 ? gm->team_0_Color : gm->team_1_Color;
}

void NameManager::OnDisable() {
  if (textName) textName->gameObject().SetActive(false);
}

void NameManager::OnDestroy() {
  if (textName) GameObject::Destroy(&textName->gameObject());
}

}  // namespace wr
