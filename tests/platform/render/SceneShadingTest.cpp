/*
 * Checks how the quality switches decide the way a scene is shaded. A table drives
 * ChooseSceneShading directly with shadow quality, number of pixel lights and whether the sun
 * casts, and asks DrawsShadowMap about the result. The second fixture goes through GraphicsMode,
 * which writes the shared QualitySettings, and then feeds those settings back into the same
 * choice.
 */
#include <gtest/gtest.h>

#include "data/DataBase.h"
#include "frontend/GraphicsMode.h"
#include "platform/core/QualitySettings.h"
#include "platform/render/SceneShading.h"

namespace wr {
namespace {

struct ShadingCase {
  ShadowQuality shadows;
  int pixelLights;
  bool sunCasts;
  SceneShading expected;
  bool shadowMap;
};

class SceneShadingChoice : public testing::TestWithParam<ShadingCase> {};

TEST_P(SceneShadingChoice, FollowsTheQualitySwitches) {
  const ShadingCase& c = GetParam();
  const SceneShading s = ChooseSceneShading(c.shadows, c.pixelLights, c.sunCasts);
  EXPECT_EQ(s, c.expected);
  EXPECT_EQ(DrawsShadowMap(s), c.shadowMap);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SceneShadingChoice,
    testing::Values(
        ShadingCase{ShadowQuality::HardOnly, 1, true, SceneShading::HardShadows, true},
        ShadingCase{ShadowQuality::All, 1, true, SceneShading::SoftShadows, true},
        ShadingCase{ShadowQuality::Disable, 1, true, SceneShading::Unshadowed, false},
        ShadingCase{ShadowQuality::HardOnly, 1, false, SceneShading::Unshadowed, false},
        // No per-pixel lights: lit per vertex, and never a shadow map, whatever the shadow switch.
        ShadingCase{ShadowQuality::HardOnly, 0, true, SceneShading::VertexLit, false},
        ShadingCase{ShadowQuality::All, 0, true, SceneShading::VertexLit, false}));

class GraphicsModes : public testing::Test {
 protected:
  // The settings are static and outlive a test, so a mode applied here would otherwise carry over
  // into later tests.
  void TearDown() override { QualitySettings::ResetForTests(); }
  static SceneShading ShadingNow() {
    // The sun is taken as casting, so that a missing shadow can come only from the settings.
    return ChooseSceneShading(QualitySettings::shadows(), QualitySettings::pixelLightCount(), true);
  }
  static SettingDatabase Screen() {
    SettingDatabase s;
    s.widthOriginal = 1280;
    s.heightOriginal = 720;
    return s;
  }
};

TEST_F(GraphicsModes, LowDrawsNoShadowsAndCoarseMeshesAndNormalRestoresBoth) {
  GraphicsMode::ApplyLow(Screen());
  EXPECT_EQ(ShadingNow(), SceneShading::VertexLit);
  EXPECT_EQ(QualitySettings::lodBias(), 0);
  // Applied after the low mode on purpose: this shows that the normal mode sets both values itself
  // and does not rely on a fresh start.
  GraphicsMode::ApplyNormal(Screen());
  EXPECT_EQ(ShadingNow(), SceneShading::HardShadows);
  EXPECT_EQ(QualitySettings::lodBias(), 1);
}

}  // namespace
}  // namespace wr
