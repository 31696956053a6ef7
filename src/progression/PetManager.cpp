/*
 * Keeps a pet near the character it follows. Init picks the model and places the pet beside its
 * target; from then on Update acts once every kFramesPerLook frames and chooses between resting,
 * standing and running to the goal. CheckRest makes the first of these choices from the target's
 * speed, and draws a new offset while the target moves. Jumps run apart from this: a jump point
 * starts one, and isGround blocks the next until OnGround reports the landing.
 */
#include "progression/PetManager.h"

#include "match/Tags.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace wr {
namespace {
constexpr float kMovingSpeed = 0.1f;
constexpr float kCloseEnough = 0.5f;
constexpr float kTooFar = 20;
}  // namespace

void PetManager::Init(GameObject* character, int order) {
  petOrder = order;
  // A pet with nobody to follow or no model for its order destroys its own object.
  if (!character || order < 0 || static_cast<std::size_t>(order) >= petContents.size() ||
      !petContents[order]) {
    Remove();
    return;
  }
  petContents[order]->gameObject().SetActive(true);
  target_Follow = character;
  // Goal adds the offset, so it has to be drawn before the pet is placed.
  DrawOffset();
  transform().SetPosition(Goal());
  isActive = true;
}

void PetManager::Remove() {
  isActive = false;
  GameObject::Destroy(&gameObject());
}

// The offset is in world axes, so it does not turn with the target.
void PetManager::DrawOffset() { offset = {Random::Real(-0.2f, 0.5f), 0, Random::Real(0.2f, 0.5f)}; }

Vec3 PetManager::Goal() const { return target_Follow->transform().position() + offset; }

Animator* PetManager::Model() const {
  return static_cast<std::size_t>(petOrder) < petContents.size() ? petContents[petOrder].get() : nullptr;
}

void PetManager::Update(float) {
  if (!isActive) return;
  // A target that is destroyed or hidden takes its pet with it.
  if (!target_Follow || !target_Follow->activeInHierarchy()) {
    Remove();
    return;
  }
  if (++preventUpdate < kFramesPerLook) return;
  preventUpdate = 0;
  CheckRest();
  Animator* model = Model();
  if (isRest) {
    if (pathAgent) pathAgent->Stop();
    if (model) model->SetBool("Rest", true);
    return;
  }
  if (model) model->SetBool("Rest", false);
  Vec3 goal = Goal();
  if (glm::distance(transform().position(), goal) <= kCloseEnough) {
    if (model) model->SetBool("Run", false);
    if (pathAgent) pathAgent->Stop();
    return;
  }
  // Past kTooFar the pet is put straight at its goal, and its velocity is cleared so that it does
  // not carry on from the old chase.
  if (glm::distance(transform().position(), target_Follow->transform().position()) > kTooFar) {
    transform().SetPosition(goal);
    if (rb) rb->SetVelocity(vec3::zero);
  }
  if (model) model->SetBool("Run", true);
  if (pathAgent) {
    pathAgent->Resume();
    pathAgent->SetDestination(goal);
  }
}

void PetManager::CheckRest() {
  Rigidbody* body = target_Follow ? target_Follow->GetComponent<Rigidbody>() : nullptr;
  // A target without a Rigidbody counts as standing still, so its pet comes to rest in time.
  float speed = body ? glm::length(body->velocity()) : 0.f;
  if (speed < kMovingSpeed) {
    // Counted down by one frame per look, so a pet rests only after a long stillness.
    if (timeToRest < 0)
      isRest = true;
    else
      timeToRest -= Time::deltaTime();
    return;
  }
  DrawOffset();
  // Movement restarts the countdown at 3, 4 or 5. With 0.02 s frames a 3 lasts about 150 looks,
  // not 150 frames.
  timeToRest = static_cast<float>(Random::IntInclusive(3, 5));
  isRest = false;
}

void PetManager::JumpForward(bool isforward) {
  // Blocks a second jump in mid-air; the flag returns only when the landing reaches OnGround.
  if (!isGround) return;
  if (Animator* model = Model()) model->SetTrigger("Jump");
  if (rb) {
    rb->AddForce(vec3::up * kJumpUp);
    if (isforward) rb->AddForce(transform().forward() * kJumpForward);
  }
  isGround = false;
}

void PetManager::OnGround() { isGround = true; }

void PetManager::OnTriggerEnter(Collider& other) {
  if (other.CompareTag(tags::kJumpPoint)) JumpForward(true);
}

}  // namespace wr
