/*
 * Shows a chat icon in a bubble over a participant and hides the name tag meanwhile. ShowIconDelay
 * switches the icon and the bubble on and schedules HineIcon, which switches off the icon
 * remembered in idIcon and may bring the name back. Update turns the bubble to the camera until
 * the game ends.
 */
#include "match/ChatIcon.h"

#include "match/GameManager.h"
#include "match/MatchServices.h"
#include "match/NameManager.h"
#include "match/Player.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Overlay2D.h"

namespace wr {

void ChatIcon::Awake() {
  // Climbs the parents until one carries a Player; a player set beforehand ends the loop at once.
  for (Transform* t = transform().parent(); t && !player; t = t->parent())
    player = t->gameObject().GetComponent<Player>();
}

// The bubble lives on the canvas, not under the body: it goes with its participant.
void ChatIcon::OnDestroy() {
  if (holder) GameObject::Destroy(holder.get());
}

// Faces the camera for the picture's sake; where nothing is drawn (headless) it is left be.
void ChatIcon::Update(float) {
  GameManager* gm = GameManager::Instance;
  if ((gm && gm->isEndGame) || !Overlay2D::Get().isDrawn()) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  Vec3 toCamera = camera->transform().position() - transform().position();
  // A camera right on top of the bubble gives no direction to normalize, so the old rotation
  // stays.
  if (glm::length(toCamera) > 0.0001f) transform().SetRotation(LookRotation(glm::normalize(toCamera)));
}

void ChatIcon::ShowIconDelay(int id) {
  if (id < 0 || id >= static_cast<int>(iconList.size())) return;
  isActive = true;
  if (GameObject* icon = iconList[static_cast<std::size_t>(id)].get()) icon->SetActive(true);
  idIcon = id;
  if (holder) holder->SetActive(true);
  ShowNameLabel(false);
  Invoke([this] { HineIcon(); }, kShowSeconds);
}

void ChatIcon::HineIcon() {
  // The name returns only if the bubble is still up, and then only when names are displayed or
  // this is the local player, whose own tag comes back whatever the setting.
  if (holder && holder->activeSelf()) {
    bool showNames = MatchServices::Installed() && MatchServices::Get().IsDisplayNameOn();
    bool ownPlayer = player && GameManager::Instance && GameManager::Instance->player.get() == player.get();
    if (showNames || ownPlayer) ShowNameLabel(true);
  }
  if (idIcon >= 0 && idIcon < static_cast<int>(iconList.size()))
    if (GameObject* icon = iconList[static_cast<std::size_t>(idIcon)].get()) icon->SetActive(false);
  if (holder) holder->SetActive(false);
  isActive = false;
}

void ChatIcon::ShowNameLabel(bool on) {
  if (!player || !player->nameManager) return;
  if (GameObject* label = player->nameManager->label.get()) label->SetActive(on);
}

}  // namespace wr
