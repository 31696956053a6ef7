#pragma once
#include <array>

#include "match/PlayerInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Animator;
class Rigidbody;
class SavePosition;
class CheckCollision;
class CharacterAudio;
class HitBehavior;
class ShootingBehavior;
class NameManager;
class IGemCarrier;
class NetworkBody;
class ChatIcon;

// The character every participant wears (local player, bots). Owns the body and the
// shared actions; PlayerController and BotController add the steering.
class Player : public Component {
 public:
  // Carried-item visuals by index.
  static constexpr int kGrabCreature = 0, kGrabMineTool = 1, kGrabGemLoad = 2, kGrabEgg = 3, kGrabCrown = 4;
  static constexpr int kGrabSlots = 5;

  Ref<Animator> animator;
  Ref<Rigidbody> rb;
  bool isGround = true;
  bool isGrab = false;
  std::array<Ref<GameObject>, kGrabSlots> grabEnemyObject;
  Ref<NameManager> nameManager;
  bool isRagdoll = false;
  PlayerInfo playerInfo;
  Ref<SavePosition> savePosition;
  IGemCarrier* gemManager = nullptr;  // companion on the same object, mining map only
  bool isMainPlayer = false;          // template value: true for human participants
  int idInRound = 0;
  bool isDelayGetCrown = false;
  int speedIncrease = 0;
  Ref<CharacterAudio> characterAudio;
  Ref<HitBehavior> hitBehavior;
  Ref<CheckCollision> checkCollision;
  Ref<ShootingBehavior> shootingBehavior;
  int idTeam = 0;
  bool isRotate = false;
  Ref<GameObject> centerRot;
  float rotSpeed = 0;
  bool isRest = false;
  bool isStopMove = false;
  bool isReposeJumpPoint = false;
  Ref<GameObject> target;            // a bot's current goal
  Ref<GameObject> obstaklesNear;     // an obstacle zone a bot must avoid
  bool isAutoPiloted = false;        // --autoplay: the bot brain steers this human participant
  Ref<NetworkBody> networkBody;      // its presence online
  bool isLoadSceneComplete = false;  // online: its peer has loaded the match scene
  Ref<ChatIcon> chatIcon;            // the bubble over its head

  void Awake() override;

  void OnWarningObstakles(GameObject* obstakles);
  void InitRotate(bool rotate, GameObject* center, float speed);
  void OnGround();
  void Jump();
  void JumpForward(bool isforward);
  void GrabEnemy(int value);
  void ReMoveGrabEnemy(int value);
  void ActiveCrownGame(bool isActive);
  void AddScore(int value);
  void OverrideScore(int value);
  // On the egg map: takes the nest of this participant's slot.
  void InitEggGame();
  // Pushes away from `bombPos` horizontally, or along it when `isFixDirection`.
  void Pushback(Vec3 bombPos, float powerValue, bool isFixDirection);
  void ResetPlayer();
  // Arms the map's weapon: the gun on MAP_10, the bazooka on MAP_17; nothing elsewhere.
  void SetGun();
  // Offline nothing travels: the network presence is switched off.
  void DisableNetworkComponent();
  // Online, a copy of a participant another peer owns and steers.
  bool IsRemote() const;
  // The owner's actor number online, 0 offline.
  int ActorNumber() const;
  // A chat icon over the head unless one shows already; online the other peers see it too.
  void ShowIcon(int IdIcon);
  // Another peer's participant showing the icon its owner picked.
  void ShowIconNetwork(int IdIcon);

 protected:
  void PlaySound(int clip, float volume);
  void ShowGrabbed(int index, bool on);
};

}  // namespace wr
