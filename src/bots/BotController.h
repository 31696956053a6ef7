#pragma once
#include "match/Player.h"
#include "platform/core/Object.h"

namespace wr {

class NavAgent;
class CheckStage;
class IBotMovement;

// The Player of a bot: steers through a navigation agent and, each frame, picks between
// resting, random jumps, dodging an obstacle zone, following the human player,
// hunting someone to punch, and the map's own strategy (in that order of priority).
//
// The same brain can steer a human participant (--autoplay): it is then added beside that
// participant's own Player and acts on it (`body()`), never on its own Player fields.
class BotController : public Player {
 public:
  BotController() = default;
  explicit BotController(Player& pilotedBody) : piloted_(&pilotedBody) {}

  Ref<NavAgent> ai;
  float timeRestDelay = 5;
  float timeToRest = 2;
  Ref<CheckStage> checkStage;
  bool isTargetPlayer = false;
  IBotMovement* ibotMovement = nullptr;  // a component on the same object
  float timeBetweenRandomJump = 0;
  float timeBetweenFollowPlayer = 0;
  float timeToFollow = 0;
  bool isFollowPlayer = false;
  float timeBetweenHit = 0;
  bool isHitting = false;
  bool isHitted = false;
  Ref<GameObject> targetToHit;
  bool isQuestStatus = false;
  int currentLine = 0;
  Ref<GameObject> fakeFlatformTraform;
  bool isInitComplete = false;
  int ratePouch = 1;
  int rateFollowPlayer = 5;
  bool isSmartBot = false;
  bool isSillyBot = false;
  bool isSpecialBot = false;

  // The character this brain steers: itself for a bot, the human participant when piloting.
  Player& body() { return piloted_ ? *piloted_ : *this; }
  bool isPilot() const { return piloted_ != nullptr; }

  void Init(int idInMatch);
  // Autoplay: takes over a human participant that the match has already set up.
  void InitPilot();
  void InitMovement();
  void JumpForwardStopAI();
  GameObject* FindPlayerNearest();
  void CompleteHit();

  // The strategies' common moves.
  void GoTo(Vec3 point);
  void StopMoving();
  void FleeFrom(Vec3 point);  // runs to the point mirrored through the world origin
  Vec3 position();

  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  void FindAgent();
  void FillScoreLine(int idInMatch);
  void RestRule(float dt);
  void JumpRule(float dt);
  void FollowRule(float dt);
  void PunchDecisionRule(float dt);
  void Hunt();
  void Dodge();
  bool Follow(float dt);  // true when following took the frame
  void UpdateWalkAnimation();

  Player* piloted_ = nullptr;
};

}  // namespace wr
