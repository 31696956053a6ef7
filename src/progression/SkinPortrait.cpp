/*
 * Draws a skin as a flat picture built from UI shapes. Show removes the previous picture and
 * builds a new one from the skin's colours, and each shape goes through Piece, which places it by
 * fractions of its parent's rect. Pattern and face are children of the body, while the head piece
 * belongs to the card because it reaches above the body. Later pieces lie over earlier ones, so
 * the order of the calls in Show matters.
 */
#include "progression/SkinPortrait.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/HeadPiece.h"

namespace wr {
namespace {
constexpr Vec4 kInk{0.18f, 0.125f, 0.29f, 1};

// Blends towards white: 0 keeps the colour and 1 gives white. Lighter and Darker both keep the
// alpha.
Vec4 Lighter(Vec4 c, float by) { return glm::mix(c, Vec4{1, 1, 1, c.w}, by); }
Vec4 Darker(Vec4 c, float by) { return glm::mix(c, Vec4{0, 0, 0, c.w}, by); }

// A shape covering the part of `parent` between two corners given as fractions (y up).
Image* Piece(RectTransform& parent, const char* name, Vec2 from, Vec2 to, ShapeKind shape, Vec4 color) {
  RectTransform* r = RectTransform::Create(name, &parent);
  r->SetAnchors(from, to);
  // With anchors on the two corners and no extra size, the rect is exactly that part of the parent
  // and follows its size.
  r->SetSizeDelta({0, 0});
  r->SetAnchoredPosition({0, 0});
  auto* img = r->gameObject().AddComponent<Image>();
  img->shape = shape;
  img->color = color;
  // The shapes do not catch presses, so a button beneath the picture still gets them.
  img->raycastTarget = false;
  return img;
}

// The shorter side, in the parent's units, of the part between two corners. Callers derive corner
// radii from it, so the rounding scales with the card.
float Shortest(RectTransform& r, Vec2 from, Vec2 to) {
  Vec2 s = r.size() * (to - from);
  return std::min(s.x, s.y);
}

void Pattern(RectTransform& body, const SkinMaterial& m) {
  Vec4 c = HexColor(m.secondColor);
  switch (m.pattern) {
    case SkinPattern::Stripes:
      for (int i = 0; i < 3; ++i) {
        // The bands start at 0.12, 0.26 and 0.4 and are 0.07 high, so the top one ends at 0.47,
        // below the face at 0.56.
        float y = 0.12f + 0.14f * static_cast<float>(i);
        Piece(body, "Stripe", {0.04f, y}, {0.96f, y + 0.07f}, ShapeKind::RoundedRect, c)->cornerRadius = 6;
      }
      break;
    case SkinPattern::Dots:
      // These are lower left corners; the highest dot ends at 0.54, just under the face.
      for (Vec2 p : {Vec2{0.22f, 0.2f}, Vec2{0.62f, 0.14f}, Vec2{0.42f, 0.38f}, Vec2{0.7f, 0.42f}})
        Piece(body, "Dot", p, p + Vec2{0.2f, 0.12f}, ShapeKind::Ellipse, c);
      break;
    case SkinPattern::Checks:
      for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
          if ((row + col) % 2 == 0) {
            // Only cells with an even row plus column are drawn: columns 0 and 2 in the lower row,
            // 1 and 3 in the upper. The grid ends at 0.94 across and 0.44 up.
            Vec2 p{0.06f + 0.22f * static_cast<float>(col), 0.12f + 0.16f * static_cast<float>(row)};
            Piece(body, "Check", p, p + Vec2{0.22f, 0.16f}, ShapeKind::Rect, c);
          }
      break;
    case SkinPattern::None:
      break;
  }
}

void Face(RectTransform& body) {
  Image* visor =
      Piece(body, "Face", {0.16f, 0.56f}, {0.84f, 0.84f}, ShapeKind::RoundedRect, {1, 1, 1, 0.95f});
  // Half the shorter side makes a pill: on a 200 by 300 body the visor is 136 by 84, so the radius
  // is 42.
  visor->cornerRadius = Shortest(body, {0.16f, 0.56f}, {0.84f, 0.84f}) / 2;
  visor->outlineWidth = 3;
  visor->outlineColor = kInk;
  for (float x : {0.3f, 0.58f}) Piece(body, "Eye", {x, 0.62f}, {x + 0.12f, 0.78f}, ShapeKind::Ellipse, kInk);
}
// One outlined shape of the card's head piece.
Image* HatPart(RectTransform& card, const char* name, Vec2 from, Vec2 to, ShapeKind shape, Vec4 color) {
  Image* part = Piece(card, name, from, to, shape, color);
  if (shape == ShapeKind::RoundedRect) part->cornerRadius = Shortest(card, from, to) / 3;
  part->outlineWidth = 4;
  part->outlineColor = kInk;
  return part;
}

// The head piece the 3D model wears, drawn flat on top of the card's bean.
void HeadPieceOnCard(RectTransform& card, HeadPiece piece, Vec4 color) {
  switch (piece) {
    case HeadPiece::None:
      break;
    case HeadPiece::Cap:
      HatPart(card, "CapCrown", {0.34f, 0.8f}, {0.66f, 0.94f}, ShapeKind::Ellipse, color);
      HatPart(card, "CapPeak", {0.5f, 0.79f}, {0.78f, 0.84f}, ShapeKind::RoundedRect, color);
      break;
    case HeadPiece::TopHat:
      HatPart(card, "TopHatBrim", {0.27f, 0.8f}, {0.73f, 0.85f}, ShapeKind::RoundedRect, color);
      // Starts at 0.84, inside the brim that ends at 0.85, so no gap shows between them.
      HatPart(card, "TopHatCrown", {0.37f, 0.84f}, {0.63f, 0.99f}, ShapeKind::RoundedRect, color);
      break;
    case HeadPiece::Antenna:
      HatPart(card, "AntennaStalk", {0.49f, 0.83f}, {0.51f, 0.94f}, ShapeKind::Rect, color);
      HatPart(card, "AntennaBall", {0.45f, 0.92f}, {0.55f, 0.99f}, ShapeKind::Ellipse, color);
      break;
    case HeadPiece::Horns:
      HatPart(card, "HornLeft", {0.33f, 0.8f}, {0.41f, 0.95f}, ShapeKind::Ellipse, color);
      HatPart(card, "HornRight", {0.59f, 0.8f}, {0.67f, 0.95f}, ShapeKind::Ellipse, color);
      break;
    case HeadPiece::Halo: {
      // The fill is fully transparent, so only the outline shows; the colour therefore replaces
      // the ink that HatPart put on the outline.
      Image* ring = HatPart(card, "Halo", {0.36f, 0.9f}, {0.64f, 0.97f}, ShapeKind::Ellipse, {0, 0, 0, 0});
      ring->outlineColor = color;
      ring->outlineWidth = 7;
      break;
    }
    case HeadPiece::Bow:
      HatPart(card, "BowLeft", {0.38f, 0.76f}, {0.5f, 0.86f}, ShapeKind::Ellipse, color);
      HatPart(card, "BowRight", {0.5f, 0.76f}, {0.62f, 0.86f}, ShapeKind::Ellipse, color);
      // Added last to cover the seam at 0.5 where the two loops meet.
      HatPart(card, "BowKnot", {0.47f, 0.78f}, {0.53f, 0.84f}, ShapeKind::Ellipse, color);
      break;
  }
}
}  // namespace

Vec4 HexColor(std::uint32_t rgb, float alpha) {
  // Each channel is shifted down, masked and scaled to 0 to 1: 0xFF8000 gives 255, 128 and 0, so
  // 1, about 0.5 and 0. The fourth value is 255 so that it becomes 1 before `alpha` scales it.
  return Vec4{(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255} / 255.f * Vec4{1, 1, 1, alpha};
}

void SkinPortrait::Clear() {
  // Walks a copy of the child list, so destroying a child cannot disturb the loop.
  for (Transform* child : std::vector<Transform*>(transform().children()))
    GameObject::Destroy(&child->gameObject());
}

void SkinPortrait::Show(const SkinInfo& skin) {
  Clear();
  // Set before the rect check, so shownSkin reports this skin even when there is no rect to draw
  // into.
  shownSkin_ = skin.id;
  auto* self = GetComponent<RectTransform>();
  if (!self) return;
  if (showBackdrop) {
    Image* card = Piece(*self, "Backdrop", {0, 0}, {1, 1}, ShapeKind::RoundedRect,
                        HexColor(skin.skinShopAvatar.backdropColor));
    card->cornerRadius = Shortest(*self, {0, 0}, {1, 1}) * 0.18f;
    card->gradient = true;
    card->gradientBottom = Darker(card->color, 0.12f);
  }
  Piece(*self, "Shadow", {0.26f, 0.06f}, {0.74f, 0.16f}, ShapeKind::Ellipse, {0, 0, 0, 0.22f});
  const SkinMaterial& m = skin.material;
  Vec2 from{0.3f, 0.1f}, to{0.7f, 0.84f};
  Image* body = Piece(*self, "Body", from, to, ShapeKind::RoundedRect, Lighter(HexColor(m.mainColor), 0.15f));
  // Fully rounded ends: on a 300 by 300 card the body is 120 by 222 and the radius 60.
  body->cornerRadius = Shortest(*self, from, to) / 2;
  body->gradient = true;
  body->gradientBottom = Darker(HexColor(m.mainColor), 0.12f);
  body->outlineWidth = 4;
  body->outlineColor = kInk;
  Pattern(body->rect(), m);
  Face(body->rect());
  HeadPieceOnCard(*self, HeadPieceOf(m.accessory), HexColor(m.secondColor));
  if (showName) {
    RectTransform* r = RectTransform::Create("Name", self);
    // The name strip begins slightly below the card's bottom edge, and a long name shrinks to fit
    // it.
    r->SetAnchors({0, -0.02f}, {1, 0.14f});
    r->SetSizeDelta({0, 0});
    auto* t = r->gameObject().AddComponent<Text>();
    t->text = skin.skinShopAvatar.name;
    t->fontSize = 44;
    t->outlineWidth = 3;
    t->outlineColor = kInk;
    t->shrinkToFit = true;
  }
}

}  // namespace wr
