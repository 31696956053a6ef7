#pragma once
#include <string>
#include <vector>

#include "data/PetInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "progression/FilterUnlock.h"
#include "progression/PetShopUnlockButton.h"

namespace wr {

class PetContent;
class SkinShopController;
class SharedManagers;

// The pet shop panel, over the skin shop: pets bought with coins, the one that follows the
// character chosen (or none), and the owned-only filter.
class PetShopManager : public Component {
 public:
  static constexpr const char* kNotEnoughCoins = "Not Enough Coins!";

  std::vector<PetInfo> petInfos;  // the catalogue; entry 0 is "no pet"
  std::string petContentTemplate = "PetContent";
  Ref<GameObject> contentHold;
  bool isOpen = false;
  Ref<SharedManagers> stageManager;
  std::vector<Ref<PetContent>> petList;
  int value_petSellecting = 0;  // the entry pressed last
  Ref<Button> btn_Equip;
  Ref<Button> btn_Close;
  PetShopUnlockButton petShopUnlockButton;
  FilterUnlock filterUnlock;
  Ref<SkinShopController> skinShop;

  void Init();
  void Open();
  void Close();
  void CompleteClose();
  void OnClickUnlock();
  void OnEquip();
  void OnFiter();
  void CheckUnlockAble();
  void UpdateUnlockButtonState(bool isUnlock);
  void OnReward();
  Routine ShowFx();
  void ResetLabelSkinContent();
  void SetFilterStatus();
  void OnFilterUnlock(bool isFilter);
  PetContent* Entry(int id) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BuildEntry(int id);
};

}  // namespace wr
