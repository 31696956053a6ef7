#include <gtest/gtest.h>

#include "platform/render/Overlay2D.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace wr {
namespace {

// Shapes, labels and icons share the glyph atlas, so a screen draws in a few calls; clipping
// and drawing order must survive that.
class UiBatching : public test::UiFixture {
 protected:
  RectTransform* Panel(const std::string& name, Transform* parent, Vec2 pos) {
    RectTransform* r = Box(name, parent, pos, {300, 120});
    auto* image = r->gameObject().GetComponent<Image>();
    image->shape = ShapeKind::RoundedRect;
    image->cornerRadius = 24;
    image->shadow = true;
    return r;
  }
  void Label(Transform* parent, const std::string& text) {
    RectTransform* r = RectTransform::Create("Label", parent);
    r->SetSizeDelta({300, 120});
    auto* label = r->gameObject().AddComponent<Text>();
    label->text = text;
    label->outlineWidth = 3;
  }
  void Icon(Transform* parent) {
    auto* icon = Box("Icon", parent, {0, 0}, {80, 80})->gameObject().GetComponent<Image>();
    icon->icon = 0xf005;  // star
  }
  // Which draw command holds the vertex.
  static std::size_t CommandOf(std::uint32_t vertex) {
    const auto& commands = Overlay2D::Get().commands();
    const auto& indices = Overlay2D::Get().indices();
    for (std::size_t c = 0; c < commands.size(); ++c)
      for (std::uint32_t i = commands[c].firstIndex; i < commands[c].firstIndex + commands[c].indexCount; ++i)
        if (indices[i] == vertex) return c;
    return commands.size();
  }
};

TEST_F(UiBatching, PanelsLabelsAndIconsDrawInOneCallFromTheAtlas) {
  for (int i = 0; i < 3; ++i) {
    RectTransform* panel = Panel("Panel" + std::to_string(i), root(), {0, 200.f * static_cast<float>(i)});
    Label(&panel->transform(), "Play " + std::to_string(i));
    Icon(&panel->transform());
  }
  Frames(1);
  const auto& commands = Overlay2D::Get().commands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].texture, &FontLibrary::Get().atlas());
  EXPECT_FALSE(commands[0].clip);
  // Plain shapes sample the atlas' corner, which is fully covered (drawn opaque white).
  EXPECT_EQ(FontLibrary::Get().atlas().alpha[0], 255);
}

TEST_F(UiBatching, AMaskedListStaysInItsClipBetweenWhatIsDrawnBeforeAndAfter) {
  Panel("Before", root(), {0, 300});
  RectTransform* view = RectTransform::Create("View", root());
  view->SetSizeDelta({400, 200});
  view->gameObject().AddComponent<Mask>();
  RectTransform* card = Panel("Card", &view->transform(), {150, 0});  // sticks out of the view on the right
  Label(&card->transform(), "Card");
  Panel("After", root(), {0, -300});
  Frames(1);

  const auto& commands = Overlay2D::Get().commands();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_FALSE(commands[0].clip);
  ASSERT_TRUE(commands[1].clip);
  EXPECT_FALSE(commands[2].clip);
  const Rect2D viewRect = view->ScreenRect();
  EXPECT_FLOAT_EQ(commands[1].clipRect.x, viewRect.x);
  EXPECT_FLOAT_EQ(commands[1].clipRect.y, viewRect.y);
  EXPECT_FLOAT_EQ(commands[1].clipRect.w, viewRect.w);
  EXPECT_FLOAT_EQ(commands[1].clipRect.h, viewRect.h);

  // Every vertex sits in the command of the panel it belongs to: above, inside, below.
  const auto& vertices = Overlay2D::Get().vertices();
  const float viewTop = viewRect.y, viewBottom = viewRect.y + viewRect.h;
  for (std::uint32_t v = 0; v < vertices.size(); ++v) {
    const float y = vertices[v].position.y;
    const std::size_t expected = y < viewTop - 20 ? 0 : y > viewBottom + 20 ? 2 : 1;
    if (y >= viewTop - 20 && y < viewTop) continue;  // feather and shadow rings near the edges
    if (y > viewBottom && y <= viewBottom + 20) continue;
    EXPECT_EQ(CommandOf(v), expected) << "vertex " << v << " at y " << y;
  }
}

}  // namespace
}  // namespace wr
