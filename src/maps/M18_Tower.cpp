/*
 * Gives the height of the tower's top, or of its own origin without a centerPos, and sets or
 * clears isSunk as kSunk volumes come and go.
 */
#include "maps/M18_Tower.h"

#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace wr {

float M18_Tower::topHeight() const {
  return centerPos ? centerPos->transform().position().y : transform().position().y;
}

void M18_Tower::OnTriggerEnter(Collider& other) {
  if (other.CompareTag(tags::kSunk)) isSunk = true;
}

void M18_Tower::OnTriggerExit(Collider& other) {
  if (other.CompareTag(tags::kSunk)) isSunk = false;
}

}  // namespace wr
