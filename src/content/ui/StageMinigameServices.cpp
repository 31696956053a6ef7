// The minigames' services on the front end that lives for the whole process.
#include "frontend/StageManager.h"
#include "minigames/MinigameServices.h"
#include "services/AdsManager.h"

namespace wr {
namespace stage_minigame_services {

class StageMinigameServices : public MinigameServices {
 protected:
  AdsManager* AdsManagerOfStage() override {
    return StageManager::Instance ? StageManager::Instance->adsManager.get() : nullptr;
  }
  int& MultiplierOfStage() override {
    static int unlinked = 1;
    return StageManager::Instance ? StageManager::Instance->rewardMultiplier : unlinked;
  }
};

StageMinigameServices services;
const bool installed = (MinigameServices::Install(&services), true);

}  // namespace stage_minigame_services
}  // namespace wr
