#pragma once
#include "platform/core/Component.h"

namespace wr {

// Leaving a match early: the quit button opens it; yes drops the round's quest counters
// and goes home, so a round left this way gives no quest progress.
class QuitPopup : public Component {
 public:
  bool isOpen = false;

  void OnQuitBtn();  // the quit button, only while the match runs
  void OnYes();
  void OnNo() { Close(); }
  void OnCancel() { Close(); }
  void Hide();

 private:
  void Close();
};

}  // namespace wr
