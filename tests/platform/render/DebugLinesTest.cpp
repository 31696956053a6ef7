/*
 * Checks that the shared debug line store keeps what was added, in order, and for the right length
 * of time. Shapes are stored as flat corner lists, two per line and three per triangle, each
 * corner with its own colour. Starting a frame empties both lists, so shapes added during a frame
 * can be read until the next one starts.
 */
#include <gtest/gtest.h>

#include "platform/render/DebugLines.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

using DebugLinesTest = test::EngineTest;

const Vec4 kRed{1, 0, 0, 1};
const Vec4 kGreenHalf{0, 1, 0, 0.5f};

TEST_F(DebugLinesTest, KeepsCornersAndColoursInTheOrderAdded) {
  DebugLines& lines = DebugLines::Get();
  lines.AddLine({0, 0, 0}, {1, 0, 0}, kRed);
  lines.AddTriangle({0, 1, 0}, {1, 1, 0}, {0, 1, 1}, kGreenHalf);
  lines.AddLine({2, 0, 0}, {2, 3, 0}, kGreenHalf);

  const std::vector<DebugVertex>& l = lines.lineVertices();
  // Two lines give four corners; the triangle added between them goes to its own list and leaves
  // no gap here.
  ASSERT_EQ(l.size(), 4u);
  const Vec3 linePoints[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 3, 0}};
  const Vec4 lineColours[] = {kRed, kRed, kGreenHalf, kGreenHalf};
  for (std::size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i].position, linePoints[i]) << i;
    EXPECT_EQ(l[i].rgba, lineColours[i]) << i;
  }
  const std::vector<DebugVertex>& t = lines.triangleVertices();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[2].position, Vec3(0, 1, 1));
  for (const DebugVertex& v : t) EXPECT_EQ(v.rgba, kGreenHalf);
}

// What is added during a frame is there when the frame is drawn and gone when the next begins.
TEST_F(DebugLinesTest, LastsFromItsFrameUntilTheNextFrameStarts) {
  int addedInFrame = 0;
  engine->AddStageHook(
      EngineStage::Render,
      [&](float) {
        // The count rises each frame, so only the first frame adds a line and the second shows
        // whether it was cleared.
        if (addedInFrame++ == 0) DebugLines::Get().AddLine({0, 0, 0}, {0, 1, 0}, kRed);
      },
      -100);
  std::size_t seenByRenderer = 0;
  // The hook above has order -100 and runs before this one, so the line is already there to be
  // counted.
  engine->AddStageHook(EngineStage::Render,
                       [&](float) { seenByRenderer = DebugLines::Get().lineVertices().size(); });
  DebugLines::Get().AddTriangle({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, kRed);  // before any frame

  Frames(1);
  EXPECT_EQ(seenByRenderer, 2u);
  EXPECT_EQ(DebugLines::Get().lineVertices().size(), 2u) << "still readable after the frame";
  EXPECT_TRUE(DebugLines::Get().triangleVertices().empty()) << "cleared when the frame began";
  Frames(1);
  EXPECT_EQ(seenByRenderer, 0u);
  EXPECT_TRUE(DebugLines::Get().lineVertices().empty());
}

}  // namespace
}  // namespace wr
