/*
 * Decides each frame what a bot, or a pilot steering another body, does next. Init or InitPilot
 * must run first, because Update does nothing until isInitComplete is set. Update advances the
 * rest and jump timers, then takes the first choice that applies: stand still, dodge, follow the
 * human, hunt, or let the map's own movement decide. The rules act on body() and walk through its
 * navigation agent, while the timers and flags they share stay in this controller.
 */
#include "bots/BotController.h"

#include "bots/IBotMovement.h"
#include "bots/JumpPosConnectController.h"
#include "match/CharacterAudio.h"
#include "match/GameManager.h"
#include "match/HitBehavior.h"
#include "match/MatchServices.h"
#include "match/NameManager.h"
#include "match/ScoreShowManager.h"
#include "match/TargetManager.h"
#include "match/UIManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Rigidbody.h"

namespace wr {
namespace {

// Callers must already know that GameManager::Instance exists, as Update checks before using this.
const MapMechanism& Mechanism() { return GameManager::Instance->mapMechanism; }

// Both ends can be drawn, in whole seconds: Seconds(5, 9) gives 5, 6, 7, 8 or 9.
float Seconds(int lo, int hi) { return static_cast<float>(Random::IntInclusive(lo, hi)); }

// A draw from 0 to 9 below `rate`: a chance of rate in ten.
bool Draw10Below(int rate) { return Random::IntInclusive(0, 9) < rate; }

}  // namespace

void BotController::Awake() {
  // A pilot only lends its brain; the body it steers has woken on its own.
  if (!isPilot()) Player::Awake();
}

void BotController::Start() {
  timeBetweenRandomJump = Seconds(5, 9);
  timeBetweenFollowPlayer = Seconds(10, 19);
  timeBetweenHit = Seconds(3, 9);
  timeToRest = Seconds(1, 2);
}

void BotController::FindAgent() {
  // The body may have no agent. ai is then null, and GoTo and StopMoving do nothing.
  ai = body().GetComponent<NavAgent>();
  if (ai) ai->nextWaypointDistance = Random::Real(1.f, 2.9f);
  checkStage = body().GetComponent<CheckStage>();
  if (!checkStage) checkStage = body().gameObject().AddComponent<CheckStage>();
  // Jump zones report to the body's own components, so the connector sits on the body itself.
  if (!body().GetComponent<JumpPosConnectController>())
    body().gameObject().AddComponent<JumpPosConnectController>();
}

void BotController::Init(int idInMatch) {
  idInRound = idInMatch;
  InitEggGame();
  // The agent is looked up before InitMovement, so the map's movement starts with a controller
  // whose ai is already set.
  FindAgent();
  if (nameManager) {
    nameManager->Init(playerInfo.botName);
    nameManager->gameObject().SetActive(MatchServices::Get().IsDisplayNameOn());
  }
  FillScoreLine(idInMatch);
  InitMovement();
  SetGun();
  MatchServices::Get().SpawnBotPet(gameObject());
  isInitComplete = true;
}

void BotController::FillScoreLine(int idInMatch) {
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->uiManager || !gm->uiManager->scoreShowManager) return;
  gm->uiManager->scoreShowManager->InitLine(idInMatch, playerInfo.botName, playerInfo.skinId,
                                            playerInfo.idDatabase);
}

// Leaves out the name tag, score line, gun and pet that Init sets up. The smart flag also switches
// off random jumps, following and hunting in Update.
void BotController::InitPilot() {
  // The pilot plays the map without idling, like the keenest bots.
  isSmartBot = true;
  FindAgent();
  InitMovement();
  isInitComplete = true;
}

void BotController::InitMovement() {
  if (!GameManager::Instance) return;
  ibotMovement = IBotMovement::AttachFor(GameManager::Instance->mapID, gameObject());
  if (!ibotMovement) return;
  // The back pointer is set before Init so that the movement can already use its controller there.
  ibotMovement->controller = this;
  ibotMovement->Init();
}

void BotController::JumpForwardStopAI() {
  Player& b = body();
  if (!b.isGround) return;
  if (b.characterAudio) b.characterAudio->PlaySound(CharacterAudio::kJump, 0.3f);
  if (b.animator) b.animator->SetTrigger("Jump");
  if (b.rb) b.rb->AddForce(vec3::up * 200.f + b.transform().forward() * 100.f);
  // Cleared at once, so a second call before the next landing returns early instead of adding the
  // force again.
  b.isGround = false;
}

GameObject* BotController::FindPlayerNearest() {
  isTargetPlayer = true;
  GameManager* gm = GameManager::Instance;
  if (!gm) return nullptr;
  Player& self = body();
  const Vec3 here = self.transform().position();
  GameObject* nearest = nullptr;
  float best = 0;
  for (const Ref<Player>& entry : gm->playerList) {
    Player* p = entry.get();
    if (!p || !p->gameObject().activeInHierarchy() || p->playerInfo.isEliminated) continue;
    // Excludes the searcher by database id rather than by pointer, so any entry sharing that id is
    // passed over too.
    if (p->playerInfo.idDatabase == self.playerInfo.idDatabase) continue;
    if (gm->mapMechanism.isTeamGame && p->idTeam == self.idTeam) continue;
    float d = Distance(here, p->transform().position());
    // best means nothing until a first candidate is held, hence the test on nearest. On equal
    // distances the earlier player in the list stays.
    if (!nearest || d < best) {
      nearest = &p->gameObject();
      best = d;
    }
  }
  return nearest;
}

// Ends a hunt whether the quarry got away or was kicked. Forgetting the remembered attacker as
// well makes the next hunt choose its target afresh.
void BotController::CompleteHit() {
  isHitting = false;
  if (body().hitBehavior) body().hitBehavior->rememberTarget.Reset();
  targetToHit.Reset();
  isHitted = false;
}

Vec3 BotController::position() { return body().transform().position(); }

void BotController::GoTo(Vec3 point) {
  if (!ai) return;
  ai->Resume();
  ai->SetDestination(point);
}

void BotController::StopMoving() {
  if (ai) ai->Stop();
}

void BotController::FleeFrom(Vec3 point) { GoTo(-point); }

// --- the decision loop -------------------------------------------------------------------

void BotController::Update(float dt) {
  if (!isInitComplete || !GameManager::Instance) return;
  Player& b = body();
  const MapMechanism& m = Mechanism();
  // The rest and jump timers come before the standstill check, so they also run while the bot is
  // stopped. A rest that begins here halts the bot in this same frame.
  if (m.isActiveRestBehavior) RestRule(dt);
  if (m.isActiveJumpBehavior && !isSmartBot) JumpRule(dt);
  UpdateWalkAnimation();

  if (b.isStopMove || !GameManager::Instance->isGameStart || b.isRest || b.isRagdoll) {
    StopMoving();
    return;
  }
  if (b.obstaklesNear) {
    Dodge();
    return;
  }
  if (m.isActiveFollowPlayerBehavior && !isSmartBot && Follow(dt)) return;
  if (m.isActiveHitBehavior && !isSmartBot) {
    if (isHitting) {
      Hunt();
      return;
    }
    // A yes only raises isHitting; the map's movement still runs this frame and the hunt begins on
    // the next.
    PunchDecisionRule(dt);
  }
  if (ibotMovement) ibotMovement->Movement();
}

void BotController::UpdateWalkAnimation() {
  Player& b = body();
  if (!b.animator) {
    Log::Info("animator null");
    return;
  }
  if (!ai) {
    Log::Info("ai null");
    return;
  }
  b.animator->SetBool("Walk", !b.isRagdoll && glm::length(ai->velocity()) > 0.1f);
}

void BotController::RestRule(float dt) {
  Player& b = body();
  if (isSmartBot) {
    b.isRest = false;
    return;
  }
  // The delay stays below zero during a rest, and the isRest test then prevents a new draw. Once
  // the delay has run out, two draws in ten start a rest; the others wait another 5 to 19 seconds.
  if (timeRestDelay >= 0) {
    timeRestDelay -= dt;
  } else if (!b.isRest) {
    if (Draw10Below(2)) {
      timeToRest = Seconds(1, 2);
      b.isRest = true;
    } else {
      timeRestDelay = Seconds(5, 19);
    }
  }
  if (b.isRest) {
    if (timeToRest < 0) {
      timeRestDelay = Seconds(5, 19);
      b.isRest = false;
    } else {
      timeToRest -= dt;
    }
  }
}

void BotController::JumpRule(float dt) {
  if (timeBetweenRandomJump >= 0) {
    // Only a failed draw sets a new wait. After a successful one the timer is still below zero, so
    // the next frame draws again.
    timeBetweenRandomJump -= dt;
  } else if (Draw10Below(2)) {
    body().JumpForward(false);
  } else {
    timeBetweenRandomJump = Seconds(5, 9);
  }
}

void BotController::Dodge() {
  Player& b = body();
  const Vec3 zone = b.obstaklesNear->transform().position();
  const Vec3 here = position();
  Vec3 away = here - zone;
  float len = glm::length(away);
  Vec3 d = len < 0.00001f ? vec3::zero : away / len;
  // Steps sideways, at a right angle to the line from the zone. With the zone at the origin and
  // the bot at (3, 0, 0), d is (1, 0, 0) and the goal is (3, 0, 5). Exactly on the zone's centre d
  // is zero and the goal is the bot's own position.
  GoTo(here + Vec3(-5.f * d.z, 0, 5.f * d.x));
  // The zone is remembered until the bot is over 20 units away, and until then dodging outranks
  // following, hunting and the map's movement.
  if (len > 20.f) b.obstaklesNear.Reset();
}

void BotController::FollowRule(float dt) {
  // Runs as wait, draw, follow: the wait stays below zero while following, so timeToFollow gets
  // its turn. A rateFollowPlayer of 3 means three draws in ten start a follow of 5 to 9 seconds.
  if (timeBetweenFollowPlayer >= 0) {
    timeBetweenFollowPlayer -= dt;
  } else if (isFollowPlayer) {
    timeToFollow -= dt;
    if (timeToFollow < 0) {
      isFollowPlayer = false;
      timeBetweenFollowPlayer = Seconds(20, 29);
    }
  } else if (Draw10Below(rateFollowPlayer)) {
    isFollowPlayer = true;
    timeToFollow = Seconds(5, 9);
  } else {
    timeBetweenFollowPlayer = Seconds(20, 29);
  }
}

// True means following has used up this frame and Update goes no further. That includes standing
// within 1.5 units of the human and the frame that gives up beyond 30.
bool BotController::Follow(float dt) {
  Player* human = GameManager::Instance->player.get();
  // A pilot is the human player; it has nobody to tag along with.
  if (!human || &body() == human) return false;
  FollowRule(dt);
  if (!isFollowPlayer) return false;
  float d = Distance(position(), human->transform().position());
  if (d > 30.f) {
    isFollowPlayer = false;
  } else if (d > 1.5f) {
    GoTo(human->transform().position());
  }
  return true;
}

void BotController::PunchDecisionRule(float dt) {
  if (timeBetweenHit >= 0) {
    timeBetweenHit -= dt;
    return;
  }
  if (Draw10Below(ratePouch)) isHitting = true;
  // The wait is redrawn whichever way the draw went. It does not run down during a hunt, since
  // Update calls this only while isHitting is false.
  timeBetweenHit = Seconds(3, 9);
}

void BotController::Hunt() {
  Player& b = body();
  if (!targetToHit) {
    // Whoever the hit behavior remembers as the attacker comes before the nearest player.
    Player* attacker = b.hitBehavior ? b.hitBehavior->rememberTarget.get() : nullptr;
    targetToHit = attacker ? &attacker->gameObject() : FindPlayerNearest();
    // With nobody to chase right now (all hidden or down) the hunt looks again next frame.
    return;
  }
  const Vec3 quarry = targetToHit->transform().position();
  float d = Distance(position(), quarry);
  if (d > 10.f) {
    CompleteHit();
  } else if (d < 1.f) {
    if (isHitted) return;
    // Blocks further kicks while the quarry stays within reach, until CompleteHit clears the flag
    // a second later.
    isHitted = true;
    StopMoving();
    if (b.hitBehavior) b.hitBehavior->HitKick();
    Invoke([this] { CompleteHit(); }, 1.f);
  } else {
    GoTo(quarry);
  }
}

}  // namespace wr
