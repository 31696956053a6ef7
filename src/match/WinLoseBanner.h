/*
 * Switches the banner on and shows either the winner or the loser piece, skipping one that isn't
 * set.
 */
#pragma once
#include "platform/core/Component.h"

namespace wr {

class WinLoseBanner : public Component {
 public:
  Ref<GameObject> winner;
  Ref<GameObject> loser;

  void ShowBanner(bool isWinner) {
    gameObject().SetActive(true);
    if (winner) winner->SetActive(isWinner);
    if (loser) loser->SetActive(!isWinner);
  }
};

}  // namespace wr
