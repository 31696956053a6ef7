/*
 * Checks the life of a toast message: it shows, hides by itself, turns away requests made
 * meanwhile, and recovers when it is interrupted. The fixture builds the manager with a bare
 * banner, icon and text, and the tests move time forward in frames between requests.
 */
#include <gtest/gtest.h>

#include "frontend/DialogManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace wr::test {
namespace {

class DialogManagerTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The manager stays on an always-active holder; only the banner below it hides.
    RectTransform* holder = RectTransform::Create("Dialog", root());
    dialog = holder->gameObject().AddComponent<DialogManager>();
    RectTransform* banner = Box("Banner", &holder->transform(), {0, 0}, {900, 140});
    dialog->banner = banner;
    dialog->icon = Box("Icon", &banner->transform(), {-380, 0}, {100, 100});
    dialog->text = RectTransform::Create("Text", banner)->gameObject().AddComponent<Text>();
  }
  // Frames of 1/60 s.
  void Seconds(float s) { Frames(static_cast<int>(s * 60)); }
  DialogManager* dialog = nullptr;
};

TEST_F(DialogManagerTest, ShowsTheMessageThenHides) {
  dialog->ActiveDialog("Map's Locked!");
  // The message is still up after 1.5 seconds and gone after 1.5 + 3.5 = 5.
  Seconds(1.5f);
  EXPECT_TRUE(dialog->isShowing());
  EXPECT_EQ(dialog->text->text, "Map's Locked!");
  EXPECT_TRUE(dialog->text->gameObject().activeSelf());
  Seconds(3.5f);
  EXPECT_FALSE(dialog->isShowing());
  EXPECT_FALSE(dialog->text->gameObject().activeSelf());
}

TEST_F(DialogManagerTest, ARequestWhileOneShowsIsDropped) {
  dialog->ActiveDialog("Ads not available!");
  Seconds(1);
  // This request arrives one second into the first toast. It is neither queued nor allowed to
  // replace the text, so the first message remains and then hides on its usual schedule.
  dialog->ActiveDialog("Map's Locked!");
  Seconds(1);
  EXPECT_EQ(dialog->text->text, "Ads not available!");
  Seconds(3);
  ASSERT_FALSE(dialog->isShowing());
  // The dropped message never comes back; a new request after the toast shows normally.
  dialog->ActiveDialog("CMP not available!");
  Seconds(1);
  EXPECT_EQ(dialog->text->text, "CMP not available!");
}

TEST_F(DialogManagerTest, AToastCutShortDoesNotBlockTheNext) {
  dialog->ActiveDialog("first");
  Seconds(0.5f);
  // Switching the holder off half a second in interrupts the toast before it can hide itself. Its
  // showing state must be cleared all the same, or later requests would be dropped as if a toast
  // were still up.
  dialog->gameObject().SetActive(false);
  dialog->gameObject().SetActive(true);
  EXPECT_FALSE(dialog->banner->gameObject().activeSelf());
  EXPECT_FALSE(dialog->isShowing());
  dialog->ActiveDialog("second");
  Seconds(1);
  EXPECT_EQ(dialog->text->text, "second");
}

}  // namespace
}  // namespace wr::test
