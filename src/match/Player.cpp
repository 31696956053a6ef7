/*
 * Gives a participant its body and the actions shared by humans and bots: jumping, being pushed,
 * carrying things, scoring and being put back at a saved position. Awake collects the companion
 * components once, and an action skips the effect of one that is missing. The two jumps share
 * isGround, which a jump clears and OnGround sets again. Flags such as isRotate and speedIncrease
 * are stored here and turned into motion by the steering in PlayerController. Scores go to the
 * match's score display under idDatabase, not under the round slot.
 */
#include "match/Player.h"

#include "match/CharacterAudio.h"
#include "match/ChatIcon.h"
#include "match/CheckCollision.h"
#include "match/GameManager.h"
#include "match/HitBehavior.h"
#include "match/IGemCarrier.h"
#include "match/IHoldEggList.h"
#include "match/MatchNetwork.h"
#include "match/NetworkBody.h"
#include "match/SavePosition.h"
#include "match/ScoreShowManager.h"
#include "match/ShootingBehavior.h"
#include "match/UIManager.h"
#include "match/WinLandController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace wr {
namespace {
constexpr float kJumpForce = 200;
constexpr float kForwardJumpForce = 50;
// Seconds for which isDelayGetCrown stays set after the crown is taken.
constexpr float kCrownProtection = 1;
// Added to the walking speed in PlayerController::Steer: at the default speed of 4 a human with
// the crown walks at 7.
constexpr int kCrownSpeedBonus = 3;

// Null without a match, a UI or a score display; AddScore and OverrideScore then do nothing.
ScoreShowManager* Board() {
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->uiManager) return nullptr;
  return gm->uiManager->scoreShowManager.get();
}
}  // namespace

void Player::Awake() {
  rb = GetComponent<Rigidbody>();
  savePosition = GetComponent<SavePosition>();
  gemManager = GetComponent<IGemCarrier>();
  hitBehavior = GetComponent<HitBehavior>();
  checkCollision = GetComponent<CheckCollision>();
  shootingBehavior = GetComponent<ShootingBehavior>();
  if (!characterAudio) characterAudio = GetComponent<CharacterAudio>();
  if (!animator) animator = GetComponentInChildren<Animator>(true);
  networkBody = GetComponent<NetworkBody>();
  if (!chatIcon) chatIcon = GetComponentInChildren<ChatIcon>(true);
}

void Player::DisableNetworkComponent() {
  if (networkBody) networkBody->SetEnabled(false);
}

// A disabled network body counts as offline: after DisableNetworkComponent this is false and
// ActorNumber is 0, whatever isMine and owner still hold.
bool Player::IsRemote() const { return networkBody && networkBody->enabled() && !networkBody->isMine; }

int Player::ActorNumber() const { return networkBody && networkBody->enabled() ? networkBody->owner : 0; }

// The early return also skips the message, so an icon refused here is not shown on the other peers
// either.
void Player::ShowIcon(int IdIcon) {
  if (!chatIcon || chatIcon->isActive) return;
  chatIcon->ShowIconDelay(IdIcon);
  if (MatchNetwork* online = MatchNetwork::Running())
    online->SendRPCActorNumberInt("ChatIcon", MessageTarget::Others, IdIcon);
}

// Sends nothing on, unlike ShowIcon; otherwise a received icon would be passed back to the peers.
void Player::ShowIconNetwork(int IdIcon) {
  if (chatIcon) chatIcon->ShowIconDelay(IdIcon);
}

void Player::SetGun() {
  GameManager* gm = GameManager::Instance;
  if (!gm || !shootingBehavior) return;
  if (gm->mapID == MapID::MAP_10) {
    shootingBehavior->Init(10, ShootingBehavior::kGun);
  } else if (gm->mapID == MapID::MAP_17) {
    if (animator) animator->SetLayerWeight(2, 1);
    shootingBehavior->Init(2, ShootingBehavior::kBazooka);
  }
}

void Player::PlaySound(int clip, float volume) {
  if (characterAudio) characterAudio->PlaySound(clip, volume);
}

// GrabEnemy and ReMoveGrabEnemy pass their value unchecked. An index outside 0 to 4, or a slot
// with no object, changes no visual, while isGrab still changes.
void Player::ShowGrabbed(int index, bool on) {
  if (index < 0 || index >= kGrabSlots) return;
  if (GameObject* item = grabEnemyObject[index].get()) item->SetActive(on);
}

void Player::OnWarningObstakles(GameObject* obstakles) { obstaklesNear = obstakles; }

// Stores the ride that PlayerController::RideTurningPlatform applies in each fixed step; speed is
// in degrees per second.
void Player::InitRotate(bool rotate, GameObject* center, float speed) {
  isRotate = rotate;
  centerRot = center;
  rotSpeed = speed;
}

void Player::OnGround() { isGround = true; }

void Player::Jump() {
  if (!isGround) return;
  PlaySound(CharacterAudio::kJump, 0.5f);
  if (animator) animator->SetTrigger("Jump");
  if (rb) rb->AddForce(vec3::up * kJumpForce, ForceMode::Force);
  // Cleared even when there is no body to push, so the next jump has to wait for OnGround.
  isGround = false;
}

// The forward push follows the facing at take-off. With isforward false this is Jump with a
// quieter sound.
void Player::JumpForward(bool isforward) {
  if (!isGround) return;
  PlaySound(CharacterAudio::kJump, 0.3f);
  if (animator) animator->SetTrigger("Jump");
  if (rb) {
    rb->AddForce(vec3::up * kJumpForce, ForceMode::Force);
    if (isforward) rb->AddForce(transform().forward() * kForwardJumpForce, ForceMode::Force);
  }
  isGround = false;
}

void Player::GrabEnemy(int value) {
  PlaySound(CharacterAudio::kBotItem, 1);
  isGrab = true;
  ShowGrabbed(value, true);
  if (animator) animator->SetBool("Grab", true);
}

void Player::ReMoveGrabEnemy(int value) {
  PlaySound(isMainPlayer ? CharacterAudio::kHumanItem : CharacterAudio::kBotItem, 1);
  isGrab = false;
  ShowGrabbed(value, false);
  if (animator) animator->SetBool("Grab", false);
}

void Player::ActiveCrownGame(bool isActive) {
  if (isActive) {
    PlaySound(isMainPlayer ? CharacterAudio::kHumanItem : CharacterAudio::kBotItem, 1);
    isDelayGetCrown = true;
    Invoke([this] { isDelayGetCrown = false; }, kCrownProtection);
    speedIncrease = kCrownSpeedBonus;
  } else {
    speedIncrease = 0;
  }
  isGrab = isActive;
  ShowGrabbed(kGrabCrown, isActive);
  // Called last, so that whatever it reads of this participant already has the new crown state.
  if (GameManager::Instance) GameManager::Instance->FindPlayerKeepCrow();
}

void Player::AddScore(int value) {
  if (ScoreShowManager* board = Board()) board->UpdateScore(playerInfo.idDatabase, value);
}

void Player::OverrideScore(int value) {
  if (ScoreShowManager* board = Board()) board->OverideScore(playerInfo.idDatabase, value);
}

// Needs idInRound, which picks the nest, so set-up must assign the slot before calling this.
void Player::InitEggGame() {
  GameManager* gm = GameManager::Instance;
  if (gm && gm->mapMechanism.isEggGame && gm->holdEggList) gm->holdEggList->InitPlayer(*this, idInRound);
}

void Player::Pushback(Vec3 bombPos, float powerValue, bool isFixDirection) {
  PlaySound(CharacterAudio::kPushed, 1);
  if (!rb) return;
  // Here bombPos is a direction, not a place: PunchManager's default (0, 1, 0) with power 500
  // gives an upward force of 500.
  if (isFixDirection) {
    rb->AddForce(bombPos * powerValue, ForceMode::Force);
    return;
  }
  // Dividing by the length makes the push equally strong at any distance. With the source at (0,
  // 0, 0), the body at (3, 2, 4) and power 100, the offset is (3, 0, 4), its length 5 and the
  // force (60, 0, 80).
  Vec3 away = Horizontal(transform().position() - bombPos);
  float length = glm::length(away);
  // A source straight above or below gives no direction to push along.
  if (length > 0.00001f) rb->AddForce(away / length * powerValue, ForceMode::Force);
}

// Moves the participant to the saved position. On maps where items are kept, whatever is carried
// survives the move; elsewhere the carried visuals are hidden and, on the mining map, the gems are
// reset too.
void Player::ResetPlayer() {
  GameManager* gm = GameManager::Instance;
  bool keepItem = gm && gm->isKeepItemMap();
  if (!keepItem) {
    isGrab = false;
    for (int i = 0; i < kGrabSlots; ++i) ShowGrabbed(i, false);
    if (animator) animator->SetBool("Grab", false);
    if (gm && gm->mapMechanism.isMinnerGame && gemManager) gemManager->ResetGem();
  }
  if (savePosition) savePosition->MoveToSavePos();
  if (!isMainPlayer && gm && gm->mapMechanism.isActiveRestBehavior) isRest = true;
}

}  // namespace wr
