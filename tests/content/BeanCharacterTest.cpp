/*
 * Builds the character from its template and checks the shape that other code relies on: the paths
 * of its bones, its size, the joints its limbs turn about, and how a skin is applied. The fixture
 * places one bean away from the origin, so a mix-up of local and world positions shows in the
 * measurements. Skins are put on through one call that returns the shared body material, which the
 * tests then compare by identity with what the parts carry.
 */
#include <gtest/gtest.h>

#include <limits>

#include "content/templates/BeanCharacter.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace wr {
namespace {

class BeanCharacterTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    bean = Instantiate("BeanCharacter", {3, 0, 2});
    ASSERT_NE(bean, nullptr);
  }
  // World-space bounds of every drawn part.
  std::pair<Vec3, Vec3> Bounds() const {
    // Starting from the opposite extremes lets the first vertex replace both corners. The negated
    // max is needed for the upper one, as a float's min() is a tiny positive number. With nothing
    // drawn, lo would stay above hi.
    Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (MeshRenderer* r : bean->GetComponentsInChildren<MeshRenderer>())
      for (const MeshVertex& v : r->mesh->vertices()) {
        const Vec3 p = r->transform().TransformPoint(v.position);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
    return {lo, hi};
  }
  GameObject* bean = nullptr;
};

TEST_F(BeanCharacterTest, HasTheLimbHierarchyTheAnimatorPoses) {
  for (const char* path :
       {"Model/Hips", "Model/Hips/Body", "Model/Hips/Body/Head", "Model/Hips/Body/Head/EyeL",
        "Model/Hips/Body/Head/EyeR", "Model/Hips/Body/ArmL", "Model/Hips/Body/ArmR", "Model/Hips/LegL",
        "Model/Hips/LegR", "Model/Hips/Body/Head/Accessory"})
    EXPECT_NE(bean->transform().Find(path), nullptr) << path;
  // The animator belongs on Model because its clips name bones from there, as in "Hips/Body/ArmL".
  EXPECT_NE(bean->transform().Find("Model")->gameObject().GetComponent<Animator>(), nullptr);
}

TEST_F(BeanCharacterTest, StandsOnItsFeetAboutOnePointSixTall) {
  auto [lo, hi] = Bounds();
  EXPECT_NEAR(lo.y, 0, 0.02f);
  EXPECT_NEAR(hi.y - lo.y, 1.6f, 0.1f);
  EXPECT_NEAR((lo.x + hi.x) / 2, 3, 0.05f);  // centred on its root
}

TEST_F(BeanCharacterTest, LimbsTurnAroundTheirJoint) {
  // Raising the arm keeps the shoulder where it is and swings the hand up.
  Transform* arm = bean->transform().Find("Model/Hips/Body/ArmR");
  Transform* mesh = arm->Find("Mesh");
  const Vec3 shoulder = arm->position();
  const float handBefore = mesh->position().y;
  // A turn of -90 degrees about x swings the hanging arm forward to shoulder height, so the middle
  // of its mesh rises by its distance from the joint. A pivot in the middle of the mesh would
  // leave that height unchanged.
  arm->SetLocalEulerAngles({-90, 0, 0});
  EXPECT_LT(Distance(arm->position(), shoulder), 1e-5f);
  EXPECT_GT(mesh->position().y, handBefore + 0.1f);
}

TEST_F(BeanCharacterTest, SkinSharesOneBodyMaterialAndDressesTheHead) {
  BeanSkin skin;
  skin.color = ColorHex(0x44AA66);
  skin.pattern = Pattern::Dots;
  skin.accessory = BeanAccessory::TopHat;
  auto material = ApplyBeanSkin(*bean, skin);
  EXPECT_EQ(material->color, skin.color);
  EXPECT_EQ(material->pattern, Pattern::Dots);
  // The same material object is expected on the parts, not an equal copy, so a later change to it
  // shows on the whole body.
  for (const char* part : {"Model/Hips/Body/Mesh", "Model/Hips/Body/Head/Mesh", "Model/Hips/Body/ArmL/Mesh",
                           "Model/Hips/LegR/Mesh"})
    EXPECT_EQ(bean->transform().Find(part)->gameObject().GetComponent<MeshRenderer>()->material, material)
        << part;
  Transform* slot = bean->transform().Find("Model/Hips/Body/Head/Accessory");
  EXPECT_GT(slot->childCount(), 0);

  // Applying a second skin has to take the old hat off as well as put nothing new on.
  skin.accessory = BeanAccessory::None;
  ApplyBeanSkin(*bean, skin);
  Frames(1);  // the old accessory goes at the end of the frame
  EXPECT_EQ(slot->childCount(), 0);
}

TEST_F(BeanCharacterTest, EyesKeepTheirOwnMaterials) {
  // The returned material is the body's; eyes that shared it would take on the skin's colour and
  // pattern.
  auto material = ApplyBeanSkin(*bean, BeanSkin{});
  for (MeshRenderer* r : bean->transform()
                             .Find("Model/Hips/Body/Head/EyeL")
                             ->gameObject()
                             .GetComponentsInChildren<MeshRenderer>())
    EXPECT_NE(r->material, material);
}

}  // namespace
}  // namespace wr
