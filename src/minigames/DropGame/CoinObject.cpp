/*
 * Passes the coin's physics contacts on to its game, which decides what a landing is worth.
 */
#include "minigames/DropGame/CoinObject.h"

#include "minigames/DropGame/GameController.h"
#include "minigames/MinigameCoinSlotObject.h"
#include "platform/core/GameObject.h"
#include "platform/physics2d/Collider2D.h"
#include "services/AudioObjectPlayer.h"

namespace wr::DropGame {

// Raising the flag makes the coin ignore later slot triggers, and the stored index tells the game
// which prize to show.
void CoinObject::SetRewardIndex(int index) {
  collisitonDetected = true;
  if (game) game->CollectedRewardIndex(index);
}

void CoinObject::OnTriggerEnter2D(Collider2D& other) {
  if (collisitonDetected || !game || !other.CompareTag(kSlotTag)) return;
  if (auto* slot = other.GetComponent<MinigameCoinSlotObject>()) game->OnCoinLanded(*this, *slot);
}

void CoinObject::OnCollisionEnter2D(Collider2D&) {
  if (bounceSound) bounceSound->PlaySound();
}

}  // namespace wr::DropGame
