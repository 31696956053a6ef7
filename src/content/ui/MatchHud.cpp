// The in-match canvas ("MatchCanvas"): controls, clock, score board, banners, help pages,
// the quit popup and the end-of-round quest list, laid out for a phone held sideways.
#include "content/ui/MatchHud.h"

#include <string>

#include "content/ui/ChatPickerLayout.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "frontend/TutorialManager.h"
#include "match/AbilityButton.h"
#include "match/CountDownManager.h"
#include "match/FixedTouchField.h"
#include "match/GameManager.h"
#include "match/GemProcess.h"
#include "match/LineScoreContent.h"
#include "match/MineButton.h"
#include "match/PlayAgain.h"
#include "match/PlayerLeft.h"
#include "match/QuitPopup.h"
#include "match/RoundOverManager.h"
#include "match/ScoreShowManager.h"
#include "match/TeamScoreUI.h"
#include "match/TimeRoundManager.h"
#include "match/UIManager.h"
#include "match/WinLoseBanner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Mask.h"
#include "progression/QuestEndGameLine.h"
#include "progression/QuestShowEndGame.h"

namespace wr {
namespace {
using namespace UiStyle;
using UiFactory::Rect;

// Fifteen rows are built, while the board's view is five rows high; its mask clips whatever falls
// outside.
constexpr int kScoreLines = 15;
constexpr int kQuestLines = 5;

namespace HudGlyph {
constexpr std::uint32_t kJump = 0xf062;   // arrow-up
constexpr std::uint32_t kPunch = 0xf255;  // hand-rock-o
constexpr std::uint32_t kShoot = 0xf05b;  // crosshairs
// Taken from matchhud instead of being repeated, so code that uses the shared constant shows the
// same picture as this button.
constexpr std::uint32_t kBomb = matchhud::kBombGlyph;
constexpr std::uint32_t kMine = 0xf0e3;  // gavel, the closest to a pickaxe
constexpr std::uint32_t kPause = 0xf04c;
constexpr std::uint32_t kClock = 0xf017;
constexpr std::uint32_t kLeft = 0xf053;
constexpr std::uint32_t kRight = 0xf054;
}  // namespace HudGlyph

// A rect tied to a corner or edge of its parent: `anchor` 0..1 of the parent, `pos` from it.
RectTransform* AnchoredRect(const std::string& name, RectTransform* parent, Vec2 anchor, Vec2 pos,
                            Vec2 size) {
  // The position is measured from the anchor point, so the rect keeps its distance to that edge on
  // every screen shape. The team score, with anchor {0.5, 1} and position {0, -90}, stays 90 below
  // the middle of the top edge.
  RectTransform* r = RectTransform::Create(name, parent);
  r->SetAnchor(anchor);
  r->SetSizeDelta(size);
  r->SetAnchoredPosition(pos);
  return r;
}

// A radius above 0 selects the rounded shape; 0 gives a plain rectangle. The image's raycastTarget
// is left alone, so callers whose panel must not catch presses turn it off on the returned image.
Image* Fill(RectTransform* r, Vec4 color, float radius = 0) {
  auto* img = r->gameObject().AddComponent<Image>();
  img->shape = radius > 0 ? ShapeKind::RoundedRect : ShapeKind::Rect;
  img->cornerRadius = radius;
  img->color = color;
  return img;
}

// The outline is 2 thicker than the shared label's, to keep text readable over the moving match.
// Callers that put ink-coloured text on a popup set it back to 0.
Text* Caption(RectTransform* r, const std::string& text, float size, Vec4 color = kWhite) {
  Text* t = UiFactory::Label(r, text, size, color);
  t->outlineWidth = kLabelOutline + 2;
  return t;
}

// A round action button with its icon and, over it, a dark veil that empties clockwise as
// the cool-down runs out.
struct VeiledButton {
  Button* button;
  Image* veil;
};
VeiledButton MakeVeiledButton(const std::string& name, RectTransform* parent, std::uint32_t icon, Vec2 pos,
                              float size, Vec4 color) {
  Button* b = UiFactory::RoundButton(name, parent, icon, pos, size, color);
  RectTransform* rect = b->GetComponent<RectTransform>();
  // The button is tied to the bottom right corner, so x offsets are negative and y offsets
  // positive. The position is set again after the anchor, because it now has to count from that
  // corner.
  rect->SetAnchor({1, 0});
  rect->SetAnchoredPosition(pos);
  // The veil is 12 smaller than the button, which leaves a ring 6 wide visible during a cool-down.
  RectTransform* veilRect = Rect("CoolDown", rect, {0, 0}, {size - 12, size - 12});
  Image* veil = Fill(veilRect, Vec4{0.08f, 0.05f, 0.16f, 0.6f});
  veil->shape = ShapeKind::Ellipse;
  veil->fillMethod = FillMethod::Radial;
  // An empty veil means the button is ready. The veil also ignores presses, since it lies over the
  // button and would otherwise take them.
  veil->fillAmount = 0;
  veil->raycastTarget = false;
  return {b, veil};
}

AbilityButton* ActionButton(const std::string& name, RectTransform* parent, std::uint32_t icon, Vec2 pos,
                            float size, Vec4 color, AbilityButton::Kind kind) {
  VeiledButton made = MakeVeiledButton(name, parent, icon, pos, size, color);
  // The component goes on the button's own object and gets both the button and its veil, so it can
  // react to presses and show the cool-down by itself.
  auto* ability = made.button->gameObject().AddComponent<AbilityButton>();
  ability->kind = kind;
  ability->button = made.button;
  ability->fillCountDown = made.veil;
  return ability;
}

MineButton* MineAction(RectTransform* parent, Vec2 pos, float size) {
  VeiledButton made = MakeVeiledButton("Mine", parent, HudGlyph::kMine, pos, size, kPurple);
  auto* mine = made.button->gameObject().AddComponent<MineButton>();
  mine->button = made.button;
  mine->fillCountDown = made.veil;
  return mine;
}

Button* PlainRoundButton(const std::string& name, RectTransform* parent, std::uint32_t icon, Vec2 anchor,
                         Vec2 pos, float size, Vec4 color) {
  Button* b = UiFactory::RoundButton(name, parent, icon, pos, size, color);
  RectTransform* rect = b->GetComponent<RectTransform>();
  rect->SetAnchor(anchor);
  rect->SetAnchoredPosition(pos);
  return b;
}

// The camera drag area under everything else: it sees only presses that no control took.
FixedTouchField* TouchField(RectTransform* parent) {
  RectTransform* r = RectTransform::Create("TouchField", parent);
  r->Stretch();
  // The image is fully transparent: it gives the stretched area something for presses to land on
  // without showing anything.
  Fill(r, Vec4{0, 0, 0, 0});
  return r->gameObject().AddComponent<FixedTouchField>();
}

void BuildControls(UIManager& ui, RectTransform* canvas) {
  RectTransform* controls = RectTransform::Create("Controls", canvas);
  controls->Stretch();
  // Set before anything else is built, because BuildMatchCanvas and BuildQuit later use this
  // object as the parent for the round's displays and the pause button.
  ui.displayButton = &controls->gameObject();
  // The touch field has to be the first child. Controls added later lie over it and get a press
  // first; if it came last, it would cover the stick and the buttons.
  ui.fixedTouchField = TouchField(controls);
  ui.fixedJoystick = UiFactory::Stick(controls, {110, 90}, 340);

  Button* jump = PlainRoundButton("Jump", controls, HudGlyph::kJump, {1, 0}, {-200, 200}, 240, kGreen);
  ui.jumpBtn = jump;
  ui.hitButton = ActionButton("Punch", controls, HudGlyph::kPunch, {-470, 150}, 190, kOrange,
                              AbilityButton::Kind::Punch);
  ui.shootButton =
      ActionButton("Shoot", controls, HudGlyph::kShoot, {-200, 470}, 180, kBlue, AbilityButton::Kind::Shoot);
  ui.bombButton =
      ActionButton("Bomb", controls, HudGlyph::kBomb, {-470, 390}, 180, kPink, AbilityButton::Kind::Bomb);
  // Mine takes the same spot and size as Bomb, so the two are alternatives: with both shown, one
  // would cover the other.
  ui.mineButton = &MineAction(controls, {-470, 390}, 180)->gameObject();

  RectTransform* gemBar = AnchoredRect("GemBar", controls, {0.5f, 1}, {0, -200}, {520, 56});
  Fill(gemBar, Vec4{0.12f, 0.08f, 0.22f, 0.75f}, 28);
  // The fill is 500 by 38 inside a 520 by 56 bar, which leaves a dark edge of about 10 all round.
  // It starts empty, and GemProcess holds the image whose fillAmount shows the progress.
  Image* gems = Fill(Rect("Fill", gemBar, {0, 0}, {500, 38}), kPurple, 19);
  gems->fillMethod = FillMethod::Horizontal;
  gems->fillAmount = 0;
  gemBar->gameObject().AddComponent<GemProcess>()->fill = gems;
  ui.gemProcess = &gemBar->gameObject();
}

// A dark pill with an icon and a big value at the top, starting off screen to the right:
// it slides in when the round starts.
struct TopPill {
  RectTransform* panel;
  Text* value;
};
TopPill MakeTopPill(const std::string& name, RectTransform* canvas, std::uint32_t icon, Vec4 iconColor,
                    const std::string& value) {
  // The pill starts 1300 right of the middle and is 330 wide, so its left edge is at 1135. Half of
  // a 1920-wide canvas is 960, so none of it shows until it is moved in.
  RectTransform* panel = AnchoredRect(name, canvas, {0.5f, 1}, {1300, -90}, {330, 120});
  Image* back = Fill(panel, Vec4{0.12f, 0.08f, 0.22f, 0.8f}, 60);
  back->outlineWidth = 5;
  back->outlineColor = Vec4{1, 1, 1, 0.5f};
  UiFactory::IconImage(panel, icon, {-110, 0}, 70, iconColor);
  return {panel, Caption(Rect("Value", panel, {40, 0}, {220, 110}), value, 72)};
}

void BuildClock(UIManager& ui, RectTransform* canvas) {
  TopPill pill = MakeTopPill("Clock", canvas, HudGlyph::kClock, kGold, "00:00");
  auto* clock = pill.panel->gameObject().AddComponent<TimeRoundManager>();
  clock->timeTxt = pill.value;
  ui.timeRoundManager = clock;
}

// The last-one-standing counter takes the clock's place: those maps have no clock.
void BuildPlayersLeft(UIManager& ui, RectTransform* canvas) {
  // Both pills come from MakeTopPill and so share one start position; a map is meant to bring in
  // one of them. The value starts empty, unlike the clock's 00:00, because the number of players
  // is not known while the canvas is being built.
  TopPill pill = MakeTopPill("PlayersLeft", canvas, Icon::kUser, kPink, "");
  auto* counter = pill.panel->gameObject().AddComponent<PlayerLeft>();
  counter->playerleftText = pill.value;
  ui.playerLeft = counter;
}

LineScoreContent* ScoreLine(RectTransform* content, int index) {
  // Each row is made at the content's centre, and the index goes only into its name, not into its
  // position. The height is 4 less than kLineHeight, which leaves a thin gap once rows are spaced
  // by that constant.
  RectTransform* r =
      Rect("Line" + std::to_string(index), content, {0, 0}, {400, ScoreShowManager::kLineHeight - 4});
  Fill(r, Vec4{0.12f, 0.08f, 0.22f, 0.55f}, 16)->raycastTarget = false;
  auto* line = r->gameObject().AddComponent<LineScoreContent>();
  auto label = [&](const char* name, Vec2 pos, Vec2 size, TextAlign align) {
    Text* t = Caption(Rect(name, r, pos, size), "", 28);
    t->align = align;
    return t;
  };
  // The three columns fit a 400-wide row without overlapping: rank covers x -190 to -110, name
  // -105 to 125 and score 125 to 195.
  line->rankTxt = label("Rank", {-150, 0}, {80, 36}, TextAlign::Left);
  line->nameTxt = label("Name", {10, 0}, {230, 36}, TextAlign::Left);
  line->scoreTxt = label("Score", {160, 0}, {70, 36}, TextAlign::Right);
  line->scoreTxt->text = "0";
  return line;
}

// The board waits off screen on the left; five lines show, the player's kept in view.
void BuildScoreBoard(UIManager& ui, RectTransform* canvas) {
  // At x -1300 and 430 wide, the board's right edge is at -1085, past the -960 edge of a 1920-wide
  // canvas. The extra 70 of height makes room for the title above the five rows.
  RectTransform* board =
      Rect("ScoreBoard", canvas, {-1300, 170}, {430, 5 * ScoreShowManager::kLineHeight + 70});
  Image* back = Fill(board, Vec4{0.12f, 0.08f, 0.22f, 0.6f}, 26);
  back->raycastTarget = false;
  Caption(Rect("Title", board, {0, board->sizeDelta().y / 2 - 28}, {400, 44}), "SCORES", 34, kGold);
  RectTransform* view = Rect("View", board, {0, -20}, {410, 5 * ScoreShowManager::kLineHeight});
  Fill(view, Vec4{0, 0, 0, 0})->raycastTarget = false;
  view->gameObject().AddComponent<Mask>();
  RectTransform* content = Rect("Content", view, {0, 0}, {410, 10});
  auto* manager = board->gameObject().AddComponent<ScoreShowManager>();
  for (int i = 0; i < kScoreLines; ++i) manager->lineScoreContents.emplace_back(ScoreLine(content, i));
  manager->content = &content->gameObject();
  // Ranking comes last, once the rows and the content object are both in place for it to work on.
  manager->ReRank();
  ui.scoreShowManager = manager;
}

// The team's own shape at the pill's outer end.
void TeamMark(RectTransform* pill, int team) {
  // The team is also the index into kTeamMarks, so it must be 0 or 1. Team 0 has the left pill and
  // its mark at -62, team 1 the right pill and its mark at 62, which keeps both clear of the score
  // in the middle.
  RectTransform* mark = Rect("Mark", pill, {team == 0 ? -62.f : 62.f, 0}, {44, 44});
  auto* glyph = mark->gameObject().AddComponent<Image>();
  glyph->icon = TeamScoreUI::kTeamMarks[static_cast<std::size_t>(team)];
  glyph->iconOnly = true;
  glyph->iconScale = 1;
  glyph->color = kWhite;
  glyph->raycastTarget = false;
}

void BuildTeamScore(UIManager& ui, RectTransform* canvas) {
  RectTransform* panel = AnchoredRect("TeamScore", canvas, {0.5f, 1}, {0, -90}, {420, 110});
  auto* team = panel->gameObject().AddComponent<TeamScoreUI>();
  const Vec4 colors[2] = {kBlue, Rgb255(255, 80, 80)};
  for (int i = 0; i < 2; ++i) {
    // Pills 190 wide at -105 and 105 cover -200 to -10 and 10 to 200, leaving a gap of 20 between
    // them. The loop index is the team number for colour, face, score and mark alike.
    RectTransform* pill = Rect("Team" + std::to_string(i), panel, {i == 0 ? -105.f : 105.f, 0}, {190, 100});
    Image* face = Fill(pill, colors[i], 50);
    face->outlineWidth = 5;
    face->outlineColor = kInk;
    team->faces[i] = face;
    team->scoreTeams[i] = Caption(pill, "0", 64);
    TeamMark(pill, i);
  }
  ui.teamScoreUI = team;
}

// Big numbers in the middle of the screen.
void BuildCountDown(UIManager& ui, RectTransform* canvas) {
  RectTransform* r = Rect("CountDown", canvas, {0, 230}, {800, 400});
  auto* count = r->gameObject().AddComponent<CountDownManager>();
  Text* t = Caption(r, "", 320, kGold);
  t->outlineWidth = 16;
  t->gameObject().SetActive(false);
  count->countTxt = t;
  ui.countDownManager = count;
}

// A ribbon across the screen that fills in from the left, with the headline over it.
Image* Ribbon(const std::string& name, RectTransform* canvas, Vec2 pos, Vec4 color) {
  RectTransform* r = Rect(name, canvas, pos, {1920, 230});
  Image* ribbon = Fill(r, color);
  ribbon->gradient = true;
  ribbon->gradientBottom = Darker(color, 0.2f);
  ribbon->shadow = true;
  ribbon->raycastTarget = false;
  return ribbon;
}

void BuildRoundOverBanner(UIManager& ui, RectTransform* canvas) {
  // The manager sits on the canvas object, not on the ribbon, so it stays active while the ribbon,
  // the headline and the reason are hidden. The ribbon is made before the headline so that the
  // text draws over it.
  auto* manager = canvas->gameObject().AddComponent<RoundOverManager>();
  Image* ribbon = Ribbon("RoundOver", canvas, {0, 60}, kPurple);
  ribbon->gameObject().SetActive(false);
  RectTransform* textRect = Rect("Headline", canvas, {0, 60}, {1500, 220});
  Text* headline = Caption(textRect, "ROUND OVER!", 150, kGold);
  headline->outlineWidth = 12;
  Text* reason = Caption(Rect("Reason", canvas, {0, -90}, {1500, 90}), "", 64, kWhite);
  reason->outlineWidth = 6;
  reason->gameObject().SetActive(false);
  headline->gameObject().SetActive(false);
  manager->banner = ribbon;
  manager->textSprite = headline;
  manager->reasonText = reason;
  ui.roundOverManager = manager;
}

Text* Headline(RectTransform* parent, const std::string& name, const std::string& text, Vec4 color) {
  Text* t = Caption(Rect(name, parent, {0, 0}, {1600, 220}), text, 160, color);
  t->outlineWidth = 12;
  return t;
}

void BuildWinLoseBanner(UIManager& ui, RectTransform* canvas) {
  RectTransform* r = AnchoredRect("WinLose", canvas, {0.5f, 1}, {0, -150}, {1600, 240});
  auto* banner = r->gameObject().AddComponent<WinLoseBanner>();
  // Both headlines lie on the same spot and are left active; just their holder is hidden.
  // WinLoseBanner gets them as separate objects so that one can be shown without the other.
  banner->winner = &Headline(r, "Winner", "VICTORY!", kGold)->gameObject();
  banner->loser = &Headline(r, "Loser", "DEFEAT", Rgb255(255, 96, 120))->gameObject();
  r->gameObject().SetActive(false);
  ui.winnerBanner = banner;
}

QuestEndGameLine* QuestLine(RectTransform* list, int index) {
  // Rows step down by 78 from y 120: row 0 is at 120, row 1 at 42 and row 4 at -192. With a height
  // of 70 that leaves 8 between rows.
  RectTransform* r = Rect("Quest" + std::to_string(index), list, {0, 120 - index * 78.f}, {560, 70});
  Fill(r, Vec4{0.12f, 0.08f, 0.22f, 0.7f}, 20)->raycastTarget = false;
  auto* line = r->gameObject().AddComponent<QuestEndGameLine>();
  line->titleTxt = Caption(Rect("Title", r, {-40, 12}, {460, 36}), "", 26);
  line->titleTxt->align = TextAlign::Left;
  line->progressTxt = Caption(Rect("Progress", r, {235, 12}, {80, 36}), "", 26, kGold);
  RectTransform* bar = Rect("Bar", r, {0, -18}, {520, 16});
  Fill(bar, Vec4{1, 1, 1, 0.2f}, 8)->raycastTarget = false;
  Image* fill = Fill(Rect("Fill", bar, {0, 0}, {520, 16}), kGreen, 8);
  fill->fillMethod = FillMethod::Horizontal;
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  line->progressFill = fill;
  // Rows start hidden one by one, apart from the list's own switch, so a day with fewer open
  // quests than rows leaves blank space instead of empty bars.
  r->gameObject().SetActive(false);
  return line;
}

// The open daily quests at the end of a round, on the right of the result stage.
void BuildQuestList(UIManager& ui, RectTransform* canvas) {
  RectTransform* list = AnchoredRect("Quests", canvas, {1, 0.5f}, {-340, -60}, {600, 420});
  Caption(Rect("Title", list, {0, 190}, {560, 56}), "DAILY QUESTS", 40, kGold);
  auto* quests = list->gameObject().AddComponent<QuestShowEndGame>();
  for (int i = 0; i < kQuestLines; ++i) quests->lines.emplace_back(QuestLine(list, i));
  list->gameObject().SetActive(false);
  ui.questShowEndGame = quests;

  // The result stage's place: the title rides on the number, so one switch shows both.
  RectTransform* placing = AnchoredRect("Placing", canvas, {0, 0.5f}, {300, 20}, {420, 180});
  Text* place = Caption(placing, "", 150, kWhite);
  place->outlineWidth = 10;
  Caption(Rect("Title", placing, {0, 120}, {400, 60}), "YOUR PLACE", 44, kGold);
  placing->gameObject().SetActive(false);
  ui.placingText = place;
}

Button* PopupChoice(RectTransform* panel, const std::string& label, Vec2 pos, Vec4 color) {
  return UiFactory::BigButton(label, panel, label, pos, color, {300, 130});
}

void BuildQuit(UIManager& ui, RectTransform* canvas) {
  // The pause button is a child of the controls, so it disappears with them when the results come.
  // The popup goes on the canvas instead and does not depend on the controls being shown.
  Button* quit = PlainRoundButton("Quit", ui.displayButton->GetComponent<RectTransform>(), HudGlyph::kPause,
                                  {0, 1}, {90, -90}, 120, kPink);
  UiFactory::Popup popup = UiFactory::MakePopup("QuitPopup", canvas, "LEAVE?", {900, 560});
  Caption(Rect("Question", &popup.panel->rect(), {0, 40}, {760, 120}),
          "Leave the match? This round\nwon't count.", 44, kInk)
      ->outlineWidth = 0;
  auto* quitPopup = popup.root->gameObject().AddComponent<QuitPopup>();
  // The listeners capture this Ref and test it at each press, so a press that comes after the
  // popup component is gone does nothing, where a raw pointer would dangle.
  Ref<QuitPopup> ref = quitPopup;
  quit->AddListener([ref] {
    if (ref) ref->OnQuitBtn();
  });
  // Whatever the close button did before is dropped, so that closing goes through OnCancel alone
  // and the popup component decides what happens.
  popup.close->RemoveAllListeners();
  popup.close->AddListener([ref] {
    if (ref) ref->OnCancel();
  });
  PopupChoice(&popup.panel->rect(), "YES", {-180, -170}, kGreen)->AddListener([ref] {
    if (ref) ref->OnYes();
  });
  PopupChoice(&popup.panel->rect(), "NO", {180, -170}, kPink)->AddListener([ref] {
    if (ref) ref->OnNo();
  });
  ui.quitPopup = quitPopup;
}

void BuildPlayAgain(RectTransform* canvas) {
  UiFactory::Popup popup = UiFactory::MakePopup("PlayAgain", canvas, "PVP OVER", {900, 560});
  Caption(Rect("Question", &popup.panel->rect(), {0, 40}, {760, 120}), "Play another PvP run?", 44, kInk)
      ->outlineWidth = 0;
  auto* playAgain = popup.root->gameObject().AddComponent<PlayAgain>();
  Ref<PlayAgain> ref = playAgain;
  popup.close->RemoveAllListeners();
  // Closing counts as NO here, while the quit popup has a separate OnCancel for it. Nothing is
  // stored in the UIManager for this popup.
  popup.close->AddListener([ref] {
    if (ref) ref->OnNo();
  });
  PopupChoice(&popup.panel->rect(), "YES", {-180, -170}, kGreen)->AddListener([ref] {
    if (ref) ref->OnYes();
  });
  PopupChoice(&popup.panel->rect(), "NO", {180, -170}, kPink)->AddListener([ref] {
    if (ref) ref->OnNo();
  });
}

// What the map asks of the player, from its win rule: the title banner and the last help page.
std::string GoalText(WinRule rule) {
  // There is no default case, so a compiler can warn when a new win rule has no text. The empty
  // string after the switch covers a value outside the enumerators.
  switch (rule) {
    case WinRule::Fastest:
      return "Race to the finish line!";
    case WinRule::BestScore:
      return "Score the most before time runs out!";
    case WinRule::Final:
      return "Be the last one standing!";
    case WinRule::KeepItem:
      return "Hold the crown when time runs out!";
    case WinRule::None:
      return "Win it with your team!";
  }
  return {};
}

// Fills its label with the goal of the scene's map once the match has applied its rule: the
// map's own words when it gave them, else its win rule's.
class MapGoalText : public Component {
 public:
  Ref<Text> label;
  // Written by matchhud::SetGoal. While it is empty, the text comes from the win rule.
  std::string mapGoal;
  // The goal may be set before or after this runs, with the same result: SetGoal writes the label
  // at once and also stores the words, so a later Start repeats them instead of replacing them
  // with the rule's text. With neither a stored goal nor a GameManager, the label is left as it
  // is.
  void Start() override {
    if (!label) return;
    if (!mapGoal.empty())
      label->text = mapGoal;
    else if (GameManager::Instance)
      label->text = GoalText(GameManager::Instance->winRule);
  }
};

// One help page: a big icon over a line of text, hidden until its turn.
struct HelpPageLook {
  GameObject* page;
  Text* text;
};

HelpPageLook PageLook(RectTransform* pages, const std::string& name, std::uint32_t icon,
                      const std::string& text) {
  RectTransform* page = Rect(name, pages, {0, 10}, {900, 380});
  UiFactory::IconImage(page, icon, {0, 90}, 150, kOrange);
  Text* t = Caption(Rect("Text", page, {0, -90}, {860, 150}), text, 48, kInk);
  t->outlineWidth = 0;
  t->wrap = true;
  page->gameObject().SetActive(false);
  return {&page->gameObject(), t};
}

// Appends a help page; returns its text.
Text* HelpPage(TutorialManager& tutorial, RectTransform* pages, const std::string& name, std::uint32_t icon,
               const std::string& text) {
  HelpPageLook look = PageLook(pages, name, icon, text);
  // The order of tutorialInfo is the order in which the pages were added. The page object is the
  // entry's imageTut, which AddHelpPage relies on to find the last page again.
  tutorial.tutorialInfo.push_back({look.page, nullptr});
  return look.text;
}

void BuildTutorial(UIManager& ui, RectTransform* canvas) {
  RectTransform* title = Rect("GameTitle", canvas, {0, 320}, {1400, 170});
  Image* ribbon = Fill(title, kOrange, 60);
  ribbon->outlineWidth = kOutline;
  ribbon->outlineColor = kInk;
  ribbon->shadow = true;
  auto* goal = title->gameObject().AddComponent<MapGoalText>();
  goal->label = Caption(title, "", 72);
  title->gameObject().SetActive(false);
  ui.gameTitle = &title->gameObject();

  // The manager stays active while its pages are hidden: it runs the round's opening.
  RectTransform* holder = RectTransform::Create("Tutorial", canvas);
  holder->Stretch();
  auto* tutorial = holder->gameObject().AddComponent<TutorialManager>();
  UiFactory::Popup help = UiFactory::MakePopup("HelpPages", holder, "HOW TO PLAY", {1100, 680});
  RectTransform* panel = &help.panel->rect();
  HelpPage(*tutorial, panel, "Move", Icon::kPlay, "Move with the stick, or WASD and the arrow keys.");
  HelpPage(*tutorial, panel, "Jump", HudGlyph::kJump, "Tap the green button (SPACE) to jump.");
  HelpPage(*tutorial, panel, "Punch", HudGlyph::kPunch, "Punch rivals out of your way (E).");
  // The goal must stay the last page: AddHelpPage takes the final entry as its landmark and
  // inserts in front of it. The text is empty because the MapGoalText added below fills it in.
  Text* goalText = HelpPage(*tutorial, panel, "Goal", Icon::kTrophy, "");
  goalText->gameObject().AddComponent<MapGoalText>()->label = goalText;
  Ref<TutorialManager> ref = tutorial;
  // This helper may capture by reference because it is called right away. The listener inside it
  // outlives this function, so it copies the Ref and the direction.
  auto arrow = [&](const char* name, std::uint32_t glyph, float x, bool right) {
    Button* b = UiFactory::RoundButton(name, panel, glyph, {x, 0}, 110, kBlue);
    b->AddListener([ref, right] {
      if (ref) ref->OnArrow(right);
    });
  };
  arrow("Left", HudGlyph::kLeft, -500, false);
  arrow("Right", HudGlyph::kRight, 500, true);
  help.close->RemoveAllListeners();
  // Shared by the close button and the GOT IT! button, so both ways out of the help pages have the
  // same effect on the round's opening.
  auto gotIt = [ref] {
    if (ref) ref->OnGotIt();
  };
  help.close->AddListener(gotIt);
  UiFactory::BigButton("GotIt", panel, "GOT IT!", {0, -270}, kGreen, {380, 130})->AddListener(gotIt);
  tutorial->tutorialCommic = &help.root->gameObject();
  ui.tutorialManager = tutorial;
}

void BuildMatchCanvas(GameObject& root) {
  // The template is registered as MatchCanvas, but the object must be called Canvas, since SetGoal
  // and SceneMatchUi look it up as /Canvas. Under another name, the matchhud calls would find
  // nothing and quietly do nothing.
  root.SetName("Canvas");
  auto* rect = root.AddComponent<RectTransform>();
  root.AddComponent<Canvas>()->expandToFitReference = true;
  auto* ui = root.AddComponent<UIManager>();
  // The controls come first, because the next steps read ui->displayButton as their parent.
  BuildControls(*ui, rect);
  // The round's displays go with the controls when the results come.
  RectTransform* round = ui->displayButton->GetComponent<RectTransform>();
  BuildClock(*ui, round);
  BuildPlayersLeft(*ui, round);
  BuildScoreBoard(*ui, round);
  BuildTeamScore(*ui, round);
  // Countdown, banners, quests, tutorial and popups hang on the canvas itself, so they can still
  // show when the controls are switched off. Being made after the controls, they also draw over
  // them.
  BuildCountDown(*ui, rect);
  BuildRoundOverBanner(*ui, rect);
  BuildWinLoseBanner(*ui, rect);
  BuildQuestList(*ui, rect);
  BuildTutorial(*ui, rect);
  BuildQuit(*ui, rect);
  BuildChatPicker(*round);
  BuildPlayAgain(rect);
}

}  // namespace

WR_REGISTER_TEMPLATE("MatchCanvas", BuildMatchCanvas);

namespace {
// Gives null when there is no canvas in the scene or it has no UIManager; callers check for that
// and then leave things unchanged.
UIManager* SceneMatchUi() {
  GameObject* canvas = GameObject::Find("/Canvas");
  return canvas ? canvas->GetComponent<UIManager>() : nullptr;
}
}  // namespace

void matchhud::SetGoal(const std::string& goal) {
  // Passing true includes inactive objects, which matters because the title ribbon and the goal
  // page are both hidden at first. An empty goal blanks the labels now, but a Start that has yet
  // to run will still fall back to the win rule.
  if (GameObject* canvas = GameObject::Find("/Canvas"))
    for (MapGoalText* text : canvas->GetComponentsInChildren<MapGoalText>(true)) {
      text->mapGoal = goal;
      if (text->label) text->label->text = goal;
    }
}

void matchhud::SetEarlyEndReason(const std::string& reason) {
  UIManager* ui = SceneMatchUi();
  // The reason is only stored on the manager, so it has to be set before the round-over banner
  // makes use of it.
  if (ui && ui->roundOverManager) ui->roundOverManager->earlyEndReason = reason;
}

void matchhud::AddHelpPage(const std::string& name, std::uint32_t icon, const std::string& text) {
  UIManager* ui = SceneMatchUi();
  // The UIManager's field has another type than TutorialManager, so the cast is checked, and a
  // different kind of manager ends up as null.
  auto* tutorial = ui ? dynamic_cast<TutorialManager*>(ui->tutorialManager.get()) : nullptr;
  // The empty test must come before back(), which is undefined on an empty vector. Without a goal
  // page there is no landmark and no parent for the new page, so nothing is added.
  if (!tutorial || tutorial->tutorialInfo.empty() || !tutorial->tutorialInfo.back().imageTut) return;
  std::vector<TutorialInfo>& pages = tutorial->tutorialInfo;
  // This refers to the page object and not to the vector's element, so it does not depend on the
  // vector's storage, which the insert below may move.
  GameObject& goal = *pages.back().imageTut;
  HelpPageLook look =
      PageLook(goal.transform().parent()->gameObject().GetComponent<RectTransform>(), name, icon, text);
  // Inserting before the last entry keeps the goal at the end. Move, Jump, Punch, Goal becomes
  // Move, Jump, Punch, new page, Goal, and a second added page lands after the first.
  pages.insert(pages.end() - 1, {look.page, nullptr});
}

}  // namespace wr
