/*
 * Handles solid contacts and trigger entries alike through Deliver, which ignores bodies that are
 * not participants with something in their grasp, then takes the load, scores and reveals a
 * figure.
 */
#include "maps/CageEnemy.h"

#include "match/Participants.h"
#include "match/Player.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace wr {

void CageEnemy::OnCollisionEnter(const Collision& collision) {
  if (collision.gameObject) Deliver(*collision.gameObject);
}

void CageEnemy::OnTriggerEnter(Collider& other) { Deliver(BodyOf(other)); }

void CageEnemy::Deliver(GameObject& body) {
  if (!body.CompareTag(tags::kPlayer) && !body.CompareTag(tags::kBot)) return;
  Player* carrier = body.GetComponent<Player>();
  if (!carrier || !carrier->isGrab) return;
  carrier->ReMoveGrabEnemy(Player::kGrabCreature);
  carrier->AddScore(1);
  if (enemyCount < static_cast<int>(enemeyList.size()))
    if (GameObject* figure = enemeyList[static_cast<std::size_t>(enemyCount)].get()) figure->SetActive(true);
  // The count goes on past the list: with three figures, a fourth delivery still scores but
  // reveals nothing.
  ++enemyCount;
}

}  // namespace wr
