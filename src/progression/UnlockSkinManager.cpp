/*
 * Runs the random skin unlock as a wheel whose result is fixed before it turns. Active deals drawn
 * skins to the pieces and starts the spin; the tween's completion calls OnStopped, which slides
 * the wheel away and hands out piece 0's skin. isSpinning_ is true in between and refuses a second
 * start.
 */
#include "progression/UnlockSkinManager.h"

#include "data/SkinData.h"
#include "platform/tween/Tweens.h"
#include "progression/GameSounds.h"
#include "progression/LiveSave.h"
#include "progression/LockedSkinDraw.h"
#include "progression/NewSkinManager.h"
#include "progression/PieceSkinContent.h"
#include "progression/ScreenFitSlide.h"
#include "progression/SkinShopContent.h"
#include "progression/SkinShopController.h"

namespace wr {
namespace {
constexpr float kSpinMusic = 0.2f;
constexpr float kHomeMusic = 0.5f;
constexpr float kUnlockWheelSlide = 0.5f;
}  // namespace

void UnlockSkinManager::Start() { screenfitslide::ParkNowY(transform(), kParkedY); }

bool UnlockSkinManager::Active() {
  // One spin at a time: a second unlock arriving mid-spin would cut the first one's prize.
  if (isSpinning_ || pieceSkinContents.empty() || !pieceSkinContents.front() || !cicleTransform) return false;
  for (auto& piece : pieceSkinContents) {
    // Drawing comes before isSpinning_ and the music change, so a draw that finds no locked skin
    // returns with neither touched.
    std::optional<int> skin = DrawLockedSkin(LivePlayer().skinStates);
    if (!skin) return false;
    if (piece) piece->InitSkin(*skin);
  }
  isSpinning_ = true;
  GameSounds::MusicVolume(kSpinMusic);
  GameSounds::Play(GameSounds::kSkinUnlock);
  Tweens::Kill(&cicleTransform->transform());
  // -1440 is four times 360, so the end angle matches 0; FastBeyond360 makes the tween run those
  // full turns instead of the shortest way.
  Tweens::LocalRotate(cicleTransform->transform(), {0, 0, kSpinDegrees}, kSpinSeconds,
                      RotateMode::FastBeyond360)
      .OnComplete([self = Ref<UnlockSkinManager>(this)] {
        if (self) self->OnStopped();
      });
  return true;
}

void UnlockSkinManager::OnStopped() {
  isSpinning_ = false;
  Tweens::LocalMoveY(transform(), screenfitslide::ParkedY(transform(), kParkedY), kUnlockWheelSlide);
  // Active starts a spin only with a non-null piece 0, which front() relies on here.
  int won = pieceSkinContents.front()->skinId;
  if (newSkinManager) newSkinManager->ShowNewSkin(won);
  if (shop)
    if (SkinShopContent* entry = shop->Entry(won)) entry->UnlockSkin();
  GameSounds::MusicVolume(kHomeMusic);
}

}  // namespace wr
