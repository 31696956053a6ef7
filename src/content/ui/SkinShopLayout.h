#pragma once
#include "platform/ui/RectTransform.h"

namespace wr {

class GameObject;
class NewSkinManager;
class SkinButton;
class SkinShopController;
class UnlockSkinManager;

// The skin shop's screens in the game's look. Each builder makes its screen under `parent`
// with every field of its component filled in; the cross links are set by the caller.
namespace SkinShopLayout {
// The template of one shop entry ("SkinShopContent").
inline constexpr const char* kEntryTemplate = "SkinShopContent";
SkinShopController* BuildShop(RectTransform* parent);
UnlockSkinManager* BuildUnlockWheel(RectTransform* parent);
NewSkinManager* BuildReveal(RectTransform* parent);
// The home screen's button that opens the shop.
SkinButton* BuildButton(RectTransform* parent, Vec2 pos);
// Makes a button of the home screen the shop's button: raised above the tutorial veil at
// its hint, with the pointing hand beside it.
SkinButton* MakeButton(GameObject& button);
}  // namespace SkinShopLayout

}  // namespace wr
