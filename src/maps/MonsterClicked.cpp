/*
 * Alternates between turning and charging, with isReadyAttack as the switch. The trigger stores a
 * point and sets the flag, Update then charges at that point, and EventAttack clears the flag and
 * refills the timer for the next charge. Turning keeps the hit collider off and charging keeps it
 * on, so contact counts only during an attack.
 */
#include "maps/MonsterClicked.h"

#include "match/CharacterAudio.h"
#include "match/GameManager.h"
#include "match/Tags.h"
#include "online/NetworkManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace wr {
namespace monster_clicked {
bool IsOnline() { return NetworkManager::Instance && NetworkManager::Instance->isNetworkGameRunning; }
}  // namespace monster_clicked

void MonsterClicked::Awake() {
  if (!animator) animator = GetComponentInChildren<Animator>(true);
  if (!characterAudio) characterAudio = GetComponent<CharacterAudio>();
}

void MonsterClicked::Update(float dt) {
  if (!GameManager::Instance || !GameManager::Instance->isGameStart) return;
  if (!isReadyAttack) return Turn(dt);
  if (animator) animator->SetBool("TurnRight", false);
  Charge(dt);
  // The timer runs only while charging. It ends a charge that never reaches its point, or a strike
  // for which EventAttack has not been called, so the giant cannot stay stuck in this state.
  if (time_ < 0)
    EventAttack();
  else
    time_ -= dt;
}

void MonsterClicked::Turn(float dt) {
  SetHitting(false);
  if (animator) animator->SetBool("TurnRight", true);
  transform().Rotate(Vec3(0, dt * kTurnDegreesPerSecond * static_cast<float>(dirRotate), 0));
}

// Straight at the point, no path-finding: a giant does not walk round things. A point taken
// from a jumper counts at the giant's own height.
void MonsterClicked::Charge(float dt) {
  SetHitting(true);
  const Vec3 here = transform().position();
  const Vec3 point(target_x, here.y, target_z);
  const Vec3 toPoint = point - here;
  const float distance = glm::length(toPoint);
  if (distance >= kStrikeRange) {
    if (animator) animator->SetBool("Run", true);
    // The step is capped at the remaining distance so that a long frame cannot overshoot: at 5
    // units away, a 0.02 s frame moves 0.4 units, or 0.08 of the way. The range test above keeps
    // distance at 1 or more, so neither division meets zero.
    transform().SetPositionAndRotation(here + toPoint * (std::min(dt * kChargeSpeed, distance) / distance),
                                       LookRotation(toPoint / distance));
    return;
  }
  // Charge comes here every frame once in range; isAttack lets the strike start once, until
  // EventAttack clears it.
  if (!isAttack) Strike();
}

void MonsterClicked::Strike() {
  isAttack = true;
  if (!animator) return;
  animator->SetBool("Run", false);
  animator->SetInteger("AttackType", RandomValue03Number(kAttackKinds));
  animator->SetTrigger("Attack");
}

// Called every frame by Turn and Charge, so it touches the collider only when its state has to
// change.
void MonsterClicked::SetHitting(bool on) {
  if (hitCollider && hitCollider->enabled() != on) hitCollider->SetEnabled(on);
}

void MonsterClicked::EventAttack() {
  if (characterAudio) characterAudio->PlaySound(kStrikeSound, 1);
  isAttack = false;
  time_ = kLongestCharge;
  isReadyAttack = false;
}

void MonsterClicked::EventFootStep() {
  if (characterAudio) characterAudio->PlaySound(kFootStepSound, 1);
}

Vec3 MonsterClicked::Arena() const {
  const GameManager* gm = GameManager::Instance;
  // With fewer than two positions in the list the giant's own place is the centre, and the arena
  // moves with it.
  if (!gm || gm->itemPosList.size() <= kArenaAnchor) return transform().position();
  return gm->itemPosList[kArenaAnchor];
}

void MonsterClicked::OnTriggerEnter(Collider& other) {
  // Nobody is noticed during a charge, so the stored point stays fixed until the giant is turning
  // again.
  if (isReadyAttack || !(other.CompareTag(tags::kBot) || other.CompareTag(tags::kPlayer))) return;
  const Vec3 at = other.transform().position();
  if (Distance(at, Arena()) > kArenaRadius) return;
  const int turn =
      monster_clicked::IsOnline() ? RandomValue03Number(kTurnDirections) : Random::IntInclusive(0, 1);
  dirRotate = turn == 0 ? 1 : -1;
  target_x = at.x;
  target_y = at.y;
  target_z = at.z;
  isReadyAttack = true;
}

int MonsterClicked::RandomValue03Number(int maxValue) {
  const int size = static_cast<int>(random03List.size());
  if (size == 0) return 0;
  if (random03NumCount >= size - 1) {
    random03NumCount = 0;
    return random03List.front();
  }
  // Bounded, so a list without any value below the limit cannot hang the giant.
  for (int step = 0; step < size; ++step) {
    // Moves on before reading: in a list 0, 2, 1, 2 with the index at 0 and a limit of 2, it skips
    // the 2 and returns the 1 at index 2. The index stays there for the next draw, whichever kind
    // of choice that serves.
    random03NumCount = (random03NumCount + 1) % size;
    const int value = random03List[static_cast<std::size_t>(random03NumCount)];
    if (value < maxValue) return value;
  }
  return 0;
}

}  // namespace wr
