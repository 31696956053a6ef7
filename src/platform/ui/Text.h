#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/FontLibrary.h"
#include "platform/ui/Graphic.h"

namespace wr {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A label in its rect: UTF-8 text in one face and size (reference units), aligned, wrapped at
// the rect's width when `wrap` is on, optionally outlined (the game's bold outlined labels).
// With shrinkToFit the size drops (down to minFontSize) until the text fits the rect.
class Text : public Graphic {
 public:
  std::string text;
  FontFace font = FontFace::ComfortaaBold;
  float fontSize = 40;
  TextAlign align = TextAlign::Center;
  bool wrap = false;
  float lineSpacing = 1;
  float outlineWidth = 0;  // reference units
  Vec4 outlineColor{0, 0, 0, 1};
  bool shrinkToFit = false;
  float minFontSize = 16;
  // How many code points are shown, -1 for all (typing effects).
  int visibleCharacters = -1;

  Text() { raycastTarget = false; }

  struct PlacedGlyph {
    std::uint32_t codepoint;
    FontFace face;
    Vec2 pen;  // baseline origin, local units
  };
  struct Layout {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;
    Vec2 size{0, 0};  // of the text block
    Vec2 end{0, 0};   // pen after the last glyph (where a caret goes), on its baseline
    float lineHeight = 0;
  };
  // Places the glyphs in the rect (local units, y up, relative to the pivot).
  Layout ComputeLayout();
  void Draw(const UiPainter& painter) override;

 private:
  Layout LayoutAt(float size, const std::vector<std::uint32_t>& cps, float width);
};

}  // namespace wr
