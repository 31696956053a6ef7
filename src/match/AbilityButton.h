#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace wr {

class Player;
class BombCarrier;

// A round action button with a cool-down fill: the punch (key "E"), the shot or the bomb
// (key "F"; no map has both).
class AbilityButton : public Component {
 public:
  enum class Kind { Punch, Shoot, Bomb };

  Kind kind = Kind::Punch;
  float timeBetweenHit = 10;  // the shot's cool-down, for the fill
  Ref<Button> button;
  Ref<Image> fillCountDown;          // the cool-down veil over the icon: 0 ready
  Ref<BombCarrier> setBombOnPlayer;  // the local player's bomb carrier, found when missing
  bool isInitCompete = false;

  void Init(float coolDown = 10);
  void Update(float dt) override;
  void OnHitBtn();

 private:
  Player* LocalPlayer() const;
  void ShowCoolDown(float fill);
  BombCarrier* CarriedBomb(Player& local);
  void UpdateBomb(Player& local);
  void Press();
};

}  // namespace wr
