#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace wr {

// The loading screen of the home scene. A bar fills over 1 or 2 s and then performs one
// activity: 0 read the save and build the home screen, 1 open map selection, 2 close it,
// 3 the waiting screen before a round, which loads the map's scene.
class LoadingManager : public Component {
 public:
  enum Activity : std::uint8_t {
    ReadSave = 0,
    OpenMapSelection = 1,
    CloseMapSelection = 2,
    WaitForPlayers = 3
  };

  // What the screen shows; the interface draws these.
  float fill = 0;                               // the bar, 0 to 1
  std::uint32_t background = 0x3B7DD8;          // backdrop colour, 0xRRGGBB
  std::vector<std::uint32_t> backgroundSprite;  // backdrops, one drawn per bar
  bool connectInfo = false;                     // the waiting panel is shown
  std::string text_waaiting;
  std::string text_estimated;
  bool isShown = false;         // the loading screen is up
  bool drawPlainScreen = true;  // off once the interface draws the screen

  std::int32_t sceneIndex = 0;  // loaded at the end of the waiting screen
  bool isActiveCount = false;   // the online waiting countdown runs
  float timeToDisconnect = 0;

  // Activities 1 and 2 (the map-selection screen and its tutorial check).
  std::function<void()> showMapSelection;
  std::function<void()> hideMapSelection;

  static inline LoadingManager* Instance = nullptr;  // the loading screen of this home scene

  void ShowLoadingBar(std::uint8_t activityId, float timeToLoad, std::int32_t sceneIndex);
  void DoAnyThing(std::uint8_t activityId);
  // The waiting screen: a lobby that fills up, then the map loads.
  Routine DemoConnect();

  // 1 or 2 whole seconds, the time of most bars.
  static float RandomBarTime();
  // The bar's easing: fast at first, settling at the end.
  static float FlashOut(float t);

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  Routine FillBar(std::uint8_t activityId, float timeToLoad);
  void DecideOnlineRound();
  void Draw();
  void Hide();
  int drawHook_ = 0;
};

}  // namespace wr
