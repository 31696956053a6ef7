#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/physics2d/Contact2DReceiver.h"

namespace wr {
class AudioObjectPlayer;
class Button;
class Collider2D;
}  // namespace wr

namespace wr::ClawMachine {

class GameController;
class MoveButton;

// The claw: steered left and right, it sinks with its arms opening until its trigger touches
// something, closes its arms, rises back to its resting height, and lets the game count what
// it holds. One step of each movement every 0.01 s.
class ClawController : public Component, public Contact2DReceiver {
 public:
  static constexpr float kSteerStep = 10;  // local units per frame
  static constexpr float kDescentStep = 4;
  static constexpr float kAscentStep = 2;
  static constexpr int kArmSteps = 45;  // of one degree
  static constexpr float kStepSeconds = 0.01f;

  Ref<Button> pullButton;
  Ref<MoveButton> clawMoveButtonL;
  Ref<MoveButton> clawMoveButtonR;
  Ref<Collider2D> clawInside;
  Ref<GameObject> clawArmL;
  Ref<GameObject> clawArmR;
  int xMinValue = -300;
  int xMaxValue = 300;
  float startPositionY = 0;
  std::string moveDirection;
  bool isPull = false;
  bool isClawMoving = false;
  GameController* game = nullptr;
  Ref<AudioObjectPlayer> releaseSound;  // the arms open
  Ref<AudioObjectPlayer> grabSound;     // the arms close

  void ControlButtons(const std::string& direction);
  void ControlButtonPointUp();
  void PullingReward();
  Routine ClawVerticalMovement(bool isGoingDown);
  Routine ClawArmsRoutine(bool isOpenning);
  void ClawControlButtonsSettings(bool isActive);
  void ActivateInSideCollider(bool isActive);
  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  bool IsPartOfClaw(const GameObject& obj) const;
};

}  // namespace wr::ClawMachine
