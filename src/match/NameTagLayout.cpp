/*
 * Places tags greedily: in order of priority each takes the lowest free row, and a spot once taken
 * is not revised.
 */
#include "match/NameTagLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace wr::nametaglayout {
namespace {
constexpr int kTagRowsAbove = 2;  // a tag lifted further would no longer read as that bean's

bool Overlap(Vec2 a, Vec2 b, Vec2 size) {
  return std::abs(a.x - b.x) < size.x && std::abs(a.y - b.y) < size.y;
}
}  // namespace

std::vector<TagPlacement> Arrange(const std::vector<TagOnScreen>& tags, Vec2 tagSize) {
  std::vector<std::size_t> order(tags.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorts indices, so placements keep the order of the input; the stable sort leaves tags of equal
  // depth in input order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (tags[a].isMainPlayer != tags[b].isMainPlayer) return tags[a].isMainPlayer;
    return tags[a].depth < tags[b].depth;
  });
  std::vector<TagPlacement> placements(tags.size());
  std::vector<Vec2> taken;
  for (std::size_t i : order) {
    TagPlacement& place = placements[i];
    place.shown = false;
    for (int row = 0; row <= kTagRowsAbove && !place.shown; ++row) {
      // Screen y points down, so lifting subtracts: a tag 20 pixels high at y 100 tries 100, 80
      // and 60, then stays hidden.
      Vec2 spot = tags[i].screen - Vec2{0, tagSize.y * static_cast<float>(row)};
      if (std::none_of(taken.begin(), taken.end(), [&](Vec2 t) { return Overlap(t, spot, tagSize); })) {
        place = {tagSize.y * static_cast<float>(row), true};
        taken.push_back(spot);
      }
    }
  }
  return placements;
}

}  // namespace wr::nametaglayout
