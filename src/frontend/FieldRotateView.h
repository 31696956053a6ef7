#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace wr {

// The touch field over the preview: dragging across it turns the showcased character, or the
// showcased pet while the pet shop is open.
class FieldRotateView : public Component, public IPointerHandler {
 public:
  Ref<GameObject> characterView;
  Ref<GameObject> petView;
  std::function<bool()> isPetShopOpen;

  Vec2 TouchDist{0, 0};
  Vec2 PointerOld{0, 0};
  int PointerId = -1;
  bool Pressed = false;
  float cameraAngleY_Char = 180;
  float cameraAngleY_Pet = 180;
  float moveScreenSpeed = 0.2f;

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void Update(float dt) override;
};

}  // namespace wr
