/*
 * Builds the match canvas from its template and checks that its widgets follow the map's rules and
 * the state of the match. Hud connects the canvas to the match manager and applies the rules for
 * one map; the tests then change a cool-down, a score or a participant, or press a button or key,
 * and read the widgets back. Widgets that update over time need frames stepped before they are
 * read.
 */
#include <gtest/gtest.h>

#include "maps/BombController.h"
#include "maps/MapManager_2.h"
#include "maps/SetBombManager.h"
#include "match/AbilityButton.h"
#include "match/CountDownManager.h"
#include "match/HitBehavior.h"
#include "match/LineScoreContent.h"
#include "match/PlanceManager.h"
#include "match/PlayerLeft.h"
#include "match/ScoreShowManager.h"
#include "match/TeamScoreUI.h"
#include "match/TimeRoundManager.h"
#include "match/UIManager.h"
#include "match/support/MatchFixture.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace wr {
namespace {

// The real match canvas over a bare match manager.
class MatchHudTest : public test::MatchTest {
 protected:
  // The order matters: the manager gets the canvas and the map, then derives the map's switches,
  // and InitUI comes last so that it starts from the rules of this map. Returns null if the
  // template or its UIManager is missing, so callers that go on to use the result depend on both.
  UIManager* Hud(MapID map) {
    GameObject* canvas = Instantiate("MatchCanvas");
    EXPECT_NE(canvas, nullptr);
    UIManager* ui = canvas ? canvas->GetComponent<UIManager>() : nullptr;
    gm->uiManager = ui;
    gm->mapID = map;
    gm->SetMechanismGamePlay();
    if (ui) ui->InitUI();
    return ui;
  }
  // A reference that is not set counts as hidden, so a missing widget fails only where it is
  // expected to show.
  static bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
};

struct ButtonCase {
  MapID map;
  bool bomb, shoot, mine, team;
};

TEST_F(MatchHudTest, TheRuleTableDecidesWhichButtonsAMapShows) {
  const ButtonCase cases[] = {
      {MapID::MAP_01, false, false, false, false}, {MapID::MAP_02, true, false, false, false},
      {MapID::MAP_04, false, false, true, false},  {MapID::MAP_10, false, true, false, false},
      {MapID::MAP_11, false, false, false, true},  {MapID::MAP_12, false, false, false, false},
      {MapID::MAP_17, false, true, false, true},
  };
  // Each canvas is destroyed, and a frame stepped, before the next is built, so widgets of two
  // maps do not exist side by side. The mine column covers both the mine button and the gem
  // progress display.
  for (const ButtonCase& c : cases) {
    UIManager* ui = Hud(c.map);
    ASSERT_NE(ui, nullptr);
    SCOPED_TRACE(MapName(c.map));
    EXPECT_EQ(ui->bombButton->gameObject().activeSelf(), c.bomb);
    EXPECT_EQ(ui->shootButton->gameObject().activeSelf(), c.shoot);
    EXPECT_EQ(Shown(ui->mineButton), c.mine);
    EXPECT_EQ(Shown(ui->gemProcess), c.mine);
    EXPECT_EQ(ui->teamScoreUI->gameObject().activeSelf(), c.team);
    EXPECT_TRUE(ui->hitButton->gameObject().activeSelf());
    EXPECT_TRUE(Shown(ui->jumpBtn ? Ref<GameObject>(&ui->jumpBtn->gameObject()) : Ref<GameObject>()));
    GameObject::Destroy(&ui->gameObject());
    Frames(1);
  }
}

TEST_F(MatchHudTest, TheDesktopBuildHidesTheJoystick) {
  for (bool pc : {true, false}) {
    // Set before the canvas is built, because the joystick is checked straight after InitUI with
    // no frame in between.
    services.pc = pc;
    UIManager* ui = Hud(MapID::MAP_12);
    EXPECT_EQ(ui->fixedJoystick->gameObject().activeSelf(), !pc);
    GameObject::Destroy(&ui->gameObject());
    Frames(1);
  }
}

TEST_F(MatchHudTest, ThePunchVeilFollowsTheCoolDown) {
  AddFullField();
  auto* hit = local->gameObject().AddComponent<HitBehavior>();
  local->hitBehavior = hit;
  UIManager* ui = Hud(MapID::MAP_12);
  hit->isHitReady = false;
  hit->timeBetweenHit = 2;
  Frames(1);
  // Reads timeBetweenHit after the frame, so the check holds even if the cool-down has moved on.
  // From 2 the veil starts near 2 * 0.3 = 0.6.
  EXPECT_NEAR(ui->hitButton->fillCountDown->fillAmount, hit->timeBetweenHit * 0.3f, 0.01f);
  hit->isHitReady = true;
  Frames(1);
  EXPECT_EQ(ui->hitButton->fillCountDown->fillAmount, 0.f);
}

TEST_F(MatchHudTest, TheClockAndBoardShowTheirWidgets) {
  AddFullField();
  UIManager* ui = Hud(MapID::MAP_01);
  ScoreShowManager& board = *ui->scoreShowManager;
  for (int k = 0; k < 14; ++k) board.InitLine(k, "Rival" + std::to_string(k), 0, k);
  board.InitPlayerLine(14, "You", 3, 249);
  board.UpdateScore(249, 4);
  EXPECT_EQ(board.lineScoreContents[0]->name(), "You");
  EXPECT_EQ(board.lineScoreContents[0]->rankTxt->text, "#1");
  EXPECT_EQ(board.lineScoreContents[0]->scoreTxt->text, "4");
  EXPECT_EQ(board.lineScoreContents[0]->nameTxt->color, kHighlightColor);
  Frames(1);
  // MAP_01 has a 60 second clock, shown as minutes and seconds.
  EXPECT_EQ(ui->timeRoundManager->timeTxt->text, "01:00");
}

TEST_F(MatchHudTest, LastOneStandingMapsCountTheParticipantsLeft) {
  AddFullField();
  auto* plane = GameObject::Create("Plane")->AddComponent<PlanceManager>();
  UIManager* ui = Hud(MapID::MAP_02);
  // Ends the count-down directly instead of waiting for it, which brings up the players-left
  // counter on this map.
  ui->countDownManager->CooldownComplete();
  EXPECT_EQ(ui->playerLeft->playerleftText->text, "15/1");
  for (int k = 0; k < 3; ++k) {
    gm->playerList[static_cast<std::size_t>(k)]->playerInfo.isEliminated = true;
    // Run after each elimination so that the counter follows: 15 - 3 leaves 12.
    plane->CheckVictoryOnPlance();
  }
  EXPECT_EQ(ui->playerLeft->playerleftText->text, "12/1");
  // A little over a second, enough for the counter to finish sliding in before its position is
  // read.
  Frames(70);
  const Vec2 shown = ui->playerLeft->playerleftText->GetComponent<RectTransform>()->ScreenCenter();
  EXPECT_GT(shown.x, Screen::width() / 2.f) << "slid in at the top right";
  EXPECT_LT(shown.x, static_cast<float>(Screen::width()));
  EXPECT_LT(shown.y, Screen::height() / 4.f);
}

TEST_F(MatchHudTest, OtherMapsKeepTheCounterAway) {
  AddFullField();
  UIManager* ui = Hud(MapID::MAP_01);
  ui->countDownManager->CooldownComplete();
  Frames(70);
  EXPECT_EQ(ui->playerLeft->playerleftText->text, "");
  // Beyond the right edge of the screen, where the counter waits on maps that do not use it.
  EXPECT_GT(ui->playerLeft->playerleftText->GetComponent<RectTransform>()->ScreenCenter().x,
            static_cast<float>(Screen::width()))
      << "still off screen";
}

// Adds 1 for each object that carries a BombController. The search covers only objects tagged
// "Untagged", so a bomb given another tag would be missed.
int BombsPlaced() {
  int n = 0;
  for (GameObject* o : GameObject::FindGameObjectsWithTag("Untagged"))
    n += o->GetComponent<BombController>() != nullptr;
  return n;
}

TEST_F(MatchHudTest, TheBombButtonPlacesTheLocalPlayersBombAndShowsTheRecharge) {
  AddFullField();
  auto* carrier = local->gameObject().AddComponent<SetBombManager>();
  gm->gameObject().AddComponent<MapManager_2>();
  UIManager* ui = Hud(MapID::MAP_02);
  AbilityButton& bomb = *ui->bombButton;
  bomb.button->Click();
  EXPECT_EQ(BombsPlaced(), 1);
  EXPECT_FALSE(carrier->isBombReady);
  bomb.button->Click();  // still recharging
  EXPECT_EQ(BombsPlaced(), 1);
  Frames(60);
  EXPECT_NEAR(bomb.fillCountDown->fillAmount, carrier->timeToReady * 0.1f, 0.01f);
  // Without this check, a recharge already at zero with an empty veil would pass the comparison
  // above.
  EXPECT_GT(bomb.fillCountDown->fillAmount, 0.f);
}

TEST_F(MatchHudTest, KeyFDropsABombOnlyWhileTheRoundRuns) {
  AddFullField();
  auto* carrier = local->gameObject().AddComponent<SetBombManager>();
  gm->gameObject().AddComponent<MapManager_2>();
  Hud(MapID::MAP_02);
  // The idle pass comes first, while the bomb is still ready, so a press that wrongly worked would
  // show. Releasing the key for a frame makes the second pass a new press, and one bomb in total
  // proves that only that press counted.
  for (bool running : {false, true}) {
    gm->isGameStart = running;
    Input::SetKey("f", true);
    Frames(1);
    Input::SetKey("f", false);
    Frames(1);
    EXPECT_EQ(carrier->isBombReady, !running);
  }
  EXPECT_EQ(BombsPlaced(), 1);
}

}  // namespace
}  // namespace wr
