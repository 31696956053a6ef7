#pragma once
#include "match/CameraGuide.h"
#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace wr {

// The drag area that orbits the follow camera around the local player. Pitch stays within
// ±20°, yaw is free; the camera eases toward its pose at 200/s, i.e. snaps below 200 fps.
// It lies under the other controls, so it gets only the presses none of them took; on the
// desktop the right mouse button drags the view anywhere. Scenery between the player and the
// camera pulls it in along its line, and a player who falls into the void is watched from the
// fall point instead of followed down.
class FixedTouchField : public Component, public IPointerHandler {
 public:
  Vec2 TouchDist{0, 0};
  Vec2 PointerOld{0, 0};
  int PointerId = -1;
  bool Pressed = false;
  bool isStopRotate = false;
  float cameraAngleY = 0;
  float moveScreenSpeed = 0.2f;
  float cameraAngleX = 0;
  float rotationSpeed = 0.2f;
  Vec3 offer{0, 4.5f, -7.5f};
  Vec3 offer_2{0, -1.5f, 0};
  Ref<GameObject> cameraTransform;
  Ref<GameObject> playerTransform;
  bool isInit = false;

  void Init();
  void OnPointerDown(int pointerId, Vec2 position);
  void OnPointerUp();
  bool wantsDrag() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override { OnPointerDown(e.pointerId, e.position); }
  void OnPointerUp(const PointerEvent&) override { OnPointerUp(); }
  void Update(float dt) override;
  void LateUpdate(float dt) override;

  // The camera pose the orbit asks for around `target`.
  Vec3 DesiredCameraPosition(Vec3 target) const;

 private:
  void ReadMouse();
  Vec2 PointerPosition() const;

  cameraguide::FallHold fallHold_;
  cameraguide::HitShake hitShake_;
  bool playerWasKnocked_ = false;
};

}  // namespace wr
