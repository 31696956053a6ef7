#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace wr {

class Button;
class CrownUIInfo;
class CustomPanelManager;
class DialogManager;
class GemInfo;
class IAReview;
class LoadingManager;
class MoneyInfo;
class PlayGameButton;
class CoopPanelManager;
class CoopPopupAds;
class PopupPvpWarning;
class PvpButton;
class PlayerUIInfo;
class PopupRewardManager;
class PopupVersion;
class MoveDemoForWin;
class RankManager;
class RectTransform;
class SelectMapManager;
class SettingPanel;
class SoloModePanel;
class StageTutorial;
class TicketUiInfo;
class ViewManager;

// Screens that plug into the home screen from other parts of the game. Each builds itself
// into its named container of the home canvas ("SkinShop", "PetShop", "Quests", "MiniGameHub",
// "PvpEntry", "Coop") and sets the hooks it serves; an unset hook means that screen is not
// in the game yet and the home screen carries on without it.
struct HomeScreens {
  std::function<void()> initQuests;       // built with the counters (quests)
  std::function<void()> openMiniGameHub;  // after the second tutorial round
  std::function<void()> showPvpButton;    // for a player who finished the tutorial
  std::function<bool()> isRePlayPvp;      // a new PvP run was asked for at the end of the last
  std::function<void()> replayPvp;        // starts it and clears the request
  std::function<void()> openCoopPopup;    // the one-time co-op popup
  std::function<void()> showCoopButton;   // for a player who finished the tutorial
};

// The home screen of scene 0: fills the counters from the save, builds the sub-screens and
// runs the step switch that decides what a player sees after launch and after every round.
class StageUIManager : public Component {
 public:
  static inline StageUIManager* Instance = nullptr;

  Ref<Button> settingBtn;
  Ref<ViewManager> viewManager;
  Ref<PlayerUIInfo> playerUIInfo;
  Ref<CrownUIInfo> crownUIInfo;
  Ref<TicketUiInfo> ticketUIInfo;
  Ref<GemInfo> gemInfo;
  Ref<MoneyInfo> moneyInfo;
  Ref<SettingPanel> settingPanel;
  Ref<LoadingManager> loadingManager;
  Ref<SelectMapManager> selectMapManager;
  Ref<RankManager> rankManager;
  Ref<DialogManager> dialogManager;
  Ref<StageTutorial> stageTutorial;
  Ref<PlayGameButton> playGameButton;
  Ref<PopupPvpWarning> popupPvpWarning;
  Ref<PvpButton> pvpButton;
  Ref<RectTransform> left_Panel;
  Ref<RectTransform> topPanel;
  Ref<CustomPanelManager> customPanelManager;
  Ref<PopupRewardManager> popupRewardManager;
  Ref<IAReview> iAReview;
  Ref<PopupVersion> popupVersion;
  Ref<MoveDemoForWin> moveDemoForWin;  // the one-time desktop hint
  Ref<SoloModePanel> soloModePanel;
  Ref<CoopPanelManager> coopPanelManager;
  Ref<CoopPopupAds> coopPopupAds;
  HomeScreens screens;

  void InitUI();
  void CheckFristPlay();
  void ShowLoading(std::uint8_t activityId, float time, std::int32_t indexScene);
  void CheckVersion();
  void OnClickSettingBtn();
  void CallDialog(const std::string& mess);

  // Whether a version text (digits only) is older than the store's version.
  static bool IsOutdated(const std::string& version, std::int64_t currentVersion);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void WireCounters();
  void LoadFirstRound();
};

}  // namespace wr
