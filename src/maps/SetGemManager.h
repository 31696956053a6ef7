#pragma once
#include "match/IGemCarrier.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class Player;

// The gem carrier every participant wears: swings at the mine to dig gems one by one, and
// with five on its back is full and must carry them home. Idle except on the mining map.
class SetGemManager : public Component, public IGemCarrier {
 public:
  static constexpr int kFullLoad = 5;
  static constexpr float kReach = 2.5f;  // how near the mine a swing digs
  // A swing cut short (a jump, a punch, a fall) never reaches its hit moment; after this long
  // it is given up, so the pickaxe is free again.
  static constexpr float kSwingTimeout = 1.5f;

  int gemCount = 0;
  bool isFull = false;
  bool isActive = false;  // a swing is under way
  float swingTime = 0;    // how long the current swing has been under way
  Ref<Player> player;

  void Awake() override;
  void Update(float dt) override;

  void EventMine() override;
  void ResetGem() override;
  bool CanSwing() const override { return !isActive && !isFull; }
  void StartSwing() override;

 private:
  bool IsLocalPlayer() const;
  void ShowOnBar() const;
  void ShowLoad();
};

}  // namespace wr
