/*
 * Runs the map-selection screen: Init puts the saved lock state on the cards, CheckTutorial
 * decides what opening the list does, and OnJoinMap checks the centred card against the save and
 * starts loading. Map positions count from zero and scene numbers are one higher, so position 1
 * loads scene 2. The centred card is looked up again on each use, because hiding a card changes
 * which card an index means. Online play goes through the callbacks in the online member, each
 * tested before it is called.
 */
#include "frontend/SelectMapManager.h"

#include <string>

#include "frontend/LoadingManager.h"
#include "frontend/MapContent.h"
#include "frontend/OnlineSessionHooks.h"
#include "frontend/StageManager.h"
#include "frontend/StageTutorial.h"
#include "frontend/StageUIManager.h"
#include "frontend/TutorialHand.h"
#include "frontend/UnlockMapPopup.h"
#include "match/MapID.h"
#include "match/PvpRun.h"
#include "platform/core/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SnapList.h"
#include "services/StageServices.h"

namespace wr {
namespace {
constexpr std::int32_t kTutorialDone = 13;
constexpr int kMapUnlockAd = 2;
constexpr int kOnlineMinPlayers = 5;
constexpr int kOnlineMaxPlayers = 10;

// These are positions, not scene numbers: they stand for scenes 2, 9, 10 and 13.
bool IsOnlineCapable(int position) {
  return position == 1 || position == 8 || position == 9 || position == 12;
}

void StartLoading(std::uint8_t activity, float seconds, int scene) {
  if (StageUIManager* home = StageUIManager::Instance) home->ShowLoading(activity, seconds, scene);
}
}  // namespace

void SelectMapManager::Start() {
  ConnectOnlineSession(online);
  if (joinBtn) joinBtn->AddListener([this] { OnJoinMap(); });
  if (backBtn) backBtn->AddListener([this] { OnBackBtn(); });
  if (tutorialArrow) tutorialArrow->AddListener([this] { OnTutorialArrow(); });
  if (list) list->AddSelectionListener([this](int) { CheckMapOnline(); });
}

std::vector<MapContent*> SelectMapManager::Cards() const {
  std::vector<MapContent*> cards;
  if (!list || !list->content) return cards;
  // Children without a MapContent are skipped, so a card's index here can be lower than its child
  // index.
  for (Transform* child : list->content->transform().children())
    if (auto* card = child->gameObject().GetComponent<MapContent>()) cards.push_back(card);
  return cards;
}

int SelectMapManager::centeredIndex() const { return list ? list->selectedIndex() : 0; }

// The list snaps among its shown cards only, so the centred card is counted among those.
MapContent* SelectMapManager::CenteredCard() const {
  int shown = 0;
  for (MapContent* card : Cards()) {
    if (!card->gameObject().activeSelf()) continue;
    // The counter rises only for shown cards. With cards 0, 1 and 2 and card 1 hidden, a selected
    // index of 1 returns card 2.
    if (shown++ == centeredIndex()) return card;
  }
  return nullptr;
}

// Takes a map id and turns it into an index among the shown cards, the reverse of CenteredCard.
// With card 1 hidden, map 2 scrolls to index 1. A hidden or unknown map leaves the list where it
// is.
void SelectMapManager::ScrollTo(int mapId, bool animate) {
  if (!list) return;
  int shown = 0;
  for (MapContent* card : Cards()) {
    if (!card->gameObject().activeSelf()) continue;
    if (card->mapId == mapId) {
      list->ScrollToIndex(shown, animate);
      return;
    }
    ++shown;
  }
}

// Before step 13 the saved unlock flag alone decides. From step 13 on that flag is ignored and a
// map is open unless it is marked as coming soon.
bool SelectMapManager::CanJoin(std::int32_t step, bool isUnlock, bool commingSoon) {
  return step < kTutorialDone ? isUnlock : !commingSoon;
}

void SelectMapManager::LayOutLock(MapContent& card, bool isUnlock, bool commingSoon, bool isHide,
                                  bool tutorialDone) {
  if (!tutorialDone) {
    // During the tutorial an unlocked map is opened even if it is also marked hidden or coming
    // soon, in line with CanJoin, which ignores commingSoon at these steps.
    if (isUnlock) {
      card.HideUnlock();
      return;
    }
    if (isHide) card.gameObject().SetActive(false);
    if (commingSoon) card.OnCommingSoon();
    return;
  }
  // After the tutorial isUnlock plays no part, as in CanJoin.
  if (isHide) card.gameObject().SetActive(false);
  if (commingSoon)
    card.OnCommingSoon();
  else
    card.HideUnlock();
}

void SelectMapManager::Init() {
  SkinData* save = Stage::Save();
  if (!save) return;
  const auto& maps = save->database.playerInfo.mapData;
  const bool done = save->GetStepTutorial() >= kTutorialDone;
  // Card i takes saved entry i, while OnJoinMap finds its entry by mapId, so list order and map
  // ids have to agree. Surplus cards or entries are left alone.
  std::vector<MapContent*> cards = Cards();
  // A map whose scene is not in this build cannot be played yet, whatever the save says.
  for (std::size_t i = 0; i < maps.size() && i < cards.size(); ++i)
    LayOutLock(*cards[i], maps[i].isUnlock,
               maps[i].commingSoon || !SceneManager::HasScene(static_cast<int>(i) + 1), maps[i].isHide, done);
  // The reward can arrive after this screen is gone, so the handler holds a Ref and tests it
  // instead of capturing this.
  Ref<SelectMapManager> self = this;
  if (AdsManager* ads = Stage::Ads())
    ads->SetRewardHandler(kMapUnlockAd, [self] {
      if (self) self->UnlockCurrentMap();
    });
}

void SelectMapManager::Open() {
  gameObject().SetActive(true);
  CheckTutorial();
}

void SelectMapManager::Close() { gameObject().SetActive(false); }

bool SelectMapManager::isOpen() const { return gameObject().activeSelf(); }

void SelectMapManager::CheckTutorial() {
  StageManager* stage = StageManager::Instance;
  // A PvP run takes over the screen. If its round is scene 9, the card at position 8 is opened and
  // scrolled to, and scene 9 is loaded.
  if (const PvpRun* run = PvpRun::Active()) {
    StageTutorial::InitOnHome();
    if (joinBtn) joinBtn->gameObject().SetActive(false);
    if (backBtn) backBtn->gameObject().SetActive(false);
    const int position = run->CurrentMapScene() - 1;
    for (MapContent* card : Cards())
      if (card->mapId == position) card->HideUnlock();
    ScrollTo(position);
    // Join and Back are hidden: the run goes on to the round's map by itself.
    StartLoading(LoadingManager::WaitForPlayers, LoadingManager::RandomBarTime(), position + 1);
    return;
  }
  if (Stage::Step() != 10) {
    // The list opens on the last map joined; the guided steps may then point it elsewhere.
    ScrollTo(stage ? stage->oldMapSellected : 0, false);
    StageTutorial::InitOnHome();
    return;
  }
  // Here InitOnHome runs while the step is still 10, and 11 is stored after it. The other guided
  // steps in this class store the new step first.
  StageTutorial::InitOnHome();
  Stage::SetStep(11);
  if (unlockMapPopup) unlockMapPopup->Init();
}

void SelectMapManager::OnJoinMap() {
  MapContent* card = CenteredCard();
  if (!card) return;
  const int position = card->mapId;
  StageManager* stage = StageManager::Instance;
  // In PvP the lock check below is skipped and the remembered map stays as it was.
  if (stage && stage->waitingRoom.PvpActive()) {
    StartLoading(LoadingManager::WaitForPlayers, LoadingManager::RandomBarTime(), position + 1);
    return;
  }
  if (Stage::Step() == 7) {
    Stage::SetStep(8);
    OnDisableHand();
    StageTutorial::InitOnHome();
  }
  SkinData* save = Stage::Save();
  if (!save) return;
  const auto& maps = save->database.playerInfo.mapData;
  // The condition below stops at an unknown position, so maps is not indexed outside its range.
  const bool known = position >= 0 && static_cast<std::size_t>(position) < maps.size();
  // A map whose scene is not in the build would leave the waiting screen up for good.
  if (!known || !SceneManager::HasScene(position + 1) ||
      !CanJoin(save->GetStepTutorial(), maps[static_cast<std::size_t>(position)].isUnlock,
               maps[static_cast<std::size_t>(position)].commingSoon)) {
    if (StageUIManager* home = StageUIManager::Instance) home->CallDialog("Map's Locked!");
    return;
  }
  // Stored only after the checks, so a refused map does not become the one the list opens on.
  if (stage) stage->oldMapSellected = position;
  // In a public room the choice is passed on as a scene number, and this method starts no loading
  // itself.
  if (online.isPublicRoom && online.isPublicRoom() && online.joinRoomWithMap) {
    online.joinRoomWithMap(position + 1);
    return;
  }
  StartLoading(LoadingManager::WaitForPlayers, LoadingManager::RandomBarTime(), position + 1);
  if (stage && stage->waitingRoom.MapOnline() && online.loginToMaster) online.loginToMaster();
}

void SelectMapManager::OnBackBtn() { StartLoading(LoadingManager::CloseMapSelection, 1, 0); }

// The reward goes to the card centred when it arrives, which need not be the one centred when the
// ad was requested.
void SelectMapManager::UnlockCurrentMap() {
  if (MapContent* card = CenteredCard()) card->OnReward();
}

// Runs on each selection change and sets the session up for the centred map. Online needs both a
// nonzero saved key and a position listed in IsOnlineCapable, so position 2 stays offline even
// with its key set.
void SelectMapManager::CheckMapOnline() {
  MapContent* card = CenteredCard();
  if (!card) return;
  int position = card->mapId;
  int scene = position + 1;
  // The key the map's own scene writes when its tutorial first runs: the scene's name, "MAP_02".
  bool online_ = Prefs::GetInt(MapName(MapFromNumber(scene))) != 0 && IsOnlineCapable(position);
  if (online_ && online.setOnlineMap)
    online.setOnlineMap(kOnlineMinPlayers, kOnlineMaxPlayers, scene);
  else if (!online_ && online.setOfflineMap)
    online.setOfflineMap();
}

void SelectMapManager::OnShowHand() {
  if (joinHint) joinHint->Show();
}
void SelectMapManager::OnDisableHand() {
  if (joinHint) joinHint->Hide();
}
void SelectMapManager::OnShowHandUnlock() {
  if (unlockHint) unlockHint->Show();
}
void SelectMapManager::OnDisableHandUnlock() {
  if (unlockHint) unlockHint->Hide();
}

// The tutorial arrow (step 5) points the player at the second map.
void SelectMapManager::OnTutorialArrow() {
  // At any other step the press is ignored, so the tutorial cannot be moved back to 6.
  if (Stage::Step() != 5) return;
  ScrollTo(1);
  Stage::SetStep(6);
  StageTutorial::InitOnHome();
}

}  // namespace wr
