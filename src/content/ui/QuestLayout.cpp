/*
 * Builds the quest panel and its home-screen button in code, wiring each widget straight into a
 * field of the component that drives it. BuildPanel adds the QuestManager first, because
 * WeeklyPart and DailyPart write their texts, sliders and slots into it as they go. Daily lines
 * are not made here: BuildLine is registered as a template and the manager receives only its name,
 * next to the list object they belong in. MakeButton turns an existing button into the quest
 * button, while BuildButton creates a round one first and then calls it. Neither sets the button's
 * questManager, so the caller has to link the two.
 */
#include "content/ui/QuestLayout.h"

#include <string>

#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "progression/AddStarFx.h"
#include "progression/DailyQuestLine.h"
#include "progression/EntryGrid.h"
#include "progression/QuestButton.h"
#include "progression/QuestManager.h"
#include "progression/SkinPortrait.h"
#include "progression/WeeklyQuestSlot.h"
#include "progression/WeeklyTrack.h"

namespace wr {
namespace {
using namespace UiStyle;
using namespace UiFactory;

constexpr Vec2 kPanelSize{1060, 880};
// Parked at x -1430 and open at -300: this pivot keeps it off screen, then inside it.
constexpr float kPanelPivotX = 0.61f;
// Also the cell size of the daily grid, so a line's own size and the room reserved for it change
// together.
constexpr Vec2 kLineSize{980, 124};
constexpr std::uint32_t kQuestClockGlyph = 0xf017;
constexpr std::uint32_t kTasks = 0xf0ae;

// A corner radius of half the height makes both ends semicircles; this assumes size.y is the
// shorter side.
Image* QuestPill(RectTransform* parent, const std::string& name, Vec2 pos, Vec2 size, Vec4 color) {
  Image* img = Shape(parent, name, pos, size, ShapeKind::RoundedRect, color);
  img->cornerRadius = size.y / 2;
  return img;
}

// Nests track, inner area and fill, and puts the Slider on the track object, so callers can reach
// the track's RectTransform through the slider. The inner area is 6 units smaller on each side to
// keep the fill clear of the 4-unit outline: a bar 40 high leaves 28, hence a fill radius of 14.
Slider* Bar(RectTransform* parent, Vec2 pos, Vec2 size, Vec4 fillColor) {
  Image* track = QuestPill(parent, "Bar", pos, size, Rgb255(70, 56, 110));
  track->outlineWidth = 4;
  track->outlineColor = kInk;
  RectTransform* inner = Rect("Inner", &track->rect(), {0, 0}, size - Vec2{12, 12});
  RectTransform* fill = RectTransform::Create("Fill", inner);
  Image* f = fill->gameObject().AddComponent<Image>();
  f->shape = ShapeKind::RoundedRect;
  f->cornerRadius = (size.y - 12) / 2;
  f->color = Lighter(fillColor);
  f->gradient = true;
  f->gradientBottom = fillColor;
  f->raycastTarget = false;
  auto* slider = track->gameObject().AddComponent<Slider>();
  slider->fillRect = fill;
  slider->SetValue(0);
  return slider;
}

Text* QuestCaption(RectTransform* parent, Vec2 pos, Vec2 size, const std::string& text, float fontSize,
                   Vec4 color, TextAlign align = TextAlign::Center) {
  Text* t = Label(Rect("Caption", parent, pos, size), text, fontSize, color);
  t->align = align;
  return t;
}

// Fills an empty template root with one daily quest line and stores each widget in the
// DailyQuestLine on that root. Texts start as placeholders. The root must not have a RectTransform
// yet, because one is added here unconditionally.
void BuildLine(GameObject& root) {
  auto* r = root.AddComponent<RectTransform>();
  r->SetSizeDelta(kLineSize);
  Image* back = root.AddComponent<Image>();
  back->shape = ShapeKind::RoundedRect;
  back->cornerRadius = 30;
  back->color = kWhite;
  back->gradient = true;
  back->gradientBottom = Rgb255(236, 230, 248);
  back->outlineWidth = 5;
  back->outlineColor = kInk;
  auto* line = root.AddComponent<DailyQuestLine>();
  line->text_discrible = QuestCaption(r, {-250, 24}, {440, 60}, "", 44, kInk, TextAlign::Left);
  line->text_discrible->outlineWidth = 0;
  line->slider_process = Bar(r, {-250, -30}, {440, 40}, kGreen);
  // Parented to the bar's track, so the count stays centred over the bar wherever the bar is
  // moved.
  line->text_target = QuestCaption(line->slider_process->gameObject().GetComponent<RectTransform>(), {0, 0},
                                   {200, 40}, "0/0", 30, kWhite);
  Image* star = QuestPill(r, "Reward", {150, 0}, {170, 84}, Rgb255(255, 244, 200));
  star->outlineWidth = 4;
  star->outlineColor = kInk;
  IconImage(&star->rect(), Icon::kStar, {-44, 0}, 56, kGold);
  line->text_rewardStar = QuestCaption(&star->rect(), {30, 0}, {90, 70}, "0", 46, kWhite);
  line->btn_Claim = BigButton("Claim", r, "CLAIM", {380, 0}, kGreen, {220, 96});
  // A new line starts without its claim button; the object stays reachable through btn_Claim.
  line->btn_Claim->gameObject().SetActive(false);
  // The star flight sits two levels under the line, which hides when the stars have flown.
  RectTransform* holder = Rect("FxHolder", r, {150, 0}, {10, 10});
  // The holder shares the reward pill's x of 150, so the three stars start over the reward, at
  // offsets -40, 0 and 40.
  RectTransform* fx = Rect("StarFx", holder, {0, 0}, {10, 10});
  auto* flight = fx->gameObject().AddComponent<AddStarFx>();
  for (int i = 0; i < 3; ++i)
    flight->stars.emplace_back(
        &IconImage(fx, Icon::kStar, {-40.f + 40.f * static_cast<float>(i), 0}, 60, kGold)->gameObject());
  flight->jumpPower = 160;
  // Inactive until something starts the flight; the line keeps its reference through starFx.
  fx->gameObject().SetActive(false);
  line->starFx = flight;
}
// DailyPart hands this same constant to the quest manager, so the registered name and the
// requested one cannot drift apart.
WR_REGISTER_TEMPLATE(QuestLayout::kLineTemplate, BuildLine);

// The five rewards above the weekly bar, each at its share of the track, with the stars it
// needs under the bar.
void WeeklySlots(QuestManager* quests, RectTransform* track, float width) {
  // Both tables are indexed by slot and need an entry for each of the WeeklyTrack::kSlots slots.
  // An icon of 0 marks the slot that shows a skin portrait instead of an icon and an amount.
  const Vec4 colors[] = {kGold, kPink, kOrange, kGold, kPurple};
  const std::uint32_t icons[] = {Icon::kCoin, Icon::kGem, Icon::kTicket, Icon::kCoin, 0};
  for (int i = 0; i < WeeklyTrack::kSlots; ++i) {
    // Slot i sits at the end of its share of the track, moved 40 to the left. With a width of 700
    // and five slots the centres are -250, -110, 30, 170 and 310: 140 apart, which leaves 16
    // between discs 124 wide.
    float x = -width / 2 + width * static_cast<float>(i + 1) / WeeklyTrack::kSlots - 40;
    QuestCaption(track, {x, -48}, {150, 44}, std::to_string(WeeklyTrack::kStarsNeeded[i]), 34, kGold);
    RectTransform* slotRect = Rect("Slot " + std::to_string(i), track, {x, 100}, {124, 124});
    Image* disc = slotRect->gameObject().AddComponent<Image>();
    disc->shape = ShapeKind::Ellipse;
    disc->color = Lighter(colors[i], 0.2f);
    disc->gradient = true;
    disc->gradientBottom = Darker(colors[i], 0.1f);
    disc->outlineWidth = 5;
    disc->outlineColor = kInk;
    disc->raycastTarget = false;
    if (icons[i]) {
      IconImage(slotRect, icons[i], {0, 14}, 60, kWhite);
      QuestCaption(slotRect, {0, -34}, {110, 44}, std::to_string(WeeklyTrack::kRewards[i].amount), 36,
                   kWhite);
    } else {
      auto* skin = Rect("WeeklySkin", slotRect, {0, 4}, {96, 112})->gameObject().AddComponent<SkinPortrait>();
      skin->showBackdrop = false;
      // There is one field for the weekly portrait, so a second slot with icon 0 would overwrite
      // the first one's reference.
      quests->weeklyQuest.skinWeenkly = skin;
    }
    auto* slot = slotRect->gameObject().AddComponent<WeeklyQuestSlot>();
    // The index is stored in the slot and also equals its position in weeklyQuestSlots, since
    // slots are appended in loop order.
    slot->idQuest = i;
    slot->questManager = quests;
    Image* done = Shape(slotRect, "Complete", {46, 46}, {54, 54}, ShapeKind::Ellipse, kGreen);
    done->outlineWidth = 4;
    done->outlineColor = kInk;
    done->icon = Icon::kCheck;
    done->iconScale = 0.6f;
    // The check mark and the claim button both start hidden, so a fresh slot shows only its
    // reward.
    done->gameObject().SetActive(false);
    slot->completeObject = &done->gameObject();
    slot->btn_claim = BigButton("Claim", slotRect, "CLAIM", {0, -46}, kGreen, {130, 60});
    slot->btn_claim->gameObject().SetActive(false);
    quests->weeklyQuest.weeklyQuestSlots.emplace_back(slot);
  }
}

// Builds the weekly box and stores its clock text, star counter and slider in quests->weeklyQuest.
// Positions inside the box are relative to the box, not to the panel.
void WeeklyPart(QuestManager* quests, RectTransform* p) {
  Image* box = Panel("Weekly", p, {0, 160}, {990, 380});
  box->color = Rgb255(244, 236, 255);
  box->gradientBottom = Rgb255(230, 218, 250);
  box->shadow = false;
  RectTransform* b = &box->rect();
  QuestCaption(b, {-330, 140}, {320, 64}, "WEEKLY", 50, kWhite, TextAlign::Left);
  IconImage(b, kQuestClockGlyph, {190, 140}, 44, kInk);
  quests->weeklyQuest.timeToReset = QuestCaption(b, {360, 140}, {300, 56}, "", 36, kWhite, TextAlign::Left);
  Image* stars = QuestPill(b, "Stars", {-410, -100}, {160, 84}, Rgb255(255, 244, 200));
  stars->outlineWidth = 4;
  stars->outlineColor = kInk;
  IconImage(&stars->rect(), Icon::kStar, {-44, 0}, 56, kGold);
  quests->weeklyQuest.text_currentStar = QuestCaption(&stars->rect(), {24, 0}, {100, 70}, "0", 44, kWhite);
  // The star counter's pill doubles as the object that marks the star effect's point.
  quests->starFxPoint = &stars->gameObject();
  RectTransform* track = Rect("Track", b, {90, -100}, {700, 40});
  quests->weeklyQuest.slider_Process = Bar(track, {0, 0}, {700, 40}, kGold);
  // The slider counts slots, not stars: a value of 2 out of 5 fills 280 of the 700 units, up to
  // the end of the second slot's share. Star totals have to be converted to this scale before they
  // are set.
  quests->weeklyQuest.slider_Process->maxValue = WeeklyTrack::kSlots;
  WeeklySlots(quests, track, 700);
}

// Builds the daily heading and an empty scrolling list. The manager gets the list object and the
// line template's name, which are what it needs to fill the list.
void DailyPart(QuestManager* quests, RectTransform* p) {
  QuestCaption(p, {-340, -80}, {320, 64}, "DAILY", 50, kWhite, TextAlign::Left);
  IconImage(p, kQuestClockGlyph, {190, -80}, 44, kInk);
  quests->dailyQuest.timeToReset = QuestCaption(p, {360, -80}, {300, 56}, "", 36, kWhite, TextAlign::Left);
  RectTransform* view = Rect("DailyList", p, {0, -280}, {1010, 300});
  // Fully transparent, so the panel shows through. Unlike the decorative images it does not turn
  // raycastTarget off, since the view has to receive the scroll drag.
  view->gameObject().AddComponent<Image>()->color = Vec4{0, 0, 0, 0};
  view->gameObject().AddComponent<Mask>();
  auto* scroll = view->gameObject().AddComponent<ScrollList>();
  RectTransform* content = RectTransform::Create("Content", view);
  content->SetAnchor({0.5f, 1});
  // Anchor and pivot both sit on the top edge, so the content grows downwards from its starting
  // height of 0 and the first line stays at the top.
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({990, 0});
  content->SetAnchoredPosition({0, -8});
  auto* grid = content->gameObject().AddComponent<EntryGrid>();
  grid->columns = 1;
  grid->cellSize = kLineSize;
  grid->spacing = {0, 16};
  scroll->content = content;
  quests->dailyQuest.questListTransform = &content->gameObject();
  quests->dailyQuest.questLineTemplate = QuestLayout::kLineTemplate;
}
}  // namespace

namespace QuestLayout {

// Creates the panel in its parked position and returns its manager; nothing here slides it in.
QuestManager* BuildPanel(RectTransform* parent) {
  Image* panel = Panel("QuestPanel", parent, {-1430, -90}, kPanelSize);
  RectTransform* p = &panel->rect();
  p->SetPivot({kPanelPivotX, 0.5f});
  // Written again after the pivot change, so that -1430 refers to the new pivot. The panel, 1060
  // wide, then reaches from -2076.6 to -1016.6 when parked, and from -946.6 to 113.4 when open at
  // -300.
  p->SetAnchoredPosition({-1430, -90});
  auto* quests = panel->gameObject().AddComponent<QuestManager>();
  TitleRibbon(p, "QUESTS", {0, kPanelSize.y / 2 - 10}, {420, 110}, kOrange);
  WeeklyPart(quests, p);
  DailyPart(quests, p);
  quests->btn_back = RoundButton("Back", p, Icon::kClose, CloseCorner(kPanelSize), 110, kPink);
  return quests;
}

// Adds a QuestButton and a hidden badge to the given object, which must already have a
// RectTransform. Each call adds another set, so call it once per button.
QuestButton* MakeButton(GameObject& button) {
  RectTransform* r = button.GetComponent<RectTransform>();
  auto* quest = button.AddComponent<QuestButton>();
  // Puts the badge's centre 14 inside the top right corner. On a button of 150 that is (61, 61),
  // so the badge, 64 wide, reaches 18 past the edge.
  Vec2 corner = r->sizeDelta() / 2.f - Vec2{14, 14};
  Image* dot = Shape(r, "Badge", corner, {64, 64}, ShapeKind::Ellipse, Rgb255(232, 50, 46));
  dot->outlineWidth = 4;
  dot->outlineColor = kWhite;
  quest->warningDotObject = &dot->gameObject();
  quest->text_warning = QuestCaption(&dot->rect(), {0, 0}, {56, 56}, "0", 36, kWhite);
  dot->gameObject().SetActive(false);
  return quest;
}

QuestButton* BuildButton(RectTransform* parent, Vec2 pos) {
  Button* btn = RoundButton("QuestButton", parent, kTasks, pos, 150, kOrange);
  QuestCaption(btn->gameObject().GetComponent<RectTransform>(), {0, -96}, {220, 56}, "QUESTS", 40, kWhite);
  return MakeButton(btn->gameObject());
}

}  // namespace QuestLayout
}  // namespace wr
