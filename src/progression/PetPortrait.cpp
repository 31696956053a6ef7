/*
 * Draws a pet's picture as a stack of child images inside the portrait's own rect. Show clears
 * what was there, notes the kind and gives a Painter to Draw, which holds one recipe of shapes for
 * each kind. Head, Eyes and PairOf place the groups that recur in those recipes. The recipes count
 * on later shapes covering earlier ones, so the order of the calls is part of the picture.
 */
#include "progression/PetPortrait.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/SkinPortrait.h"

namespace wr {
namespace {
constexpr Vec4 kPetInk{0.18f, 0.125f, 0.29f, 1};
constexpr Vec4 kWhite{1, 1, 1, 1};
constexpr std::uint32_t kBan = 0xf05e;

// Shade and Tint blend toward black and white but give the blend target c's own alpha, so only the
// colour changes and not the transparency. Shade(c, 0.3f) keeps 70% of each channel.
Vec4 Shade(Vec4 c, float by) { return glm::mix(c, Vec4{0, 0, 0, c.w}, by); }
Vec4 Tint(Vec4 c, float by) { return glm::mix(c, Vec4{1, 1, 1, c.w}, by); }

// A shape centred at `centre` (fractions of the portrait, y up) of `size` (fractions of the
// portrait's smaller side), turned by `degrees`.
class Painter {
 public:
  // The smaller side is measured once here, so parts keep these sizes until the next Show, even if
  // the rect is resized meanwhile.
  explicit Painter(RectTransform& r) : r_(r), unit_(std::min(r.size().x, r.size().y)) {}
  Image* Add(const char* name, Vec2 centre, Vec2 size, ShapeKind shape, Vec4 color, float degrees = 0,
             bool outline = true) {
    RectTransform* part = RectTransform::Create(name, &r_);
    // The place follows the rect's full width and height, while the size follows unit_ alone, so a
    // portrait that is not square spreads the parts without distorting them. On a 300 by 200 rect,
    // a width of 0.15 is 30 and an x of 0.62 lies 36 right of the middle.
    part->SetAnchor(centre);
    part->SetSizeDelta(size * unit_);
    part->SetAnchoredPosition({0, 0});
    part->transform().SetLocalEulerAngles({0, 0, degrees});
    auto* img = part->gameObject().AddComponent<Image>();
    img->shape = shape;
    img->color = color;
    img->raycastTarget = false;
    // Half the shorter side rounds the ends completely: an ear of 0.16 by 0.36 with unit_ 200 is
    // 32 by 72 with a radius of 16, a capsule.
    if (shape == ShapeKind::RoundedRect) img->cornerRadius = std::min(size.x, size.y) * unit_ / 2;
    if (outline) {
      img->outlineWidth = 4;
      img->outlineColor = kPetInk;
    }
    return img;
  }

 private:
  RectTransform& r_;
  float unit_;
};

// `gap` is the distance from the middle to each eye, so 0.12 puts them at 0.38 and 0.62. The
// pupils shift the same way in both eyes instead of being mirrored, which gives the pet one
// direction to look in, and they go without an outline because it would have their own colour.
void Eyes(Painter& p, float y, float gap, Vec4 white = kWhite) {
  for (float side : {-1.f, 1.f}) {
    p.Add("Eye", {0.5f + side * gap, y}, {0.15f, 0.17f}, ShapeKind::Ellipse, white);
    p.Add("Pupil", {0.5f + side * gap + 0.01f, y - 0.01f}, {0.08f, 0.1f}, ShapeKind::Ellipse, kPetInk, 0,
          false);
  }
}

// Takes the left part and mirrors it about x = 0.5, turning the copy the other way: {0.22, 0.6} at
// -20 degrees gives a twin at {0.78, 0.6} and 20 degrees.
void PairOf(Painter& p, const char* name, Vec2 left, Vec2 size, ShapeKind shape, Vec4 color, float degrees) {
  p.Add(name, left, size, shape, color, degrees);
  p.Add(name, {1 - left.x, left.y}, size, shape, color, -degrees);
}

// Lays down shadow, body and head from back to front. What should peek out from behind the pet has
// to be added before this call, and the face after it.
void Head(Painter& p, Vec4 c) {
  p.Add("Shadow", {0.5f, 0.1f}, {0.6f, 0.1f}, ShapeKind::Ellipse, {0, 0, 0, 0.2f}, 0, false);
  p.Add("Body", {0.5f, 0.3f}, {0.62f, 0.36f}, ShapeKind::Ellipse, Shade(c, 0.06f));
  p.Add("Head", {0.5f, 0.55f}, {0.64f, 0.58f}, ShapeKind::Ellipse, c);
}

// Each kind returns from its own case and there is no default, so a value outside the enum draws
// nothing.
void Draw(Painter& p, const PetAvatar& pet) {
  Vec4 c = HexColor(pet.color);
  switch (pet.kind) {
    case PetKind::None: {
      Image* ban = p.Add("Ban", {0.5f, 0.5f}, {0.62f, 0.62f}, ShapeKind::Ellipse, Vec4{0.55f, 0.5f, 0.65f, 1},
                         0, false);
      ban->icon = kBan;
      ban->iconOnly = true;
      ban->iconScale = 1;
      return;
    }
    case PetKind::Chick:
      Head(p, c);
      p.Add("Tuft", {0.5f, 0.86f}, {0.1f, 0.16f}, ShapeKind::Ellipse, c, 15);
      p.Add("Beak", {0.5f, 0.5f}, {0.16f, 0.1f}, ShapeKind::Ellipse, Vec4{1, 0.55f, 0.1f, 1});
      Eyes(p, 0.62f, 0.12f);
      return;
    case PetKind::Puppy:
      PairOf(p, "Ear", {0.22f, 0.6f}, {0.16f, 0.36f}, ShapeKind::RoundedRect, Shade(c, 0.3f), -20);
      Head(p, c);
      p.Add("Muzzle", {0.5f, 0.46f}, {0.3f, 0.2f}, ShapeKind::Ellipse, Tint(c, 0.6f));
      p.Add("Nose", {0.5f, 0.5f}, {0.1f, 0.07f}, ShapeKind::Ellipse, kPetInk, 0, false);
      Eyes(p, 0.63f, 0.12f);
      return;
    case PetKind::Kitten:
      PairOf(p, "Ear", {0.28f, 0.8f}, {0.16f, 0.22f}, ShapeKind::RoundedRect, c, 25);
      Head(p, c);
      p.Add("Nose", {0.5f, 0.5f}, {0.07f, 0.05f}, ShapeKind::Ellipse, Vec4{1, 0.5f, 0.6f, 1}, 0, false);
      PairOf(p, "Whisker", {0.22f, 0.47f}, {0.16f, 0.02f}, ShapeKind::Rect, kPetInk, 8);
      Eyes(p, 0.62f, 0.12f, Vec4{0.7f, 1, 0.5f, 1});
      return;
    case PetKind::Bunny:
      PairOf(p, "Ear", {0.38f, 0.88f}, {0.13f, 0.42f}, ShapeKind::RoundedRect, c, 8);
      PairOf(p, "EarInside", {0.38f, 0.88f}, {0.06f, 0.3f}, ShapeKind::RoundedRect, Vec4{1, 0.7f, 0.8f, 1},
             8);
      Head(p, c);
      p.Add("Nose", {0.5f, 0.49f}, {0.07f, 0.05f}, ShapeKind::Ellipse, Vec4{1, 0.5f, 0.6f, 1}, 0, false);
      Eyes(p, 0.6f, 0.12f);
      return;
    case PetKind::Frog:
      Head(p, c);
      // The bumps go on after the head to stand on top of it, and the eyes below use the same
      // height and a gap of 0.17, which centres them on the bumps at 0.33 and 0.67.
      PairOf(p, "EyeBump", {0.33f, 0.8f}, {0.22f, 0.22f}, ShapeKind::Ellipse, c, 0);
      p.Add("Mouth", {0.5f, 0.45f}, {0.36f, 0.04f}, ShapeKind::RoundedRect, Shade(c, 0.5f), 0, false);
      Eyes(p, 0.8f, 0.17f);
      return;
    case PetKind::Piglet:
      PairOf(p, "Ear", {0.26f, 0.78f}, {0.16f, 0.16f}, ShapeKind::RoundedRect, Shade(c, 0.1f), 35);
      Head(p, c);
      p.Add("Snout", {0.5f, 0.47f}, {0.24f, 0.16f}, ShapeKind::Ellipse, Shade(c, 0.15f));
      PairOf(p, "Nostril", {0.46f, 0.47f}, {0.04f, 0.06f}, ShapeKind::Ellipse, kPetInk, 0);
      Eyes(p, 0.63f, 0.13f);
      return;
    case PetKind::Penguin:
      PairOf(p, "Flipper", {0.2f, 0.32f}, {0.12f, 0.3f}, ShapeKind::RoundedRect, c, -25);
      Head(p, c);
      // The white face is smaller than the head under it (0.46 by 0.42 against 0.64 by 0.58), so a
      // rim of the pet's colour stays visible.
      p.Add("Face", {0.5f, 0.5f}, {0.46f, 0.42f}, ShapeKind::Ellipse, kWhite);
      p.Add("Belly", {0.5f, 0.26f}, {0.4f, 0.24f}, ShapeKind::Ellipse, kWhite);
      p.Add("Beak", {0.5f, 0.47f}, {0.12f, 0.08f}, ShapeKind::Ellipse, Vec4{1, 0.6f, 0.1f, 1});
      Eyes(p, 0.58f, 0.1f);
      return;
    case PetKind::Fox:
      PairOf(p, "Ear", {0.26f, 0.82f}, {0.18f, 0.26f}, ShapeKind::RoundedRect, c, 22);
      // The tail comes before Head so the body hides its root, and the tip follows the tail to
      // cover its end.
      p.Add("Tail", {0.82f, 0.3f}, {0.22f, 0.4f}, ShapeKind::Ellipse, c, -40);
      p.Add("TailTip", {0.9f, 0.44f}, {0.12f, 0.14f}, ShapeKind::Ellipse, kWhite, -40);
      Head(p, c);
      p.Add("Muzzle", {0.5f, 0.44f}, {0.36f, 0.24f}, ShapeKind::Ellipse, kWhite);
      p.Add("Nose", {0.5f, 0.5f}, {0.08f, 0.06f}, ShapeKind::Ellipse, kPetInk, 0, false);
      Eyes(p, 0.63f, 0.12f);
      return;
    case PetKind::Panda:
      PairOf(p, "Ear", {0.26f, 0.8f}, {0.18f, 0.18f}, ShapeKind::Ellipse, kPetInk, 0);
      Head(p, c);
      // The patches share the eyes' x positions, 0.38 and 0.62, and are slightly larger than the
      // eyes, so a dark edge remains around them.
      PairOf(p, "Patch", {0.38f, 0.6f}, {0.16f, 0.2f}, ShapeKind::Ellipse, kPetInk, -20);
      p.Add("Nose", {0.5f, 0.48f}, {0.09f, 0.06f}, ShapeKind::Ellipse, kPetInk, 0, false);
      Eyes(p, 0.61f, 0.12f);
      return;
    case PetKind::Dragon:
      PairOf(p, "Wing", {0.16f, 0.42f}, {0.2f, 0.34f}, ShapeKind::RoundedRect, Shade(c, 0.25f), 35);
      PairOf(p, "Horn", {0.34f, 0.86f}, {0.08f, 0.2f}, ShapeKind::RoundedRect, Vec4{1, 0.85f, 0.3f, 1}, 15);
      Head(p, c);
      p.Add("Belly", {0.5f, 0.27f}, {0.34f, 0.22f}, ShapeKind::Ellipse, Vec4{1, 0.85f, 0.45f, 1});
      PairOf(p, "Nostril", {0.45f, 0.48f}, {0.04f, 0.05f}, ShapeKind::Ellipse, kPetInk, 0);
      Eyes(p, 0.62f, 0.12f, Vec4{1, 0.95f, 0.5f, 1});
      return;
  }
}
}  // namespace

void PetPortrait::Show(const PetAvatar& pet) {
  // Loops over a copy, so a change to the child list during the destroying cannot disturb the
  // walk. Every child goes, whoever added it, so nothing else should be parented under a portrait.
  for (Transform* child : std::vector<Transform*>(transform().children()))
    GameObject::Destroy(&child->gameObject());
  // Set before the rect is looked up, so shownKind() reports the pet even when there is no
  // RectTransform to draw into.
  shownKind_ = pet.kind;
  auto* self = GetComponent<RectTransform>();
  if (!self) return;
  Painter painter(*self);
  Draw(painter, pet);
}

}  // namespace wr
