/*
 * Runs the pet shop panel: it fills the list from the catalogue, slides in and out, and turns
 * presses on the buy, equip and filter buttons into changes of the live save. Entries are added in
 * id order because Entry uses an id as a position in petList. value_petSellecting is the state the
 * buying and equipping paths share: it names the entry they act on. A purchase changes the save
 * first and refreshes the entry, the buttons and the red dot afterwards.
 */
#include "progression/PetShopManager.h"

#include "data/SkinData.h"
#include "platform/core/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/GameSounds.h"
#include "progression/HomeLinks.h"
#include "progression/LiveSave.h"
#include "progression/PetContent.h"
#include "progression/ScreenFitSlide.h"
#include "progression/SkinShopController.h"
#include "services/SharedManagers.h"

namespace wr {
namespace {
constexpr float kPetShopSlide = 0.5f;
constexpr float kPetShopOpenX = 369;
constexpr float kPetShopParkedX = 1218;
}  // namespace

void PetShopManager::Awake() {
  if (btn_Close) btn_Close->AddListener([this] { CompleteClose(); });
  if (btn_Equip) btn_Equip->AddListener([this] { OnEquip(); });
  if (petShopUnlockButton.btn_Unlock)
    petShopUnlockButton.btn_Unlock->AddListener([this] { OnClickUnlock(); });
  if (filterUnlock.btn) filterUnlock.btn->AddListener([this] { OnFiter(); });
}

// Meant to run once, since BuildEntry appends to petList and nothing here empties it.
void PetShopManager::Init() {
  stageManager = SharedManagers::Instance;
  for (std::size_t id = 0; id < petInfos.size(); ++id) BuildEntry(static_cast<int>(id));
  // The no-pet entry is the one pressed until the player presses another.
  UpdateUnlockButtonState(true);
  // This check and the filter both walk petList, so they have to follow the building of the
  // entries.
  CheckUnlockAble();
  SetFilterStatus();
}

// Makes one row of the list. The saved states are first grown until `id` is a valid index: with
// three states saved and id 4, locked states 3 and 4 are added. A template that is missing or has
// no PetContent adds no row.
void PetShopManager::BuildEntry(int id) {
  auto& states = LivePlayer().petStates;
  // A pet added to the catalogue after the save was made starts locked.
  while (states.size() <= static_cast<std::size_t>(id))
    states.push_back({static_cast<int>(states.size()), false});
  GameObject* obj = Instantiate(petContentTemplate, vec3::zero, kIdentityRotation,
                                contentHold ? &contentHold->transform() : nullptr);
  auto* entry = obj ? obj->GetComponent<PetContent>() : nullptr;
  if (!entry) return;
  entry->shop = this;
  const PetInfo& info = petInfos[static_cast<std::size_t>(id)];
  entry->Init(info.sprite_Pet_Avatar, info.value_Pet, id);
  petList.emplace_back(entry);
  entry->SetSelected(LivePlayer().petSellectedId == id);
  // Entry 0 takes the no-pet look whatever its saved state says; the others look owned only when
  // their state is unlocked.
  if (id == 0)
    entry->OnNotSellectButton();
  else if (states[static_cast<std::size_t>(id)].isUnlock)
    entry->UpdateUnlockSkinState();
}

// Gives nullptr for an id outside the list, such as -1, so callers have to test the result.
PetContent* PetShopManager::Entry(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= petList.size()) return nullptr;
  return petList[static_cast<std::size_t>(id)].get();
}

// Lights the home screen's red dot when at least one locked pet is within reach. A price equal to
// the coins counts, which agrees with OnClickUnlock refusing only when there are fewer coins than
// the price.
void PetShopManager::CheckUnlockAble() {
  int coins = LivePlayer().money;
  bool affordable = false;
  for (auto& entry : petList)
    if (entry && !entry->isUnEquipBtn && !entry->isUnlocked && entry->value_Pet <= coins) affordable = true;
  HomeLinks::Get().SetPetRedDot(affordable);
}

void PetShopManager::Start() { screenfitslide::ParkNow(transform(), kPetShopParkedX); }

// isOpen changes as the slide begins, here and in Close, so it tells where the panel is heading
// and not whether it has arrived.
void PetShopManager::Open() {
  HomeLinks::Get().ShowPet(LivePlayer().petSellectedId);
  Tweens::LocalMoveX(transform(), screenfitslide::OpenX(transform(), kPetShopOpenX), kPetShopSlide)
      .SetEase(Ease::OutBounce);
  isOpen = true;
}

void PetShopManager::Close() {
  HomeLinks::Get().HidePet();
  Tweens::LocalMoveX(transform(), screenfitslide::ParkedX(transform(), kPetShopParkedX), kPetShopSlide)
      .SetEase(Ease::InFlash);
  isOpen = false;
}

// Close alone moves just this panel; the close button also passes the closing on to the skin shop.
void PetShopManager::CompleteClose() {
  Close();
  if (skinShop) skinShop->OnClose();
}

// Shows exactly one of the two buttons, equip or buy. The price comes from the entry pressed last,
// so value_petSellecting must be set before a call with false.
void PetShopManager::UpdateUnlockButtonState(bool isUnlock) {
  if (btn_Equip) btn_Equip->gameObject().SetActive(isUnlock);
  if (petShopUnlockButton.btn_Unlock) petShopUnlockButton.btn_Unlock->gameObject().SetActive(!isUnlock);
  if (!isUnlock && petShopUnlockButton.text_UnlockCoin)
    if (PetContent* pressed = Entry(value_petSellecting))
      petShopUnlockButton.text_UnlockCoin->text = std::to_string(pressed->value_Pet);
}

// The coins are checked before anything changes, so a refusal leaves the save as it was. With 300
// coins and a price of 250, AddMoney receives -250.
void PetShopManager::OnClickUnlock() {
  PetContent* pressed = Entry(value_petSellecting);
  if (!pressed) return;
  if (LivePlayer().money < pressed->value_Pet) {
    HomeLinks::Get().CallDialog(kNotEnoughCoins);
    return;
  }
  LiveSave()->AddMoney(-pressed->value_Pet, true);
  LiveSave()->UnlockPet(pressed->id_Pet);
  UpdateUnlockButtonState(true);
  OnReward();
  StartRoutine(ShowFx());
}

void PetShopManager::OnReward() {
  GameSounds::Play(GameSounds::kRewardShown);
  if (PetContent* pressed = Entry(value_petSellecting)) pressed->UnlockPet();
  // Both the coins and the set of locked pets have just changed, so the red dot is worked out
  // again, after the payment.
  CheckUnlockAble();
}

// Shows the coins spent for one second. The price is written before the wait, so pressing another
// entry meanwhile does not alter it, and minusFx is tested again afterwards because it may be gone
// by then.
Routine PetShopManager::ShowFx() {
  PetContent* pressed = Entry(value_petSellecting);
  if (petShopUnlockButton.text_minusFxCoin && pressed)
    petShopUnlockButton.text_minusFxCoin->text = "-" + std::to_string(pressed->value_Pet);
  if (petShopUnlockButton.minusFx) petShopUnlockButton.minusFx->SetActive(true);
  co_await WaitSeconds(1);
  if (petShopUnlockButton.minusFx) petShopUnlockButton.minusFx->SetActive(false);
}

void PetShopManager::OnEquip() {
  GameSounds::Play(GameSounds::kRewardPaid);
  if (PetContent* pressed = Entry(value_petSellecting)) pressed->OnEquip();
}

void PetShopManager::ResetLabelSkinContent() {
  for (auto& entry : petList)
    if (entry && entry->isSellected) entry->SetSelected(false);
}

void PetShopManager::OnFiter() {
  if (!stageManager) return;
  playerInfo& player = LivePlayer();
  player.isFilterUnlockPet = !player.isFilterUnlockPet;
  LiveSave()->Save();
  SetFilterStatus();
  // Hiding or showing rows changes the length of the list, so the view returns to the first entry.
  if (!petList.empty() && petList.front()) ScrollShopListToTop(&petList.front()->gameObject());
}

void PetShopManager::SetFilterStatus() {
  bool on = LivePlayer().isFilterUnlockPet;
  if (filterUnlock.checker) filterUnlock.checker->SetActive(on);
  OnFilterUnlock(on);
}

// Touches only the locked entries, hiding them when the filter is on and bringing them back when
// it is off.
void PetShopManager::OnFilterUnlock(bool isFilter) {
  for (auto& entry : petList)
    if (entry && !entry->isUnlocked) entry->gameObject().SetActive(!isFilter);
}

}  // namespace wr
