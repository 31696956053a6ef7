/*
 * Sets up a human participant and turns keys or joystick into motion in each physics step. Init
 * serves the offline player and InitNetwork a participant on each peer; both choose a round slot,
 * join the match's player list, fill in the identity and arm the map's weapon. FixedUpdate then
 * updates the walk animation, leaves remote copies to their owner, and otherwise steers, jumps and
 * rides turning platforms. Walking sets the velocity directly but keeps its vertical part, so a
 * jump or fall carries on while the stick is held.
 */
#include "match/PlayerController.h"

#include "match/FixedTouchField.h"
#include "match/GameManager.h"
#include "match/MatchServices.h"
#include "match/NameManager.h"
#include "match/ScoreShowManager.h"
#include "match/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace wr {

void PlayerController::Init() {
  GameManager* gm = GameManager::Instance;
  MatchServices& services = MatchServices::Get();
  // The human's league row is the last one: with 100 rows it is row 99.
  int ownRow = services.LeaderboardSize() - 1;
  if (rb) rb->SetSleepThreshold(0);
  ScoreShowManager* board = gm && gm->uiManager ? gm->uiManager->scoreShowManager.get() : nullptr;
  // The slot is the last score line: 5 on a board of 6 lines. Without a board it is the size of
  // the player list, read before push_back below, so it equals the index this player gets there.
  idInRound = board ? board->lineCount() - 1 : static_cast<int>(gm ? gm->playerList.size() : 0);
  InitEggGame();
  if (gm) gm->playerList.push_back(this);
  if (nameManager) nameManager->SetMainPlayer();
  playerInfo.Init(services.LeaderboardName(ownRow), services.SelectedSkin(), ownRow);
  playerInfo.isPlayer = true;
  if (nameManager) nameManager->Init(playerInfo.botName);
  if (board) board->InitPlayerLine(idInRound, playerInfo.botName, playerInfo.skinId, ownRow);
  services.SpawnPlayerPet(gameObject());
  SetGun();
  if (services.Debug().playerNotLose) BecomeUntouchable();
}

void PlayerController::InitNetwork(int actorNumber, const std::string& nickname, int skinId, int petId,
                                   bool isLocal) {
  GameManager* gm = GameManager::Instance;
  MatchServices& services = MatchServices::Get();
  if (rb) rb->SetSleepThreshold(0);
  // Actor 1 takes slot 0. The slot has to be set before InitEggGame, the score line and SetTeam,
  // which all read it.
  idInRound = actorNumber - 1;
  InitEggGame();
  if (gm) gm->playerList.push_back(this);
  if (nameManager) {
    if (isLocal)
      nameManager->SetMainPlayer();
    else
      nameManager->SetOtherPlayer();
  }
  // Each participant carries its own peer's name, so every screen names the same winner.
  playerInfo.Init(nickname, skinId, idInRound);
  // True only on the owner's own screen; the other peers hold the same participant as not being
  // their player.
  playerInfo.isPlayer = isLocal;
  if (nameManager) nameManager->Init(nickname);
  ScoreShowManager* board = gm && gm->uiManager ? gm->uiManager->scoreShowManager.get() : nullptr;
  // A slot beyond the last score line simply gets no line.
  if (board && idInRound < board->lineCount()) board->InitPlayerLine(idInRound, nickname, skinId, idInRound);
  if (petId > 0) services.SpawnPeerPet(gameObject(), petId);
  SetGun();
  // SetTeam uses the GameManager without testing it, so this check is its precondition.
  if (gm && gm->mapMechanism.isTeamGame) SetTeam();
}

// Odd slots play for team 1, facing the other way; even slots for team 0.
void PlayerController::SetTeam() {
  GameManager* gm = GameManager::Instance;
  bool odd = idInRound % 2 == 1;
  idTeam = odd ? 1 : 0;
  if (nameManager) nameManager->color = odd ? gm->team_1_Color : gm->team_0_Color;
  // Multiplying on the left turns the body half round about the world's vertical axis, whatever
  // its rotation was before.
  if (odd) transform().SetRotation(Euler(0, 180, 0) * transform().rotation());
}

// The developer's "cannot lose": nothing moves the body and nothing touches it.
void PlayerController::BecomeUntouchable() {
  if (rb) rb->SetKinematic(true);
  if (auto* capsule = GetComponent<CapsuleCollider>()) capsule->SetEnabled(false);
}

// The stick's y becomes forward and is then turned by the camera. Stick (0, 1), yaw 90, speed 4
// and vertical speed -2 give (4, -2, 0). A half-pushed stick walks at half speed, since its length
// is kept.
Vec3 PlayerController::WalkVelocity(Vec2 stick, float cameraYaw, float walkSpeed, float verticalSpeed) {
  Vec3 d = Euler(0, cameraYaw, 0) * Vec3(stick.x, 0, stick.y);
  return {d.x * walkSpeed, verticalSpeed, d.z * walkSpeed};
}

Vec2 PlayerController::ReadStick() const {
  GameManager* gm = GameManager::Instance;
  UIManager* ui = gm ? gm->uiManager.get() : nullptr;
  if (!ui || MatchServices::Get().IsPCGame())
    return {Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
  return ui->joystickAxes();
}

void PlayerController::FixedUpdate(float dt) {
  // Set before the remote check, so copies of other peers' participants show the walk as well.
  if (animator && rb) animator->SetBool("Walk", !isRagdoll && glm::length(rb->velocity()) > 0.1f);
  // Another peer's participant moves by its owner's stream alone.
  if (IsRemote()) return;
  // The autopilot takes over both the stick and the jump key, but a turning platform still carries
  // the body.
  if (!isStopMove && !isRagdoll && !isAutoPiloted) Steer();
  if (!isAutoPiloted && Input::GetKeyDown("space")) Jump();
  if (isRotate) RideTurningPlatform(dt);
}

void PlayerController::Steer() {
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->isGameStart || !rb) return;
  Vec2 stick = ReadStick();
  // A released stick leaves the body to slow by friction alone.
  if (stick.x == 0 && stick.y == 0) return;
  float yaw = 0;
  // Without a touch field the yaw stays 0 and the stick works along the world's axes.
  if (gm->uiManager && gm->uiManager->fixedTouchField) yaw = gm->uiManager->fixedTouchField->cameraAngleY;
  Vec3 v = WalkVelocity(stick, yaw, speed + static_cast<float>(speedIncrease), rb->velocity().y);
  rb->SetVelocity(v);
  moveDir = Horizontal(v);
  // A near-zero direction cannot be normalized, so the body then keeps its last facing.
  if (glm::length(moveDir) > 0.0001f) transform().SetRotation(LookRotation(glm::normalize(moveDir)));
}

void PlayerController::RideTurningPlatform(float dt) {
  GameObject* center = centerRot.get();
  if (!center) return;
  Quat turn = Euler(0, rotSpeed * dt, 0);
  Vec3 pivot = center->transform().position();
  transform().SetPositionAndRotation(pivot + turn * (transform().position() - pivot),
                                     turn * transform().rotation());
}

}  // namespace wr
