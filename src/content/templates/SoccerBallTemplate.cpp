// "SoccerBall", the big ball of the ball game: light enough that a bean running into it sends
// it rolling, bouncy, and patterned so its spin reads from across the pitch.
#include "content/scenes/MapKit.h"
#include "match/NetworkBody.h"
#include "match/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshLibrary.h"

namespace wr {
namespace soccer_ball_template {

constexpr float kBallRadius = 0.8f;
constexpr float kBallMass = 0.6f;

void BuildSoccerBall(GameObject& root) {
  root.SetName("SoccerBall");
  root.SetTag(tags::kSoccerBall);
  auto* body = root.AddComponent<Rigidbody>();
  body->SetMass(kBallMass);
  body->SetDrag(0.4f, 0.6f);
  root.AddComponent<SphereCollider>(kBallRadius);
  // Online the master's ball is streamed to every peer like a participant.
  root.AddComponent<NetworkBody>();
  auto skin = Material::Make(ColorHex(0xFFFFFF), Pattern::Checks, ColorHex(0x2B2B3A), 2.2f);
  mapkit::Look(root, MeshLibrary::Sphere(), skin, vec3::zero, Vec3(2 * kBallRadius));
}

}  // namespace soccer_ball_template

WR_REGISTER_TEMPLATE("SoccerBall", soccer_ball_template::BuildSoccerBall);

}  // namespace wr
