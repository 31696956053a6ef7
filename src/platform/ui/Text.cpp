/*
 * Turns UTF-8 text into positioned glyphs and draws them as quads. ComputeLayout decodes the text
 * and calls LayoutAt, again at smaller sizes if shrinking is on; LayoutAt measures the advances,
 * has BreakLines split them and aligns each line in the rect. Draw computes the layout afresh on
 * each call, so changed fields need no invalidation.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace wr {
namespace {

struct Line {
  std::size_t begin, end;  // code point range, trailing space excluded
  float width;
};

// Breaks at spaces when a word would pass `width`; a word longer than a line breaks anywhere.
std::vector<Line> BreakLines(const std::vector<std::uint32_t>& cps, const std::vector<float>& adv,
                             float width, bool wrap) {
  std::vector<Line> lines;
  std::size_t start = 0, lastSpace = std::string::npos;
  float w = 0, wAtSpace = 0;
  for (std::size_t i = 0; i <= cps.size(); ++i) {
    // The index runs one past the end to close the last line, so empty text still yields one empty
    // line and a place for the caret.
    if (i == cps.size() || cps[i] == '\n') {
      lines.push_back({start, i, w});
      start = i + 1;
      w = 0;
      lastSpace = std::string::npos;
      continue;
    }
    if (cps[i] == ' ') {
      lastSpace = i;
      wAtSpace = w;
    }
    // Requiring i > start gives a glyph wider than the width its own line instead of leaving an
    // empty one before it.
    if (wrap && w + adv[i] > width && i > start) {
      if (lastSpace != std::string::npos && lastSpace > start) {
        lines.push_back({start, lastSpace, wAtSpace});
        start = lastSpace + 1;
        w = 0;
        // Measures again the part of the word carried over. With advances of 20 and a width of
        // 100, "abc defg" overflows at "e": the first line is "abc", 60 wide, and "d" starts the
        // next at 20.
        for (std::size_t k = start; k < i; ++k) w += adv[k];
      } else {
        lines.push_back({start, i, w});
        start = i;
        w = 0;
      }
      lastSpace = std::string::npos;
    }
    w += adv[i];
  }
  return lines;
}

}  // namespace

Text::Layout Text::LayoutAt(float size, const std::vector<std::uint32_t>& cps, float width) {
  FontLibrary& fonts = FontLibrary::Get();
  std::vector<float> adv(cps.size());
  for (std::size_t i = 0; i < cps.size(); ++i) {
    FontFace f = fonts.Resolve(font, cps[i]);
    adv[i] = fonts.Advance(f, cps[i]) * size;
    // Kerning applies only between glyphs of the same face, and is added to the left one's
    // advance.
    if (i + 1 < cps.size() && f == fonts.Resolve(font, cps[i + 1]))
      adv[i] += fonts.Kerning(f, cps[i], cps[i + 1]) * size;
  }
  auto lines = BreakLines(cps, adv, width, wrap);
  FontMetrics m = fonts.Metrics(font);
  Layout out;
  out.fontSize = size;
  out.lineHeight = (m.ascent - m.descent + m.lineGap) * size * lineSpacing;
  float blockH = out.lineHeight * static_cast<float>(lines.size());
  for (auto& l : lines) out.size.x = std::max(out.size.x, l.width);
  out.size.y = blockH;

  Rect2D r = rect().localRect();
  // The enum runs row by row, three to a row: Right is 5, so column 2 and row 1.
  int col = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
  float top = row == 0 ? r.y + r.h : row == 1 ? r.y + r.h / 2 + blockH / 2 : r.y + blockH;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - l.width) / 2 : r.x + r.w - l.width;
    // The last term splits the extra height from lineSpacing evenly above and below the line; at a
    // spacing of 1 it is zero.
    float baseline = top - out.lineHeight * static_cast<float>(li) - m.ascent * size -
                     (out.lineHeight - (m.ascent - m.descent + m.lineGap) * size) / 2;
    for (std::size_t i = l.begin; i < l.end; ++i) {
      out.glyphs.push_back({cps[i], fonts.Resolve(font, cps[i]), {x, baseline}});
      x += adv[i];
    }
    // Overwritten for each line, so the last line's end remains.
    out.end = {x, baseline};
  }
  return out;
}

Text::Layout Text::ComputeLayout() {
  auto cps = DecodeUtf8(text);
  // Cut before layout, so centred or right-aligned text shifts as more characters appear.
  if (visibleCharacters >= 0 && static_cast<std::size_t>(visibleCharacters) < cps.size())
    cps.resize(visibleCharacters);
  Rect2D r = rect().localRect();
  Layout l = LayoutAt(fontSize, cps, r.w);
  // Shrinking in steps keeps the search short; labels are a line or two.
  for (float s = fontSize; shrinkToFit && s > minFontSize && (l.size.x > r.w || l.size.y > r.h);) {
    // From 40 the sizes go 36, 32.4 and so on. The floor ends the loop at minFontSize even if the
    // text still does not fit.
    s = std::max(minFontSize, s * 0.9f);
    l = LayoutAt(s, cps, r.w);
  }
  return l;
}

void Text::Draw(const UiPainter& painter) {
  if (text.empty()) return;
  Layout layout = ComputeLayout();
  FontLibrary& fonts = FontLibrary::Get();
  float ppu = painter.pixelsPerUnit();
  float px = layout.fontSize * ppu;
  int outlinePx = static_cast<int>(std::lround(std::clamp(outlineWidth * ppu, 0.f, 6.f)));
  auto pass = [&](int grow, Vec4 c) {
    for (const PlacedGlyph& g : layout.glyphs) {
      GlyphImage img = fonts.Glyph(g.face, g.codepoint, px, grow);
      if (img.empty) continue;
      float k = layout.fontSize / img.bucketPx;  // bucket pixels to local units
      // Glyph boxes have y down while local space has y up, so the box's high y gives the quad's
      // low edge.
      Vec2 lo{g.pen.x + img.boxLo.x * k, g.pen.y - img.boxHi.y * k};
      Vec2 hi{g.pen.x + img.boxHi.x * k, g.pen.y - img.boxLo.y * k};
      painter.Quad(lo, hi, img.uvLo, img.uvHi, c, img.atlas);
    }
  };
  // The outline goes first so that the fill covers it, and takes on the text's alpha so that both
  // fade together.
  if (outlinePx > 0) pass(outlinePx, outlineColor * Vec4{1, 1, 1, shownColor().w});
  pass(0, shownColor());
}

}  // namespace wr
