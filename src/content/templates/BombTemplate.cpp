// The bomb participants place on the bomb map: a round dark shell with a warning band and a
// lit fuse, heavy enough to settle where it lands and fall through a hole.
#include "content/scenes/MapKit.h"
#include "content/sounds/SoundLibrary.h"
#include "maps/BombController.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"

namespace wr {
namespace {

using mapkit::Look;

constexpr float kBombRadius = 0.3f;

void BuildBomb(GameObject& root) {
  root.SetName("Bomb");
  auto* body = root.AddComponent<Rigidbody>();
  body->SetMass(2);
  body->SetDrag(0.5f, 2);
  root.AddComponent<SphereCollider>(kBombRadius);

  auto* bomb = root.AddComponent<BombController>();
  bomb->glow = Material::Make(ColorHex(0x2A2152));
  Look(root, MeshLibrary::Sphere(), bomb->glow, vec3::zero, Vec3(2 * kBombRadius));
  Look(root, MeshLibrary::Torus(kBombRadius * 0.98f, 0.05f),
       Material::Make(ColorHex(0xFF5214), Pattern::Stripes, ColorHex(0xFFD91A), 6), vec3::zero, vec3::one);
  Look(root, MeshLibrary::Cylinder(), Material::Make(ColorHex(0xC8B08A)), Vec3(0, kBombRadius + 0.08f, 0),
       Vec3(0.07f, 0.2f, 0.07f));
  auto spark = Material::Make(ColorHex(0xFFE45C));
  spark->emission = Vec3(1, 0.8f, 0.3f);
  spark->unlit = true;
  Look(root, MeshLibrary::Sphere(), spark, Vec3(0, kBombRadius + 0.2f, 0), Vec3(0.12f))->castShadows = false;

  auto* tick = root.AddComponent<AudioSource>();
  tick->clip = SoundLibrary::Get("tick");
  tick->SetVolume(0.5f);
  bomb->fuseSound = tick;
}

}  // namespace

WR_REGISTER_TEMPLATE("Bomb", BuildBomb);

}  // namespace wr
