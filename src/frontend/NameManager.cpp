/*
 * Sets a name tag up for the local or another player and keeps it turned to the camera during the
 * round.
 */
#include "frontend/NameManager.h"

#include "match/GameManager.h"
#include "match/LineScoreContent.h"
#include "platform/core/GameObject.h"

namespace wr {

void NameManager::SetMainPlayer() {
  isMainPlayer = true;
  color = kHighlightColor;
  if (arrow) arrow->SetActive(true);
}

void NameManager::SetOtherPlayer() {
  isMainPlayer = false;
  if (arrow) arrow->SetActive(false);
}

void NameManager::LateUpdate(float) {
  if (GameManager::Instance && GameManager::Instance->isEndGame) return;
  // Looked up each frame, so no pointer to a replaced camera is kept.
  GameObject* cam = GameObject::Find("/Main Camera");
  if (!cam) return;
  Vec3 toCamera = cam->transform().position() - transform().position();
  // A zero vector cannot be normalized, hence the length test. The negated direction runs from the
  // camera through the tag.
  if (glm::length(toCamera) > 1e-4f) transform().SetRotation(LookRotation(-glm::normalize(toCamera)));
}

}  // namespace wr
