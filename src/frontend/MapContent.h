#pragma once
#include <cstdint>
#include <string>

#include "frontend/RulerMap.h"
#include "platform/core/Component.h"

namespace wr {

class Button;
class Image;
class Text;

// One card of the map selection: number, rule, picture and the lock or coming-soon covers.
class MapContent : public Component {
 public:
  std::int32_t mapId = 0;  // position in the list and in the saved map list
  RulerMap mapRuler = RulerMap::Race;
  Ref<GameObject> lockObject;  // the lock cover, with the unlock button on it
  Ref<Button> unlockBtn;
  Ref<GameObject> comingSoon;
  Ref<Image> avatar;
  Ref<Text> idMapText;
  Ref<Text> roleMapText;

  // "01", "02", ...: the card's number as shown.
  static std::string NumberText(std::int32_t mapId);

  void OnUnlock();
  void OnReward();
  void HideUnlock();
  void OnCommingSoon();
  bool isLocked() const;

 protected:
  void Start() override;
};

}  // namespace wr
