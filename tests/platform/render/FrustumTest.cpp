#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Frustum.h"

namespace wr {
namespace {

TEST(Frustum, SeesWhatIsAheadAndNotWhatIsBehindOrBeside) {
  const Mat4 view = glm::lookAtLH(Vec3(0), Vec3(0, 0, 1), Vec3(0, 1, 0));
  const Frustum f(glm::perspectiveLH_NO(glm::radians(60.f), 16.f / 9.f, 0.1f, 100.f) * view);
  EXPECT_TRUE(f.SeesSphere({0, 0, 10}, 0.5f));
  EXPECT_FALSE(f.SeesSphere({0, 0, -10}, 0.5f));
  EXPECT_FALSE(f.SeesSphere({0, 0, 150}, 0.5f));  // past the far plane
  EXPECT_FALSE(f.SeesSphere({40, 0, 10}, 0.5f));  // far to the right
  EXPECT_TRUE(f.SeesSphere({0, 0, -1}, 1.5f));    // reaches into the view
}

}  // namespace
}  // namespace wr
