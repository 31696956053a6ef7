/*
 * Drives the claw through one pull as a chain of routines. `PullingReward` starts the descent and
 * the arm opening together; the first outside touch clears `isPull`, which ends the descent and
 * starts the closing; the closed arms start the rise, and the top reports to the game. Steering is
 * separate: the buttons set a direction and a flag, and `Update` moves the claw while the flag is
 * on.
 */
#include "minigames/ClawMachine/ClawController.h"

#include <algorithm>

#include "minigames/ClawMachine/GameController.h"
#include "minigames/ClawMachine/MoveButton.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/ui/Button.h"
#include "services/AudioObjectPlayer.h"

namespace wr::ClawMachine {

void ClawController::Start() {
  // The rise ends at this height, so the claw must be at rest when `Start` runs.
  startPositionY = transform().localPosition().y;
  if (clawMoveButtonL) {
    clawMoveButtonL->onPress = [this] { ControlButtons("Left"); };
    clawMoveButtonL->onRelease = [this] { ControlButtonPointUp(); };
  }
  if (clawMoveButtonR) {
    clawMoveButtonR->onPress = [this] { ControlButtons("Right"); };
    clawMoveButtonR->onRelease = [this] { ControlButtonPointUp(); };
  }
}

void ClawController::ControlButtons(const std::string& direction) {
  if (direction != "Left" && direction != "Right") return;
  moveDirection = direction;
  isClawMoving = true;
}

void ClawController::ControlButtonPointUp() { isClawMoving = false; }

void ClawController::Update(float) {
  if (!isClawMoving) return;
  Vec3 p = transform().localPosition();
  // Clamped to the limit: from -295 a left step of 10 stops at -300, not -305.
  if (moveDirection == "Left" && p.x > static_cast<float>(xMinValue))
    p.x = std::max(p.x - kSteerStep, static_cast<float>(xMinValue));
  else if (moveDirection == "Right" && p.x < static_cast<float>(xMaxValue))
    p.x = std::min(p.x + kSteerStep, static_cast<float>(xMaxValue));
  transform().SetLocalPosition(p);
}

void ClawController::PullingReward() {
  // Set before the routines start, because the descent loop runs only while it is true.
  isPull = true;
  if (releaseSound) releaseSound->PlaySound();
  StartRoutine(ClawVerticalMovement(true));
  StartRoutine(ClawArmsRoutine(true));
}

Routine ClawController::ClawVerticalMovement(bool isGoingDown) {
  if (isGoingDown) {
    // Locks pulling and steering until `GameController::ResetGame` unlocks them after the claim.
    ClawControlButtonsSettings(false);
    while (isPull) {
      Vec3 p = transform().localPosition();
      transform().SetLocalPosition({p.x, p.y - kDescentStep, p.z});
      co_await WaitSeconds(kStepSeconds);
    }
    co_return;
  }
  while (transform().localPosition().y < startPositionY) {
    Vec3 p = transform().localPosition();
    // The cap lands the claw exactly on the resting height, which ends the loop without overshoot.
    transform().SetLocalPosition({p.x, std::min(p.y + kAscentStep, startPositionY), p.z});
    co_await WaitSeconds(kStepSeconds);
  }
  // The game must be accepting tokens before the inside collider goes on, or contacts it raises
  // would be ignored.
  if (game) game->RewardsCollected(true);
  ActivateInSideCollider(true);
  if (game) game->OnClawBackUp();
}

Routine ClawController::ClawArmsRoutine(bool isOpenning) {
  // The arms turn in opposite directions, 45 degrees each. Opening and closing both run all their
  // steps, so the angles cancel out even when a touch starts the closing early.
  const float turn = isOpenning ? 1.f : -1.f;
  for (int step = 0; step < kArmSteps; ++step) {
    if (clawArmL) clawArmL->transform().Rotate({0, 0, -turn});
    if (clawArmR) clawArmR->transform().Rotate({0, 0, turn});
    co_await WaitSeconds(kStepSeconds);
  }
  // Only the closing leads on to the rise, so the claw stays down until its arms have shut.
  if (!isOpenning) StartRoutine(ClawVerticalMovement(false));
}

void ClawController::ClawControlButtonsSettings(bool isActive) {
  for (Button* b : {pullButton.get(), static_cast<Button*>(clawMoveButtonL.get()),
                    static_cast<Button*>(clawMoveButtonR.get())})
    if (b) b->interactable = isActive;
}

void ClawController::ActivateInSideCollider(bool isActive) {
  if (clawInside) clawInside->SetEnabled(isActive);
}

bool ClawController::IsPartOfClaw(const GameObject& obj) const {
  for (const Transform* t = &obj.transform(); t; t = t->parent())
    if (t == &transform()) return true;
  return false;
}

void ClawController::OnTriggerEnter2D(Collider2D& other) {
  // Its own arms and the inside of the claw are no reason to stop.
  if (!isPull || IsPartOfClaw(other.gameObject())) return;
  isPull = false;
  if (grabSound) grabSound->PlaySound();
  StartRoutine(ClawArmsRoutine(false));
}

}  // namespace wr::ClawMachine
