/*
 * Moves a thrown knife up by its speed in each physics step and reports trigger contacts to the
 * game, both only while thrown and move hold.
 */
#include "minigames/HitReward/Knife.h"

#include "minigames/HitReward/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/physics2d/Collider2D.h"

namespace wr::HitReward {

void Knife::FixedUpdate(float) {
  if (thrown && move) transform().Translate({0, speed, 0});
}

void Knife::OnTriggerEnter2D(Collider2D& other) {
  if (!thrown || !move || !game) return;
  if (other.CompareTag(kKnifeTag))
    game->OnKnifeHitKnife(*this);
  else
    game->OnKnifeStuck(*this, other);
}

}  // namespace wr::HitReward
