/*
 * Builds a round chat button and, to its right, a strip holding one icon button per chat glyph.
 * The picker component on the root object receives the button, the strip and the icon slots. The
 * strip's width is worked out from the number of glyphs, so adding one needs no change here.
 */
#include "content/ui/ChatPickerLayout.h"

#include "content/templates/ChatBubble.h"
#include "content/ui/UiFactory.h"
#include "content/ui/UiStyle.h"
#include "match/ChatIconButton.h"
#include "match/SlotIcon.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace wr {
namespace chat_picker {
constexpr std::uint32_t kChatGlyph = 0xf075;  // comment
constexpr float kButtonSize = 110;
constexpr Vec2 kButtonPos{90, -230};  // under the pause button
constexpr float kIconSize = 96;
constexpr float kIconGap = 12;
}  // namespace chat_picker

void BuildChatPicker(RectTransform& controls) {
  using namespace chat_picker;
  RectTransform* root = RectTransform::Create("ChatPicker", &controls);
  root->SetAnchor({0, 1});
  root->SetAnchoredPosition(kButtonPos);
  root->SetSizeDelta({kButtonSize, kButtonSize});
  auto* picker = root->gameObject().AddComponent<ChatIconButton>();
  picker->chatIcon =
      UiFactory::RoundButton("ChatButton", root, kChatGlyph, {0, 0}, kButtonSize, UiStyle::kBlue);

  // One gap before each icon and one after the last: three glyphs would give 3 * 108 + 12 = 336.
  const float width = kChatIconGlyphs.size() * (kIconSize + kIconGap) + kIconGap;
  RectTransform* list = RectTransform::Create("IconList", root);
  list->SetSizeDelta({width, kIconSize + 2 * kIconGap});
  // Half the button, a gap and half the strip, so the strip starts 12 to the right of the button
  // however wide it is.
  list->SetAnchoredPosition({kButtonSize / 2 + kIconGap + width / 2, 0});
  auto* back = list->gameObject().AddComponent<Image>();
  back->color = {1, 1, 1, 0.92f};
  back->cornerRadius = (kIconSize + 2 * kIconGap) / 2;
  back->outlineWidth = 4;
  back->outlineColor = UiStyle::kInk;
  picker->slider = &list->gameObject();
  for (std::size_t i = 0; i < kChatIconGlyphs.size(); ++i) {
    // Icon centres counted from the strip's middle; with three glyphs they fall at -108, 0 and
    // 108.
    float x = -width / 2 + kIconGap + kIconSize / 2 + static_cast<float>(i) * (kIconSize + kIconGap);
    Button* icon =
        UiFactory::RoundButton("Icon", list, kChatIconGlyphs[i], {x, 0}, kIconSize, UiStyle::kGold);
    // Slots are appended in glyph order, so slot i shows glyph i.
    picker->slotIcons.push_back(icon->gameObject().AddComponent<SlotIcon>());
  }
}

}  // namespace wr
