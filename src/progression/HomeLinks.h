#pragma once
#include <functional>
#include <string>

namespace wr {

// What the collection screens ask of the home screen around them (the character preview, the
// tutorial overlay, toasts, the reward popup, the ranking panel). The home screen fills these in
// when it is built; a link left empty does nothing, so a screen also works on its own.
struct HomeLinks {
  std::function<void(int skinId)> showSkinOnModel;  // the preview wears this skin
  std::function<void(int petId)> showPet;           // slides the preview pet in (0: none)
  std::function<void(int petId)> initPet;           // the preview pet becomes this one (0: none)
  std::function<void()> hidePet;
  std::function<void()> runTutorial;                   // the overlay's step machine, after a step change
  std::function<void()> checkFirstPlay;                // the home screen's step switch
  std::function<void()> requestReview;                 // the store's review prompt
  std::function<void(const std::string&)> callDialog;  // a toast
  std::function<void(bool)> setPetRedDot;              // the pet tab's notice dot
  std::function<void(int icon, int amount)> showRewardPopup;  // icon 0 coins, 1 gems, 2 tickets
  std::function<void()> closeRankIfOpen;

  static HomeLinks& Get();
  // Forgets every link (a new home screen, or a test).
  static void Reset();

  void ShowSkinOnModel(int skinId) const {
    if (showSkinOnModel) showSkinOnModel(skinId);
  }
  void ShowPet(int petId) const {
    if (showPet) showPet(petId);
  }
  void InitPet(int petId) const {
    if (initPet) initPet(petId);
  }
  void HidePet() const {
    if (hidePet) hidePet();
  }
  void RunTutorial() const {
    if (runTutorial) runTutorial();
  }
  void CheckFirstPlay() const {
    if (checkFirstPlay) checkFirstPlay();
  }
  void RequestReview() const {
    if (requestReview) requestReview();
  }
  void CallDialog(const std::string& text) const {
    if (callDialog) callDialog(text);
  }
  void SetPetRedDot(bool on) const {
    if (setPetRedDot) setPetRedDot(on);
  }
  void ShowRewardPopup(int icon, int amount) const {
    if (showRewardPopup) showRewardPopup(icon, amount);
  }
  void CloseRankIfOpen() const {
    if (closeRankIfOpen) closeRankIfOpen();
  }
};

}  // namespace wr
