#include "match/RoundOverManager.h"

#include "match/GameManager.h"
#include "match/MatchServices.h"
#include "match/QuitPopup.h"
#include "match/Tweening.h"
#include "match/UIManager.h"
#include "match/WinLandController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace wr {

Routine RoundOverManager::ShowBanner(bool eliminated) {
  GameManager* gm = GameManager::Instance;
  if (!gm || !MatchServices::Installed()) {
    if (!gm) Log::Error("gameManager null");
    if (!MatchServices::Installed()) Log::Error("stageManager null");
    if (MatchServices::Installed()) MatchServices::Get().LoadHome();
    co_return;
  }
  MatchServices& services = MatchServices::Get();
  UIManager* ui = gm->uiManager.get();
  if (ui && ui->quitPopup) ui->quitPopup->Hide();
  services.StopBGM();
  services.PlaySound(4, 1);
  services.PlayInter(1, 1);

  isEliminated = eliminated;
  Ref<GameObject> back = eliminated && eliminatedBanner ? eliminatedBanner : banner;
  Ref<GameObject> text = eliminated && eliminatedTextSprite ? eliminatedTextSprite : textSprite;
  if (back) back->SetActive(true);
  co_await tween::Animate(0.2f, [this](float t) { bannerFill = t; });
  if (text) {
    text->SetActive(true);
    text->transform().SetLocalScale(vec3::zero);
    co_await tween::ScaleTo(*text, 1, 0.2f, tween::Ease::OutBounce);
  }
  co_await WaitSeconds(3 - 0.4);
  if (text) co_await tween::ScaleTo(*text, 0, 0.2f);
  if (text) text->SetActive(false);
  co_await tween::Animate(0.2f, [this](float t) { bannerFill = 1 - t; });
  co_await WaitSeconds(2 - 0.4);
  if (back) back->SetActive(false);

  if (GameObject* cam = GameObject::Find("/Main Camera")) cam->SetActive(false);
  if (ui && ui->displayButton) ui->displayButton->SetActive(false);
  services.PlayInter(2, 0.8f);
  if (gm->winLandController) gm->winLandController->Show(eliminated);
  co_await WaitSeconds(kResultSeconds);
  services.LoadHome();
}

}  // namespace wr
