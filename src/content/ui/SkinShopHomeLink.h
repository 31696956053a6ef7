#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class MiniGameManager;
class NewSkinManager;
class PetShopManager;
class QuestManager;
class SkinShopController;
class StageUIManager;

// Plugs the collection screens (skin shop, unlock wheel, reveal, pet shop, quests, minigame
// hub) into the home screen they are built on: the home screen's collection buttons, the
// start-up steps, the first-run hints, the tabs, the ranking and the preview. Without a home
// screen (a developer scene) the screens work on their own.
class SkinShopHomeLink : public Component {
 public:
  Ref<SkinShopController> shop;
  Ref<NewSkinManager> reveal;
  Ref<PetShopManager> pets;
  Ref<QuestManager> quests;
  Ref<MiniGameManager> hub;

 protected:
  // Links as soon as the home screen exists, so its own start-up (and anything that replaces
  // a hook after it) sees the screens.
  void Awake() override;
  void OnDestroy() override;

 private:
  void LinkPanels(StageUIManager& home);
  void LinkButtons(StageUIManager& home);
  void LinkSteps(StageUIManager& home);
  void LinkPreview(StageUIManager& home);
  bool linked_ = false;
};

}  // namespace wr
