/*
 * Runs one ad as a countdown: Play stores the length and the callback and shows the panel, Update
 * counts down, and Finish hides it and reports. The stored callback doubles as the "ad is running"
 * state, so Update and OnClose do nothing once it is cleared.
 */
#include "frontend/AdPanel.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wr {

void AdPanel::Start() {
  if (closeBtn) closeBtn->AddListener([this] { OnClose(); });
}

void AdPanel::Play(bool rewarded, float seconds, Finished done) {
  if (done_) Finish(false);  // a new ad replaces one still showing
  rewarded_ = rewarded;
  length_ = seconds;
  remaining_ = seconds;
  done_ = std::move(done);
  if (titleText) titleText->text = rewarded ? "Watch to get your reward" : "Advertisement";
  gameObject().SetActive(true);
  ShowCountdown();
}

void AdPanel::ShowCountdown() {
  if (countdownText) {
    // Rounded up, so 4.2 s left reads 5 and the count does not show 0 while time remains.
    int left = static_cast<int>(std::ceil(remaining_));
    countdownText->text = rewarded_ ? "Reward in " + std::to_string(left) : std::to_string(left);
  }
  if (progress) progress->fillAmount = length_ > 0 ? 1 - remaining_ / length_ : 1;
}

// Ads run on real time: a slowed or paused game does not stretch them.
void AdPanel::Update(float) {
  if (!done_) return;
  remaining_ -= Time::unscaledDeltaTime();
  if (remaining_ <= 0) {
    remaining_ = 0;
    Finish(true);
    return;
  }
  ShowCountdown();
}

void AdPanel::OnClose() {
  if (done_) Finish(false);
}

void AdPanel::Finish(bool watched) {
  // The callback is taken out and the member cleared before it runs, so it can call Play for
  // another ad without that ad being finished as a leftover.
  Finished done = std::move(done_);
  done_ = nullptr;
  gameObject().SetActive(false);
  if (done) done(watched);
}

}  // namespace wr
