/*
 * Plays the end of a round as one timed sequence, driven by the coroutine ShowBanner. The banner
 * opens and closes, and a player knocked out online may watch the others for a while. A player who
 * goes through a PvP round before the final is handed to the elimination show, and the sequence
 * stops there. Otherwise the results are shown, the online session is left, and the way leads
 * home, or to the play-again popup when a PvP run has ended.
 */
#include "match/RoundOverManager.h"

#include "data/TutorialSteps.h"
#include "match/EliminatedManager.h"
#include "match/GameManager.h"
#include "match/MatchNetwork.h"
#include "match/MatchServices.h"
#include "match/PlanceManager.h"
#include "match/PlayAgain.h"
#include "match/Player.h"
#include "match/PvpRun.h"
#include "match/QuitPopup.h"
#include "match/RoundEndReason.h"
#include "match/RoundResult.h"
#include "match/TimeRoundManager.h"
#include "match/UIManager.h"
#include "match/WinLandController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "services/SoundIds.h"

namespace wr {
namespace {
// Only an active clock counts: on a map that does not use one, a time of 0 is no reason for the
// end.
bool ClockRanOut(const GameManager& gm) {
  const TimeRoundManager* clock = gm.timeRoundManager();
  return clock && clock->isTimeActive && clock->time <= 0;
}
}  // namespace

Routine RoundOverManager::ShowBanner(bool eliminated) {
  GameManager* gm = GameManager::Instance;
  // With no match or no services there is nothing to show, so the player is taken home through the
  // services or, without them, straight to scene 0.
  if (!gm || !MatchServices::Installed()) {
    if (!gm) Log::Error("gameManager null");
    if (!MatchServices::Installed()) Log::Error("stageManager null");
    if (MatchServices::Installed())
      MatchServices::Get().LoadHome();
    else
      SceneManager::LoadScene(0);
    co_return;
  }
  MatchServices& services = MatchServices::Get();
  UIManager* ui = gm->uiManager.get();
  if (ui && ui->quitPopup) ui->quitPopup->Hide();
  services.StopBGM();
  services.PlaySound(sfx::kRoundOver, 1);
  services.PlayInter(jingle::kCountDown, 1);

  isEliminated = eliminated;
  if (eliminated) {
    // The parameter hides the member of the same name, so the banner's look has to be read through
    // this->.
    if (banner) banner->color = this->eliminated.bannerColor;
    if (textSprite) textSprite->text = this->eliminated.text;
  }
  if (reasonText)
    reasonText->text = RoundEndReason(eliminated, ClockRanOut(*gm), gm->winRule, earlyEndReason);
  OpenBanner();
  co_await WaitSeconds(3);
  CloseBanner();
  // Covers the closing tweens, about 0.4 s together, and leaves a pause before the next view.
  co_await WaitSeconds(2);
  if (eliminated) co_await WatchOthersPlayOn();

  if (ui && ui->displayButton) ui->displayButton->SetActive(false);
  PvpRun* run = PvpRun::Active();
  // A knocked-out player and the winner of the final round both pass this test by and go on to the
  // results, as does an ordinary match, where run is null.
  if (run && !run->IsFinalRound() && !eliminated) {
    ShowElimination(*run, eliminated);
    co_return;
  }
  if (GameObject* cam = GameObject::Find("/Main Camera")) cam->SetActive(false);
  services.PlayInter(jingle::kResults, 0.8f);
  if (gm->winLandController) gm->winLandController->Show(eliminated);
  SendTutorialEnd(services, gm->mapID);
  // An online round is over for this peer: the home scene starts a fresh session.
  if (MatchNetwork* online = MatchNetwork::Installed()) online->LeaveOnline();
  co_await WaitSeconds(kResultSeconds);
  // A PvP run ends here, won or out, and offers the next one.
  if (run) {
    run->OnResetPvp();
    if (PlayAgain* popup = PlayAgainPopup()) {
      popup->OnOpen();
      // Either button of the popup loads home itself, so the call below must not run as well.
      co_return;
    }
  }
  services.LoadHome();
}

PlayAgain* RoundOverManager::PlayAgainPopup() {
  GameObject* canvas = GameObject::Find("/Canvas");
  return canvas ? canvas->GetComponentInChildren<PlayAgain>(true) : nullptr;
}

// The other peers' round goes on; every screen should name the same last one standing.
Routine RoundOverManager::WatchOthersPlayOn() {
  GameManager* gm = GameManager::Instance;
  // Waits only after a fall online; offline, or when knocked out in another way, it returns at
  // once.
  if (!MatchNetwork::Running() || !gm || !gm->planceManager || !gm->planceManager->isEliminated) co_return;
  // Ends when at most one other participant is standing or when the summed frame times reach the
  // limit, so a long round elsewhere cannot hold this peer.
  for (double watched = 0; watched < kWatchOthersSeconds && OthersStanding() > 1;
       watched += Time::deltaTime())
    co_await NextFrame();
}

// Leaves out the local player: a fall does not mark him as eliminated, so he would otherwise count
// as one more standing.
int RoundOverManager::OthersStanding() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return 0;
  int standing = 0;
  for (const Ref<Player>& p : gm->playerList)
    if (p && p.get() != gm->player.get() && !p->playerInfo.isEliminated) ++standing;
  return standing;
}

void RoundOverManager::ShowElimination(PvpRun& run, bool eliminated) {
  RoundResult r = RoundResult::FromMatch(eliminated);
  r.playerWin = true;  // he goes through
  // Published only after playerWin is set, so readers of the result see him as through.
  RoundResult::Publish(r);
  EliminatedManager* show = nullptr;
  if (GameObject* map = GameObject::Find("/MAP"))
    if (Transform* podiums = map->transform().Find(EliminatedManager::kObjectName))
      show = podiums->gameObject().GetComponent<EliminatedManager>();
  // Without podiums of its own the show plays on the course: the camera stays on the
  // qualifiers under the banner.
  if (!show) {
    // The show is added to this object, and the banner that ShowBanner has just closed opens again
    // with the new text.
    show = gameObject().AddComponent<EliminatedManager>();
    if (textSprite) textSprite->text = "QUALIFIED!";
    OpenBanner();
  }
  show->Init(run);
}

// The first-run sequence marks the end of each of its rounds.
void RoundOverManager::SendTutorialEnd(MatchServices& services, MapID map) {
  // Any step other than these four sends nothing. The PvP hint step puts the map's name into its
  // event.
  switch (services.TutorialStep()) {
    case TutorialSteps::kFirstRoundStarted:
      services.SendStepEvent(3, "END_MAP_1");
      break;
    case TutorialSteps::kSecondRoundStarted:
      services.SendStepEvent(5, "END_MAP_2");
      break;
    case TutorialSteps::kPvpHint:
      services.SendStepEvent(8, "END_" + MapName(map));
      break;
    case TutorialSteps::kFinished:
      services.SendStepEvent(10, "END_PVP");
      break;
    default:
      break;
  }
}

// The bar fills from empty in 0.2 s, and only then do the reason and the text appear, the text
// growing from nothing with a bounce.
void RoundOverManager::OpenBanner() {
  if (!banner) return;
  banner->gameObject().SetActive(true);
  banner->fillMethod = FillMethod::Horizontal;
  banner->fillAmount = 0;
  if (textSprite) textSprite->gameObject().SetActive(false);
  // The callbacks hold these refs instead of this and test them before use, so they do not depend
  // on the component when the tween ends.
  Ref<Text> text = textSprite;
  Ref<Text> reason = reasonText;
  Tweens::Fill(*banner, 1, 0.2f).OnComplete([text, reason] {
    if (reason) reason->gameObject().SetActive(true);
    if (!text) return;
    text->gameObject().SetActive(true);
    text->transform().SetLocalScale(vec3::zero);
    Tweens::Scale(text->transform(), 1.f, 0.2f).SetEase(Ease::OutBounce);
  });
}

// Undoes the opening in reverse: the reason goes at once, the text shrinks for 0.2 s, then the bar
// empties for 0.2 s and is switched off.
void RoundOverManager::CloseBanner() {
  if (reasonText) reasonText->gameObject().SetActive(false);
  if (!banner) return;
  Ref<Image> back = banner;
  auto empty = [back] {
    if (back)
      Tweens::Fill(*back, 0, 0.2f).OnComplete([back] {
        if (back) back->gameObject().SetActive(false);
      });
  };
  // With no text to shrink, the bar starts emptying right away.
  if (!textSprite) return empty();
  Ref<Text> text = textSprite;
  Tweens::Scale(text->transform(), 0.f, 0.2f).OnComplete([text, empty] {
    if (text) text->gameObject().SetActive(false);
    empty();
  });
}

}  // namespace wr
