/*
 * Takes a new player name from the input field and stores it. OnConfirmClick passes the text to
 * Validate: a warning keeps the panel open with the message, while an empty result writes the name
 * to the save, refreshes the home screen and closes the panel.
 */
#include "frontend/NamePanel.h"

#include "frontend/PlayerUIInfo.h"
#include "frontend/StageUIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiMotion.h"
#include "progression/RankManager.h"
#include "services/StageServices.h"

namespace wr {
namespace {
constexpr std::size_t kShortestName = 3;
}

std::string NamePanel::Validate(const std::string& name) {
  if (name.empty()) return "Yourname can't empty!";
  // Counts characters, not bytes: "éa" is three bytes in UTF-8 but two characters, so it is too
  // short.
  if (DecodeUtf8(name).size() < kShortestName) return "Yourname's too short!";
  return "";
}

void NamePanel::Start() {
  if (confirmBtn) confirmBtn->AddListener([this] { OnConfirmClick(); });
  if (closeBtn) closeBtn->AddListener([this] { OnClose(); });
}

void NamePanel::Open() {
  gameObject().SetActive(true);
  // Hides a warning left from an earlier attempt.
  if (warningText) warningText->gameObject().SetActive(false);
  UiMotion::Pop(transform());
}

void NamePanel::OnConfirmClick() {
  std::string name = inputField ? inputField->text() : "";
  std::string warning = Validate(name);
  if (!warning.empty()) {
    if (warningText) {
      warningText->text = warning;
      warningText->gameObject().SetActive(true);
    }
    UiMotion::PopWith(transform(), 0.1f, 0.1f);
    return;
  }
  SkinData* save = Stage::Save();
  if (save && !save->database.leaderboard.empty()) {
    // The last row is taken as the player's own, so the order of the list matters here. The
    // emptiness test above is needed because back() has no valid result on an empty list.
    save->database.leaderboard.back().namePlayer = name;
    if (StageUIManager* home = StageUIManager::Instance) {
      if (home->playerUIInfo) home->playerUIInfo->Init(name);
      if (home->rankManager) home->rankManager->SetNamePlayer(name);
    }
    save->Save();
  }
  gameObject().SetActive(false);
}

void NamePanel::OnClose() { gameObject().SetActive(false); }

}  // namespace wr
