/*
 * Builds a chat bubble in two halves: an anchor with the ChatIcon component over the character,
 * and a round UI panel on the canvas that tracks the anchor. ChatIcon receives the panel and its
 * icons, all hidden at first.
 */
#include "content/templates/ChatBubble.h"

#include "content/ui/UiStyle.h"
#include "match/ChatIcon.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiWorldAnchor.h"

namespace wr {
namespace chat_bubble {
constexpr float kHeadHeight = 2.5f;
constexpr float kBubbleSize = 96;
constexpr float kIconSize = 64;
}  // namespace chat_bubble

void BuildChatBubble(GameObject& root) {
  GameObject* anchor = GameObject::Create("ChatIcon", &root.transform());
  anchor->transform().SetLocalPosition({0, chat_bubble::kHeadHeight, 0});
  auto* chat = anchor->AddComponent<ChatIcon>();
  GameObject* canvas = GameObject::Find("/Canvas");
  RectTransform* parent = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
  // Without a canvas the anchor and its ChatIcon remain, but with no icons and no holder assigned
  // here.
  if (!parent) return;
  RectTransform* bubble = RectTransform::Create("ChatBubble", parent);
  bubble->SetSizeDelta({chat_bubble::kBubbleSize, chat_bubble::kBubbleSize});
  bubble->transform().SetSiblingIndex(0);  // under every control
  bubble->gameObject().AddComponent<UiWorldAnchor>()->target = anchor;
  auto* back = bubble->gameObject().AddComponent<Image>();
  // Half the bubble's size as corner radius turns the square into a circle.
  back->cornerRadius = chat_bubble::kBubbleSize / 2;
  back->color = {1, 1, 1, 1};
  back->outlineWidth = 4;
  back->outlineColor = UiStyle::kInk;
  // Neither the bubble nor its icons take pointer hits, so controls they overlap stay usable.
  back->raycastTarget = false;
  for (std::uint32_t glyph : kChatIconGlyphs) {
    RectTransform* icon = RectTransform::Create("Icon", bubble);
    icon->SetSizeDelta({chat_bubble::kIconSize, chat_bubble::kIconSize});
    auto* image = icon->gameObject().AddComponent<Image>();
    image->icon = glyph;
    image->iconOnly = true;
    image->iconScale = 1;
    image->color = UiStyle::kGold;
    image->outlineWidth = 3;
    image->outlineColor = UiStyle::kInk;
    image->raycastTarget = false;
    icon->gameObject().SetActive(false);
    // Keeps the order of kChatIconGlyphs, so an index into the glyphs also fits this list.
    chat->iconList.push_back(&icon->gameObject());
  }
  bubble->gameObject().SetActive(false);
  chat->holder = &bubble->gameObject();
}

}  // namespace wr
