#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace wr {

class Button;
class QuestManager;

// One of the five rewards on the weekly star track.
class WeeklyQuestSlot : public Component {
 public:
  int idQuest = 0;  // its place on the track, 0 to 4
  Ref<Button> btn_claim;
  Ref<GameObject> completeObject;  // the reached mark
  Ref<QuestManager> questManager;

  void OnClaim();

 protected:
  void Awake() override;

 private:
  void Pay();
};

}  // namespace wr
