#pragma once
#include "platform/core/Component.h"
#include "platform/physics2d/Contact2DReceiver.h"

namespace wr {
class AudioObjectPlayer;
}

namespace wr::DropGame {

class GameController;

// The falling coin: it lands once, in the first slot trigger ("Slot01") it enters.
class CoinObject : public Component, public Contact2DReceiver {
 public:
  static constexpr const char* kSlotTag = "Slot01";

  bool collisitonDetected = false;
  GameController* game = nullptr;
  Ref<AudioObjectPlayer> bounceSound;  // on every peg and wall it meets

  // Notes the landing in slot `index` and hands the prize to the game.
  void SetRewardIndex(int index);
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(Collider2D& other) override;
};

}  // namespace wr::DropGame
