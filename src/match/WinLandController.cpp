/*
 * Runs the result stage once per round. `Show` first settles whether the local player won, then
 * names and crowns the winner of the map's rule, and only then feeds the banner, the placing, the
 * quests, the win or lose pose and the published result. The steps share `isPlayerWin`, which both
 * `CheckPlayerWin` and `ShowWinner` can raise, so whatever reads it has to come after them. When
 * the rule finds nobody, `winnerName` is left as it was and the figure stays the local player.
 */
#include "match/WinLandController.h"

#include <algorithm>
#include <exception>

#include "match/GameManager.h"
#include "match/LineScoreContent.h"
#include "match/MatchNetwork.h"
#include "match/MatchServices.h"
#include "match/OnHitFinish.h"
#include "match/Player.h"
#include "match/RoundQuestDisplay.h"
#include "match/RoundResult.h"
#include "match/ScoreShowManager.h"
#include "match/TeamScoreUI.h"
#include "match/UIManager.h"
#include "match/WinLoseBanner.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/tween/Tweens.h"
#include "services/SoundIds.h"

namespace wr {
namespace {
constexpr float kPlacingCountSeconds = 1.2f;
// Looked up afresh at each call and null without a running match, so callers test the result
// before using it.
UIManager* Ui() { return GameManager::Instance ? GameManager::Instance->uiManager.get() : nullptr; }
ScoreShowManager* Board() { return Ui() ? Ui()->scoreShowManager.get() : nullptr; }
}  // namespace

// Overwrites all four flags, so at most one is set afterwards; a value other than these four
// clears them all and `ShowWinnerByRule` then does nothing.
void WinLandController::SetWinRule(WinRule rule) {
  isBestScorePlayer = rule == WinRule::BestScore;
  isFastestPlayer = rule == WinRule::Fastest;
  isFinalPlayer = rule == WinRule::Final;
  isKeepItemPlayer = rule == WinRule::KeepItem;
}

void WinLandController::Show(bool roundEliminated) {
  // A second pass would add the won match and the winner's crown again.
  if (isShown) return;
  isShown = true;
  gameObject().SetActive(true);
  if (cameraResuft) cameraResuft->SetActive(true);
  // Stored before the winner is looked up, because `SetFinalPlayer` reads it to leave out a local
  // player who fell.
  isRoundEliminated_ = roundEliminated;
  CheckPlayerWin(roundEliminated);
  ShowWinnerByRule();
  // Waits for `ShowWinnerByRule`, since naming the local player as winner also turns `isPlayerWin`
  // on.
  if (UIManager* ui = Ui(); ui && ui->winnerBanner) ui->winnerBanner->ShowBanner(isPlayerWin);
  ShowPlacing();
  // A standard exception from the quest display is logged and dropped here, so the pose and the
  // published result still follow.
  try {
    if (UIManager* ui = Ui(); ui && ui->questShowEndGame) ui->questShowEndGame->Init();
  } catch (const std::exception& e) {
    Log::Error(std::string("An error occurred during initialization: ") + e.what());
  }
  if (isPlayerWin)
    OnWin();
  else
    OnLose();
  Publish(roundEliminated);
}

// The tests add up: each can only raise `isPlayerWin`, and none lowers it, so a team map with a
// win rule set is won by passing either test. It also puts the local player on the figure, which
// `ShowWinner` later replaces if the rule names somebody.
void WinLandController::CheckPlayerWin(bool roundEliminated) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  if (isBestScorePlayer) {
    ScoreShowManager* board = Board();
    if (board && board->lineCount() > 0 && board->lineScoreContents[0] &&
        board->lineScoreContents[0]->isPlayer)
      isPlayerWin = true;
  }
  if (isFastestPlayer && gm->onHitFinish && gm->onHitFinish->isPlayer) isPlayerWin = true;
  if (isFinalPlayer && !roundEliminated) isPlayerWin = true;
  MatchNetwork* online = MatchNetwork::Running();
  if (isKeepItemPlayer) {
    const Player* holder = gm->playerKeepCrown.get();
    // Online only a remote holder denies this peer the win; offline there must be a holder and it
    // must be the player.
    if (online ? !holder || !holder->IsRemote() : holder && holder->playerInfo.isPlayer) isPlayerWin = true;
  }
  if (gm->mapMechanism.isTeamGame && Ui() && Ui()->teamScoreUI) {
    const auto& s = Ui()->teamScoreUI->scores;
    if (online) {
      // Team 1 (even actor numbers) takes a draw.
      bool evenActor = online->LocalActor() % 2 == 0;
      // At 2-2 the left side is true, so actor 4 wins and actor 3 doesn't. At 3-2 for team 0 it is
      // false, which matches odd actor 3 instead.
      if ((s[1] >= s[0]) == evenActor) isPlayerWin = true;
    } else if (s[0] > s[1]) {
      isPlayerWin = true;  // offline the player is on team 0; a draw loses
    }
  }
  if (gm->player) {
    ShowFigure(gm->player->playerInfo.botName, gm->player->playerInfo.skinId, {1, 1, 1, 1});
  }
  if (isPlayerWin && MatchServices::Installed()) MatchServices::Get().AddMatchWon();
}

void WinLandController::ShowPlacing() {
  UIManager* ui = Ui();
  GameManager* gm = GameManager::Instance;
  if (!ui || !ui->placingText || !gm) return;
  ScoreShowManager* board = Board();
  // Zero stands for "no place to show": a lost round on a map without score ranking ends here with
  // the text untouched.
  int place = isPlayerWin ? 1 : (isBestScorePlayer && board ? board->newRankPlayer : 0);
  if (place <= 0) return;
  Text& text = *ui->placingText;
  text.gameObject().SetActive(true);
  // With 8 players and place 3 the text runs from "#8" to "#3". Taking the larger value keeps the
  // count from running upwards if the place exceeds the list size.
  int field = std::max(place, static_cast<int>(gm->playerList.size()));
  text.text = "#" + std::to_string(field);
  // The counter outlives this call, so it holds a `Ref` and tests it at each tick instead of using
  // the local reference.
  Ref<Text> label = &text;
  Tweens::Counter(field, place, kPlacingCountSeconds, [label](int v) {
    if (label) label->text = "#" + std::to_string(v);
  }).SetTarget(text, &text);
}

void WinLandController::ShowWinnerByRule() {
  if (isBestScorePlayer)
    SetBestScorePlayer();
  else if (isFastestPlayer)
    SetFastestPlayer();
  else if (isFinalPlayer)
    SetFinalPlayer();
  else if (isKeepItemPlayer)
    SetKeepItemPlayer();
}

void WinLandController::ShowFigure(const std::string& name, int skinId, Vec4 nameColor) {
  playerView.skinId = skinId;
  if (playerView.showSkin) playerView.showSkin(skinId);
  if (!playerView.namePlayer) return;
  playerView.namePlayer->text = name;
  playerView.namePlayer->color = nameColor;
}

// Common end of the four winner displays. The crown goes to `idDatabase` whether or not that is
// the local player, so each call adds one.
void WinLandController::ShowWinner(const std::string& name, int skinId, int idDatabase, bool isLocalPlayer) {
  winnerName = name;
  ShowFigure(name, skinId, isLocalPlayer ? kHighlightColor : Vec4(1, 1, 1, 1));
  if (isLocalPlayer) isPlayerWin = true;
  if (MatchServices::Installed()) MatchServices::Get().AddCrown(idDatabase);
}

void WinLandController::SetBestScorePlayer() {
  ScoreShowManager* board = Board();
  // Row 0 is taken as the leader, the same row `CheckPlayerWin` tests, so the two agree only while
  // the board keeps its best line first.
  if (!board || board->lineCount() == 0 || !board->lineScoreContents[0]) return;
  const LineScoreContent& top = *board->lineScoreContents[0];
  ShowWinner(top.name(), top.skinId, top.idDatabase, top.isPlayer);
}

void WinLandController::SetFastestPlayer() {
  GameManager* gm = GameManager::Instance;
  // A race the clock ended has no finisher and crowns nobody.
  if (!gm || !gm->onHitFinish || !gm->onHitFinish->hasRecord) return;
  const OnHitFinish& finish = *gm->onHitFinish;
  // Recognises the local player by database id, not by the finish's own `isPlayer` flag.
  bool local = gm->player && finish.idDatabase == gm->player->playerInfo.idDatabase;
  ShowWinner(finish.namePlayer, finish.idSkin, finish.idDatabase, local);
}

// Copies the fields by value, so the winner can still be named after the `Player` object is gone.
void WinLandController::KeepFinalPlayer(const Player& winner) {
  const PlayerInfo& info = winner.playerInfo;
  keptFinal_ = KeptWinner{info.botName, info.skinId, info.idDatabase, info.isPlayer};
}

// A kept winner goes before the list. Otherwise the first player not marked eliminated wins, so
// list order decides if several are left.
void WinLandController::SetFinalPlayer() {
  if (keptFinal_) {
    ShowWinner(keptFinal_->name, keptFinal_->skinId, keptFinal_->idDatabase, keptFinal_->isPlayer);
    return;
  }
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  for (const Ref<Player>& p : gm->playerList) {
    if (!p || p->playerInfo.isEliminated) continue;
    // A player who fell is out even though nothing marked him (online he may come first).
    if (isRoundEliminated_ && p.get() == gm->player.get()) continue;
    ShowWinner(p->playerInfo.botName, p->playerInfo.skinId, p->playerInfo.idDatabase, p->playerInfo.isPlayer);
    return;
  }
}

void WinLandController::SetKeepItemPlayer() {
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->playerKeepCrown) return;
  const PlayerInfo& info = gm->playerKeepCrown->playerInfo;
  ShowWinner(info.botName, info.skinId, info.idDatabase, info.isPlayer);
}

void WinLandController::OnWin() {
  if (fxConfetti) fxConfetti->SetActive(true);
  if (MatchServices::Installed())
    MatchServices::Get().PlaySound(sfx::kReward, 1);  // the cheer under the confetti
  if (playerView.animator) playerView.animator->SetBool("Victory", true);
}

// Whoever the figure shows, a lost round shows it without the crown, slumped.
void WinLandController::OnLose() {
  if (playerView.crown) playerView.crown->SetActive(false);
  if (playerView.animator) playerView.animator->SetBool("Lose", true);
}

// Starts from the match's own record and overwrites what was decided here. `topScore` and
// `teamScores` keep their earlier values when there is no first row or no team display.
void WinLandController::Publish(bool roundEliminated) const {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  RoundResult r = RoundResult::FromMatch(roundEliminated);
  r.winnerName = winnerName;
  r.playerWin = isPlayerWin;
  if (ScoreShowManager* board = Board(); board && board->lineCount() > 0 && board->lineScoreContents[0])
    r.topScore = board->lineScoreContents[0]->currentScore;
  r.isTeamGame = gm->mapMechanism.isTeamGame;
  if (UIManager* ui = Ui(); ui && ui->teamScoreUI) r.teamScores = ui->teamScoreUI->scores;
  RoundResult::Publish(r);
}

}  // namespace wr
