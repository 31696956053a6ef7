#pragma once
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "progression/HeadPiece.h"

namespace wr {

class GameObject;

using BeanAccessory = HeadPiece;

// The look of a character: one main colour with an optional pattern, and a small accessory
// on top of the head.
struct BeanSkin {
  Vec4 color = ColorHex(0xFF6F91);
  Pattern pattern = Pattern::None;
  Vec4 patternColor = ColorHex(0xFFFFFF);
  float patternScale = 7;
  BeanAccessory accessory = BeanAccessory::None;
  Vec4 accessoryColor = ColorHex(0xFFD23F);
};

// Fills `root` with the bean model ("BeanCharacter" template): child "Model" holding the
// limb hierarchy Hips, Hips/Body, Hips/Body/Head (with EyeL, EyeR and the Accessory slot),
// Hips/Body/ArmL, Hips/Body/ArmR, Hips/LegL, Hips/LegR. Each limb turns around its joint; its
// mesh is the child "Mesh". The feet stand at the root's y = 0 and the model faces +Z.
// "Model" carries the Animator with the bean's controller. Physics is left to the caller.
void BuildBeanCharacter(GameObject& root);

// Dresses a character built by BuildBeanCharacter (pass its root): body material and accessory.
// Returns the body material, shared by the body, head, arms and legs.
std::shared_ptr<Material> ApplyBeanSkin(GameObject& character, const BeanSkin& skin);

// Makes every body part of the character use `material` (team colours, hit flashes).
void SetBeanBodyMaterial(GameObject& character, std::shared_ptr<Material> material);

}  // namespace wr
