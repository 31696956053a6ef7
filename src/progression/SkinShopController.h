#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "progression/FilterUnlock.h"
#include "progression/UnlockButton.h"

namespace wr {

class Canvas;
class SkinShopContent;
class SharedManagers;
class UnlockSkinManager;

// The skin shop panel of the home screen: one entry per skin, the owned-only filter and the
// random unlock (one gem, or a rewarded ad without gems) that spins the unlock wheel.
class SkinShopController : public Component {
 public:
  static constexpr int kAdKind = 1;
  static constexpr const char* kUnlockText = "UNLOCK";
  static constexpr const char* kAllOwnedText = "ALL OWNED!";

  std::string skinContentTemplate = "SkinShopContent";
  Ref<GameObject> contentHold;
  std::vector<Ref<SkinShopContent>> skinList;
  Ref<SharedManagers> stageManager;
  Ref<Button> backbtn;
  bool isOpen = false;
  UnlockButton unlockButton;
  Ref<GameObject> unlockMinusFx;
  FilterUnlock filterUnlock;
  Ref<Canvas> canvasBtn;
  Ref<GameObject> tutorialHand;
  // The home screen's pieces that move with the shop: the camera turns, the left column slides
  // away from where it rests and the customization tabs slide in beside the shop.
  Ref<GameObject> homeCamera;
  Ref<GameObject> leftPanel;
  Ref<GameObject> customPanel;
  Ref<UnlockSkinManager> unlockSkinManager;

  void Init();
  void Open();
  void OnClose();
  void GetStateUnlock();
  void SetFilterStatus();
  void OnFiter();
  void OnFilterUnlock(bool isFilter);
  void ResetButtonSkinContent();
  void ResetLabelSkinContent();
  void OnClickUnlockRandom();
  Routine DeLayAction();
  void OnReward();
  void OnShowHand();
  void OnDisableHand();
  // Whether some skin is still locked (the unlock draws only among those).
  bool HasLockedSkin() const;
  SkinShopContent* Entry(int skinId) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BuildEntry(int index);
  void MoveHome(bool open);
  void SlidePanel(const Ref<GameObject>& panel, float x);
  float restLeft_ = 0, restCustom_ = 0;
};

}  // namespace wr
