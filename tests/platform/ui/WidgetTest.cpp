/*
 * Exercises the interactive and drawn widgets: snap list, input field, toggle, joystick, text,
 * filled images, pop motion and world anchors. Input is queued through Input or UiTest and takes
 * effect when frames run, after which the tests read widget state, listener records or the
 * vertices in Overlay2D. The canvas is 1920 x 1080 at scale 1, so canvas units equal pixels and
 * expected positions can be worked out from the centre at 960, 540.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Overlay2D.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Mask.h"
#include "platform/ui/SnapList.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiMotion.h"
#include "platform/ui/UiTestInput.h"
#include "platform/ui/UiWorldAnchor.h"

namespace wr {
namespace {

class Widgets : public test::UiFixture {};

// Builds a list of five cards and records the reported selections. With card i resting 600 * i
// right of the centre, selecting it means a content x of -600 * i, which is the value the tests
// check.
class SnapListTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    RectTransform* view = Box("List", root(), {0, 0}, {1600, 600});
    view->gameObject().AddComponent<Mask>();
    list = view->gameObject().AddComponent<SnapList>();
    list->cardWidth = 500;
    list->spacing = 100;  // cards 600 apart
    list->content = RectTransform::Create("Content", view);
    // The cards are all created at the same spot; spreading them out is left to the list.
    for (int i = 0; i < 5; ++i)
      Box("Card" + std::to_string(i), &list->content->transform(), {0, 0}, {500, 500});
    list->AddSelectionListener([this](int i) { reported.push_back(i); });
    Frames(1);
  }
  SnapList* list = nullptr;
  std::vector<int> reported;
};

TEST_F(SnapListTest, SnapsToTheNearestCardAndReportsIt) {
  // Drag left by 1.4 cards, slowly enough to be no flick: card 1 is nearest.
  UiTest::Drag({960, 540}, {960 - 840, 540}, 60);
  // Lets the snap animation finish. The drag of 840 is 1.4 card steps, so the content comes to
  // rest at -600 and Card1 at 960 + 600 - 600 = 960.
  Frames(30);
  EXPECT_EQ(list->selectedIndex(), 1);
  EXPECT_NEAR(list->content->transform().localPosition().x, -600, 1e-3);
  EXPECT_NEAR(GameObject::Find("Card1")->GetComponent<RectTransform>()->ScreenCenter().x, 960, 1e-2);
  EXPECT_EQ(reported.back(), 1);
}

TEST_F(SnapListTest, AFlickMovesOnOneCardAndTheEndsHold) {
  // 200 is only a third of a card step, so the nearest card would still be card 0; it is the speed
  // that moves the list on to card 1.
  UiTest::Drag({960, 540}, {960 - 200, 540}, 2);  // short and fast
  Frames(30);
  EXPECT_EQ(list->selectedIndex(), 1);
  // 3000 is five card steps to the right from card 1, and the content must still come back to 0
  // rather than rest beyond the first card.
  UiTest::Drag({960, 540}, {960 + 3000, 540}, 10);  // far past the first card
  Frames(30);
  EXPECT_EQ(list->selectedIndex(), 0);
  EXPECT_NEAR(list->content->transform().localPosition().x, 0, 1e-3);
}

TEST_F(SnapListTest, ScrollsToAnIndexWithOrWithoutAnimation) {
  list->ScrollToIndex(3, false);
  EXPECT_NEAR(list->content->transform().localPosition().x, -1800, 1e-3);
  list->ScrollToIndex(2, true);
  EXPECT_NEAR(list->content->transform().localPosition().x, -1800, 1e-3);  // slides from here
  Frames(30);
  EXPECT_NEAR(list->content->transform().localPosition().x, -1200, 1e-3);
  // Scrolling from code is reported too, with or without animation, and the frame run in SetUp has
  // reported nothing.
  EXPECT_EQ(reported, (std::vector<int>{3, 2}));
}

TEST_F(SnapListTest, AButtonOnACardLosesItsClickWhenTheListIsDragged) {
  int clicks = 0;
  auto* b = GameObject::Find("Card0")->AddComponent<Button>();
  b->AddListener([&] { ++clicks; });
  // The release at x = 860 is still over Card0, even with the card moved 100 to the left, so the
  // click is lost to the drag and not to a release off the button.
  UiTest::Drag({960, 540}, {960 - 100, 540}, 20);
  EXPECT_EQ(clicks, 0);
  Frames(30);
  UiTest::Click(GameObject::Find("Card0"));
  EXPECT_EQ(clicks, 1);
}

// Wires an input field to its text and placeholder, limits it to six characters and records each
// value passed to the end-edit listener.
class InputFieldTest : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    RectTransform* box = Box("Name", root(), {0, 0}, {600, 100});
    field = box->gameObject().AddComponent<InputField>();
    RectTransform* label = RectTransform::Create("Text", box);
    label->Stretch();
    field->textComponent = label->gameObject().AddComponent<Text>();
    RectTransform* hint = RectTransform::Create("Placeholder", box);
    hint->Stretch();
    field->placeholder = hint->gameObject().AddComponent<Text>();
    field->placeholder->text = "Your name";
    field->characterLimit = 6;
    field->AddEndEditListener([this](const std::string& s) { ended.push_back(s); });
    Frames(1);
  }
  void Type(const std::string& s) {
    Input::AddText(s);
    Frames(1);
  }
  // The key is held for one frame and up for the next, so that repeated calls count as separate
  // presses.
  void Key(const char* k) {
    Input::SetKey(k, true);
    Frames(1);
    Input::SetKey(k, false);
    Frames(1);
  }
  InputField* field = nullptr;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingBackspaceAndMaxLength) {
  Type("ignored");  // not focused yet
  EXPECT_EQ(field->text(), "");
  UiTest::Click(&field->gameObject());
  EXPECT_TRUE(field->isFocused());
  Type("Bé");
  // The newline is dropped: it neither enters the text nor ends the edit, as the backspaces below
  // still work.
  Type("an\n");
  EXPECT_EQ(field->text(), "Béan");
  EXPECT_EQ(field->textComponent->text, "Béan");
  EXPECT_FALSE(field->placeholder->gameObject().activeSelf());
  Key("backspace");
  Key("backspace");
  Key("backspace");
  EXPECT_EQ(field->text(), "B");  // the two-byte é went as one
  // B plus seven typed characters would make eight, so the last two, 4 and 5, are cut off.
  Type("ob12345");
  EXPECT_EQ(field->text(), "Bob123");  // six code points at most
  Key("return");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"Bob123"});
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndThePlaceholderReturnsWhenEmpty) {
  UiTest::Click(&field->gameObject());
  Type("x");
  Key("backspace");
  // Emptying the text is enough to bring the placeholder back; this is checked before the press
  // elsewhere ends the edit.
  EXPECT_TRUE(field->placeholder->gameObject().activeSelf());
  UiTest::ClickAt({100, 100});
  EXPECT_FALSE(field->isFocused());
  // The listener is called once, even though the text ended up as empty as it began.
  EXPECT_EQ(ended, std::vector<std::string>{""});
}

TEST_F(Widgets, TogglesFlipAndTellTheirListeners) {
  RectTransform* r = Box("Sound", root(), {0, 0}, {120, 120});
  auto* mark = RectTransform::Create("Check", r);
  auto* t = r->gameObject().AddComponent<Toggle>();
  t->checkmark = &mark->gameObject();
  std::vector<bool> seen;
  t->AddValueListener([&](bool on) { seen.push_back(on); });
  // The mark starts out active, and this frame brings it in line with the toggle's off state.
  Frames(1);
  EXPECT_FALSE(mark->gameObject().activeSelf());
  UiTest::Click(&r->gameObject());
  UiTest::Click(&r->gameObject());
  // The second argument keeps the listeners quiet, so seen holds just the two clicks while the
  // mark still changes.
  t->SetIsOn(true, false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(mark->gameObject().activeSelf());
}

TEST_F(Widgets, JoystickReportsThePullWhileHeld) {
  RectTransform* base = Box("Stick", root(), {-600, -200}, {300, 300});
  auto* stick = base->gameObject().AddComponent<Joystick>();
  stick->handle = Box("Handle", &base->transform(), {0, 0}, {120, 120});
  Vec2 c = base->ScreenCenter();
  // The base is 300 wide, so its radius is 150 and a pull of 75 reads as 0.5.
  Input::SetMousePosition(c + Vec2{75, 0});
  Input::SetMouseButton(0, true);
  Frames(1);
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-3);
  EXPECT_NEAR(stick->Vertical(), 0, 1e-3);
  // Screen y grows downwards while Vertical and anchored y grow upwards, so -600 here gives +1 and
  // a handle at +150. The held stick keeps following the pointer outside its own rect.
  Input::SetMousePosition(c + Vec2{0, -600});  // far above: clamped to the rim
  Frames(1);
  EXPECT_NEAR(stick->Vertical(), 1, 1e-3);
  EXPECT_NEAR(stick->handle->anchoredPosition().y, 150, 1e-2);
  Input::SetMouseButton(0, false);
  Frames(1);
  EXPECT_EQ(stick->Direction(), Vec2(0, 0));
}

TEST_F(Widgets, TextPutsItsGlyphQuadsInsideTheLabel) {
  RectTransform* r = RectTransform::Create("Label", root());
  r->SetSizeDelta({800, 120});
  r->SetAnchoredPosition({200, 300});
  auto* text = r->gameObject().AddComponent<Text>();
  text->text = "Play now!";
  text->fontSize = 64;
  Frames(1);
  const auto& v = Overlay2D::Get().vertices();
  // The text has nine characters, but the space produces no quad.
  ASSERT_EQ(v.size(), 8u * 4);  // eight visible glyphs, a quad each
  Rect2D box = r->ScreenRect();
  float minX = 1e9f, maxX = -1e9f;
  for (const Vertex2D& p : v) {
    EXPECT_GE(p.position.x, box.x);
    EXPECT_LE(p.position.x, box.x + box.w);
    EXPECT_GE(p.position.y, box.y);
    EXPECT_LE(p.position.y, box.y + box.h);
    minX = std::min(minX, p.position.x);
    maxX = std::max(maxX, p.position.x);
  }
  // Centred: the same margin on both sides, within a glyph's side bearing.
  EXPECT_NEAR(minX - box.x, box.x + box.w - maxX, 8);
  ASSERT_FALSE(Overlay2D::Get().commands().empty());
  EXPECT_NE(Overlay2D::Get().commands()[0].texture, nullptr);
}

TEST_F(Widgets, WrappedTextBreaksAtSpacesWithinTheWidth) {
  RectTransform* r = RectTransform::Create("Para", root());
  r->SetSizeDelta({300, 400});
  auto* text = r->gameObject().AddComponent<Text>();
  text->text = "Searching for a match! Please wait";
  text->wrap = true;
  Text::Layout l = text->ComputeLayout();
  EXPECT_LE(l.size.x, 300);
  // More than 2.5 line heights means the text broke into at least three lines.
  EXPECT_GT(l.size.y, 2.5f * l.lineHeight);
}

TEST_F(Widgets, FillAmountCutsTheShape) {
  RectTransform* r = Box("Bar", root(), {0, 0}, {400, 100});
  auto* img = r->GetComponent<Image>();
  // Draws a frame before measuring, so changes to the image must be made before the call. With no
  // vertices it would return -1e9, which is why the zero fill is checked separately.
  auto maxX = [&] {
    Frames(1);
    float m = -1e9f;
    for (const Vertex2D& p : Overlay2D::Get().vertices()) m = std::max(m, p.position.x);
    return m;
  };
  img->fillMethod = FillMethod::Horizontal;
  img->fillAmount = 0.25f;
  // The bar runs from x 760 to 1160, and a quarter of its 400 width ends at 860.
  EXPECT_NEAR(maxX(), 760 + 100, 0.01f);  // the cut edge stays sharp: no feather beyond it
  img->fillMethod = FillMethod::Radial;
  img->fillAmount = 0.25f;  // the quarter from twelve to three o'clock
  // This quarter reaches the bar's right edge at 1160, where the soft outer edge adds 1.2.
  EXPECT_NEAR(maxX(), 960 + 200 + 1.2f, 0.01f);
  img->fillAmount = 0;
  Frames(1);
  EXPECT_TRUE(Overlay2D::Get().vertices().empty());
}

TEST_F(Widgets, ThePopReturnsTheScaleToWhereItStarted) {
  RectTransform* popup = Box("Popup", root(), {0, 0}, {600, 400});
  // A start scale other than 1 shows that the pop returns to the object's own scale and not to a
  // fixed one.
  popup->transform().SetLocalScale({1.2f, 1.2f, 1});
  UiMotion::Pop(popup->transform());
  Frames(6);
  EXPECT_GT(glm::length(popup->transform().localScale() - Vec3{1.2f, 1.2f, 1}), 0.01f);
  // The second pop starts from a scale that is off by more than 0.01, yet must end at 1.2 and not
  // at the scale it interrupted.
  UiMotion::Pop(popup->transform());  // opened again mid-pop
  Frames(20);
  EXPECT_NEAR(glm::length(popup->transform().localScale() - Vec3{1.2f, 1.2f, 1}), 0, 1e-4);
}

TEST_F(Widgets, WorldAnchorsFollowTheProjectionAndHideBehindTheCamera) {
  RectTransform* tag = Box("NameTag", root(), {0, 0}, {200, 50});
  auto* anchor = tag->gameObject().AddComponent<UiWorldAnchor>();
  anchor->worldPoint = {1, 2, 5};
  int clicks = 0;
  tag->gameObject().AddComponent<Button>()->AddListener([&] { ++clicks; });
  // A stand-in camera: x, y map straight to pixels; negative z is behind.
  UiWorldAnchor::SetProjection([](Vec3 w, Vec2& s) {
    s = {w.x * 100, w.y * 100};
    return w.z > 0;
  });
  Frames(1);
  EXPECT_NEAR(tag->ScreenCenter().x, 100, 1e-2);
  EXPECT_NEAR(tag->ScreenCenter().y, 200, 1e-2);
  EXPECT_FALSE(Overlay2D::Get().vertices().empty());
  // Only the sign of z changes, so the point still projects to 100, 200. The click there would hit
  // the tag if it were merely undrawn and not also closed to input.
  anchor->worldPoint = {1, 2, -5};
  Frames(1);
  EXPECT_TRUE(Overlay2D::Get().vertices().empty());
  UiTest::ClickAt({100, 200});
  EXPECT_EQ(clicks, 0);
  // The projection is static, so it is cleared here to keep it from reaching later tests.
  UiWorldAnchor::SetProjection(nullptr);
}

}  // namespace
}  // namespace wr
