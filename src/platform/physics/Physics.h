#pragma once
#include <vector>

#include "platform/core/Math.h"

namespace wr {

class Collider;
class Rigidbody;

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 1, 0};
  float distance = 0;
};

// Which bodies a query sees. Scenery is what stays put when pushed: static colliders and
// kinematic bodies, without the moving bodies (characters, balls) among them.
enum class QueryBodies { All, Scenery };

// World queries over active colliders; triggers are included only when asked.
class Physics {
 public:
  static Vec3 gravity();  // (0, -9.81, 0) unless set
  static void SetGravity(Vec3 g);
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, bool includeTriggers = true);
  // Every collider the moving sphere touches, nearest first.
  static std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                               bool includeTriggers = false);
  // The nearest collider among `bodies` the moving sphere touches: the first of those
  // SphereCastAll lists, found without collecting the rest.
  static bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                         QueryBodies bodies = QueryBodies::All, bool includeTriggers = false);
  // `ignored`: a body the ray passes through, such as the one casting it.
  static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = 1e6f,
                      bool includeTriggers = false, const Rigidbody* ignored = nullptr);
  // Every static collider's world triangles, for navigation baking.
  static void CollectStaticTriangles(std::vector<Vec3>& vertices, std::vector<unsigned>& indices);
};

}  // namespace wr
