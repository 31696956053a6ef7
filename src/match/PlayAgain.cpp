#include "match/PlayAgain.h"

#include "match/MatchServices.h"
#include "match/PvpRun.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiMotion.h"
#include "services/SoundIds.h"

namespace wr {

void PlayAgain::OnOpen() {
  gameObject().SetActive(true);
  UiMotion::Pop(transform());
}

void PlayAgain::OnNo() {
  MatchServices::Get().PlaySound(sfx::kClick, 1);
  MatchServices::Get().LoadHome();
}

void PlayAgain::OnYes() {
  MatchServices::Get().PlaySound(sfx::kClick, 1);
  // The home screen starts the next run as soon as it is up.
  if (PvpRun* run = PvpRun::Current()) run->isRePlayPvp = true;
  MatchServices::Get().LoadHome();
}

}  // namespace wr
