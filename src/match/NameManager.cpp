#include "match/NameManager.h"

#include "match/GameManager.h"
#include "match/LineScoreContent.h"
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
}

void NameManager::OnDisable() {
  if (textName) textName->gameObject().SetActive(false);
}

void NameManager::OnDestroy() {
  if (textName) GameObject::Destroy(&textName->gameObject());
}

}  // namespace wr
