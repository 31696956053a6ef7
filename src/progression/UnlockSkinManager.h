#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace wr {

class NewSkinManager;
class PieceSkinContent;
class SkinShopController;

// The unlock wheel: its pieces get locked skins, it spins four whole turns in 10 s and stops
// where it started, so the pointer ends on piece 0, whose skin is won.
class UnlockSkinManager : public Component {
 public:
  static constexpr float kSpinSeconds = 10;
  static constexpr float kSpinDegrees = -1440;
  static constexpr float kParkedY = -1111;

  std::vector<Ref<PieceSkinContent>> pieceSkinContents;  // piece 0 is the one whose skin is won
  Ref<GameObject> cicleTransform;
  Ref<SkinShopController> shop;
  Ref<NewSkinManager> newSkinManager;

  // Deals locked skins to the pieces and spins; false (and nothing new spins) when no skin is
  // left locked or the wheel is already turning.
  bool Active();
  bool isSpinning() const { return isSpinning_; }

 protected:
  void Start() override;

 private:
  void OnStopped();
  bool isSpinning_ = false;
};

}  // namespace wr
