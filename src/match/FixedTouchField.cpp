/*
 * Turns drags into two orbit angles and places the camera from them. Update takes the pointer's
 * movement since the last frame and adds it to yaw and pitch; LateUpdate builds the pose from
 * those angles and the player's position. Init must run first, because LateUpdate does nothing
 * until isInit is set.
 */
#include "match/FixedTouchField.h"

#include <algorithm>
#include <exception>

#include "match/GameManager.h"
#include "match/Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace wr {
namespace {
bool MatchEnded() { return GameManager::Instance && GameManager::Instance->isEndGame; }
constexpr float kCameraPivotHeight = 1.2f;  // the player's chest: the line the camera keeps clear
}  // namespace

void FixedTouchField::Init() {
  try {
    if (!cameraTransform) cameraTransform = GameObject::Find("/Main Camera");
    if (!cameraTransform) throw std::runtime_error("no main camera");
    GameManager* gm = GameManager::Instance;
    if (!gm || !gm->player) throw std::runtime_error("no local player");
    playerTransform = &gm->player->gameObject();
  } catch (const std::exception& e) {
    Log::Error(std::string("An error occurred during initialization: ") + e.what());
    // A missing camera throws before the player is looked up, so the player is searched for here
    // by its main-player flag.
    if (GameManager* gm = GameManager::Instance; gm && !playerTransform)
      for (const Ref<Player>& p : gm->playerList)
        if (p && p->isMainPlayer) playerTransform = &p->gameObject();
  }
  // Set even after a failed lookup; LateUpdate checks both references itself.
  isInit = true;
}

void FixedTouchField::OnPointerDown(int pointerId, Vec2 position) {
  Pressed = true;
  PointerId = pointerId;
  PointerOld = position;
}

void FixedTouchField::OnPointerUp() { Pressed = false; }

Vec2 FixedTouchField::PointerPosition() const {
  // When no touch carries PointerId, as with the mouse's id of -1, the mouse position stands in.
  for (const Touch& t : Input::touches())
    if (t.fingerId == PointerId) return t.position;
  return Input::mousePosition();
}

void FixedTouchField::ReadMouse() {
  if (Input::GetMouseButtonDown(1)) OnPointerDown(-1, Input::mousePosition());
  // The id check keeps a right-button release from ending a drag that a finger has taken over.
  if (Input::GetMouseButtonUp(1) && PointerId == -1) OnPointerUp();
}

void FixedTouchField::Update(float) {
  if (MatchEnded() || isStopRotate) return;
  ReadMouse();
  if (Pressed) {
    Vec2 p = PointerPosition();
    TouchDist = p - PointerOld;
    // Moving the reference point on makes TouchDist a per-frame step, so no stretch of a drag
    // counts twice.
    PointerOld = p;
    // At 0.2 degrees per unit, a step of 50 from a pitch of 15 asks for 5 or 25; the latter is
    // held at 20.
    cameraAngleX = std::clamp(cameraAngleX - TouchDist.y * moveScreenSpeed, -20.f, 20.f);
  } else {
    // Without this reset the yaw would go on turning by the last step after release.
    TouchDist = {0, 0};
  }
  cameraAngleY += TouchDist.x * moveScreenSpeed;
}

Vec3 FixedTouchField::DesiredCameraPosition(Vec3 target) const {
  // Pitch applies first and yaw second, so yaw turns about the world's vertical axis whatever the
  // pitch.
  Quat orbit = Euler(0, cameraAngleY, 0) * Euler(cameraAngleX, 0, 0);
  return target + orbit * offer;
}

void FixedTouchField::LateUpdate(float dt) {
  if (!isInit || MatchEnded() || isStopRotate || !cameraTransform || !playerTransform) return;
  Transform& cam = cameraTransform->transform();
  if (Player* bean = playerTransform->GetComponent<Player>()) {
    // Kicks only on the change to ragdoll, not on each frame spent lying down.
    if (bean->isRagdoll && !playerWasKnocked_) hitShake_.Kick();
    playerWasKnocked_ = bean->isRagdoll;
  }
  Vec3 target = fallHold_.Follow(playerTransform->transform().position());
  Vec3 wanted =
      cameraguide::ClearOfScenery(target + Vec3(0, kCameraPivotHeight, 0), DesiredCameraPosition(target));
  // At 400 fps dt is 0.0025, so t is 0.5 and the camera covers half the remaining way.
  float t = std::clamp(dt * 200.f, 0.f, 1.f);
  Vec3 pos = glm::mix(cam.position(), wanted, t);
  // offer_2 is negative in y, so subtracting it aims 1.5 above the target.
  Vec3 look = target - pos - offer_2;
  // A look vector of almost no length cannot be normalized, so the old rotation stays.
  Quat want = glm::length(look) > 1e-5f ? LookRotation(glm::normalize(look)) : cam.rotation();
  cam.SetPositionAndRotation(pos + hitShake_.Offset(dt), glm::slerp(cam.rotation(), want, t));
}

}  // namespace wr
