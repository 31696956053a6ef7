/*
 * Runs Arrange over small crowds of screen tags and compares the placements with a table row,
 * matched by index to the input order. The rows cover tags far apart, two that overlap, the
 * player's tag against a nearer one, and a crowd too dense to be shown in full.
 */
#include <gtest/gtest.h>

#include "match/NameTagLayout.h"

namespace wr::nametaglayout {
namespace {

// One tag height is also one row of lift, which is why the lifts in the table are 0, 40 and 80.
constexpr Vec2 kTag{200, 40};

struct Crowd {
  const char* name;
  std::vector<TagOnScreen> tags;
  std::vector<TagPlacement> expected;
};

class NameTagLayoutTest : public ::testing::TestWithParam<Crowd> {};

TEST_P(NameTagLayoutTest, TagsNeverCoverEachOther) {
  const Crowd& c = GetParam();
  std::vector<TagPlacement> got = Arrange(c.tags, kTag);
  // Must stop the test here on a mismatch, since the loop indexes expected by the size of got.
  ASSERT_EQ(got.size(), c.expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].shown, c.expected[i].shown) << "tag " << i;
    EXPECT_FLOAT_EQ(got[i].lift, c.expected[i].lift) << "tag " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Crowds, NameTagLayoutTest,
    ::testing::Values(
        Crowd{"ApartTagsStayPut", {{{100, 300}, 5, false}, {{600, 300}, 8, false}}, {{0, true}, {0, true}}},
        Crowd{"TheFartherOfTwoGoesUpARow",
              {{{100, 300}, 9, false}, {{130, 310}, 4, false}},
              {{40, true}, {0, true}}},
        Crowd{"ThePlayersTagKeepsItsSpotEvenBehind",
              {{{100, 300}, 3, false}, {{100, 300}, 12, true}},
              {{40, true}, {0, true}}},
        Crowd{
            "ACrowdStacksTwoRowsAndLeavesTheFarthestOut",
            {{{100, 300}, 1, false}, {{100, 300}, 2, false}, {{100, 300}, 3, false}, {{100, 300}, 4, false}},
            {{0, true}, {40, true}, {80, true}, {0, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wr::nametaglayout
