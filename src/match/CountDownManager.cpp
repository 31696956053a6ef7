/*
 * Runs the counted start of a round. Init reports the map's play event and starts the CountDown
 * routine, which shows a number each second and then GO!. CooldownComplete runs together with GO!,
 * not after it, so the round is already on while the text is still up. isCounting stays true until
 * that text is hidden.
 */
#include "match/CountDownManager.h"

#include "match/GameManager.h"
#include "match/MatchServices.h"
#include "match/PlayerLeft.h"
#include "match/ScoreShowManager.h"
#include "match/TimeRoundManager.h"
#include "match/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "services/SoundIds.h"

namespace wr {

void CountDownManager::Init() {
  GameManager* gm = GameManager::Instance;
  if (gm) {
    std::string event = "MAP_" + std::to_string(MapNumber(gm->mapID)) + "_PLAY";
    Log::Info(event);
    if (MatchServices::Installed()) MatchServices::Get().SendEvent(event);
  }
  StartRoutine(CountDown());
}

Routine CountDownManager::CountDown() {
  isCounting = true;
  for (int n = kFrom; n > 0; --n) {
    Show(std::to_string(n));
    EventSound();
    co_await WaitSeconds(1);
  }
  Show("GO!");
  CooldownComplete();
  // GO! appears 3 seconds after the start and goes at about 3.6.
  co_await WaitSeconds(0.6);
  if (countTxt) countTxt->gameObject().SetActive(false);
  isCounting = false;
}

// Each number lands big and settles, so the beat reads at a glance.
void CountDownManager::Show(const std::string& text) {
  if (!countTxt) return;
  countTxt->gameObject().SetActive(true);
  countTxt->text = text;
  Transform& t = countTxt->transform();
  // Stops a tween still running on the text, which would pull against the starting scale set next.
  Tweens::Kill(&t);
  t.SetLocalScale(vec3::one * 1.8f);
  Tweens::Scale(t, 1.f, 0.35f).SetEase(Ease::OutBack);
}

void CountDownManager::EventSound() {
  if (MatchServices::Installed()) MatchServices::Get().PlaySound(sfx::kCountDownTick, 1);
}

void CountDownManager::GetBGM() {
  if (!MatchServices::Installed()) return;
  MatchServices& s = MatchServices::Get();
  s.PlayInter(jingle::kCountDown, 0.5f);
  // The first map has its own track; the others, or a missing GameManager, draw one at random from
  // a range that includes both ends.
  bool first = GameManager::Instance && GameManager::Instance->mapID == MapID::MAP_01;
  s.PlayBGM(first ? music::kFirstMap : Random::IntInclusive(music::kOtherMapsFirst, music::kOtherMapsLast),
            0.2f);
}

void CountDownManager::CooldownComplete() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  GetBGM();
  if (TimeRoundManager* clock = gm->timeRoundManager()) clock->Init();
  if (PlayerLeft* counter = gm->playerLeft()) counter->Init();
  if (gm->mapMechanism.isShowScoreBanner && gm->uiManager && gm->uiManager->scoreShowManager)
    gm->uiManager->scoreShowManager->SetPanelToPos();
  if (gm->isKeepItemMap()) gm->SetRandomCrown();
  // Comes last, so the clock, the counter and the crown are set up before the round starts.
  gm->StartRound();
}

}  // namespace wr
