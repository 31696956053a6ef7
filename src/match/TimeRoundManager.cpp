/*
 * Counts the round time down while the game runs, ends the round when it is used up, and refreshes
 * the clock text at intervals.
 */
#include "match/TimeRoundManager.h"

#include <cmath>
#include <cstdio>

#include "match/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

namespace wr {

// Both parts round down, so 125.9 seconds shows as 02:05.
std::string TimeRoundManager::FormatClock(float seconds) {
  int minutes = static_cast<int>(std::floor(seconds / 60));
  int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.f)));
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
  return text;
}

void TimeRoundManager::Start() { ShowTime(); }

void TimeRoundManager::ShowTime() {
  if (timeTxt) timeTxt->text = FormatClock(time);
}

void TimeRoundManager::Init() {
  if (!isTimeActive) return;
  isPanelIn = true;
  Tweens::LocalMoveX(transform(), 555, 1);
}

void TimeRoundManager::Update(float dt) {
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->isGameStart || !isTimeActive) return;
  // The test comes before the subtraction, so the round ends on the update after the time has
  // dropped below zero.
  if (time < 0) {
    time = 0;
    gm->OnRoundOver(false);
  } else {
    time -= dt;
  }
  if (++preventUpdate >= 60) {
    preventUpdate = 0;
    ShowTime();
  }
}

}  // namespace wr
