/*
 * Drives the chat icon picker on a small hand-built tree: one open button and a list of three
 * icons. The list's active flag shows whether the picker is open.
 */
#include <gtest/gtest.h>

#include "match/ChatIconButton.h"
#include "match/SlotIcon.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "support/EngineFixture.h"

namespace wr::test {
namespace chat_icon_button_test {

class ChatIconButtonTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* root = GameObject::Create("Picker");
    picker = root->AddComponent<ChatIconButton>();
    picker->chatIcon = GameObject::Create("Open", &root->transform())->AddComponent<Button>();
    picker->slider = GameObject::Create("List", &root->transform());
    for (int i = 0; i < 3; ++i)
      picker->slotIcons.push_back(
          GameObject::Create("Icon", &picker->slider->transform())->AddComponent<SlotIcon>());
    // The icons must be in slotIcons before this frame, in which the picker numbers them and hides
    // the list.
    Frames(1);
  }
  ChatIconButton* picker = nullptr;
};

TEST_F(ChatIconButtonTest, IconsAreNumberedInOrderAndThePickerButtonTogglesTheList) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(picker->slotIcons[static_cast<std::size_t>(i)]->id, i);
  EXPECT_FALSE(picker->slider->activeSelf());
  picker->OpenIconList();
  EXPECT_TRUE(picker->slider->activeSelf());
  picker->OpenIconList();
  EXPECT_FALSE(picker->slider->activeSelf());
}

TEST_F(ChatIconButtonTest, PickingAnIconClosesTheList) {
  picker->OpenIconList();
  // The list has to be open first, or the check below would pass without the pick doing anything.
  picker->ShowIconChat(1);
  EXPECT_FALSE(picker->slider->activeSelf());
}

}  // namespace chat_icon_button_test
}  // namespace wr::test
