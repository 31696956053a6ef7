/*
 * Opens and closes the icon list of the match HUD and passes the picked icon to the local player,
 * closing the list as it does so.
 */
#include "match/ChatIconButton.h"

#include "match/GameManager.h"
#include "match/MatchNetwork.h"
#include "match/Player.h"
#include "match/SlotIcon.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace wr {

void ChatIconButton::Start() {
  for (std::size_t i = 0; i < slotIcons.size(); ++i)
    if (SlotIcon* slot = slotIcons[i].get()) {
      // The id is the place in slotIcons, and empty entries use up a number too: with entry 1
      // missing, the next slot still gets 2.
      slot->id = static_cast<int>(i);
      slot->picker = this;
    }
  if (chatIcon) chatIcon->AddListener([this] { OpenIconList(); });
  if (slider) slider->SetActive(false);
  // Chat is for the other peers: an offline round keeps the HUD as it was.
  gameObject().SetActive(MatchNetwork::Running() != nullptr);
}

void ChatIconButton::OpenIconList() {
  if (slider) slider->SetActive(!slider->activeSelf());
}

void ChatIconButton::ShowIconChat(int id) {
  if (slider) slider->SetActive(false);
  GameManager* gm = GameManager::Instance;
  if (gm && gm->player) gm->player->ShowIcon(id);
}

}  // namespace wr
