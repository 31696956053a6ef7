#include "platform/nav/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavClock.h"
#include "platform/nav/NavLocalGraph.h"
#include "platform/nav/NavMeshImpl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace wr {
namespace {
constexpr float kGroundProbe = 0.3f;     // how far below the feet ground still counts
constexpr float kLevelSpeed = 0.5f;      // vertical speed that still counts as walking level
constexpr float kRepathFraction = 0.1f;  // of the remaining way the goal may move unplanned
constexpr float kMinRepath = 0.3f;
constexpr float kOffPathDistance = 2.f;  // pushed this far from the path: plan again
constexpr float kMaxSearch = 32.f;       // widest search for the mesh around a lost agent

float HorizontalDistance(Vec3 a, Vec3 b) { return glm::length(Horizontal(b - a)); }

float DistanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
  Vec3 ab = Horizontal(b - a), ap = Horizontal(p - a);
  float len2 = glm::dot(ab, ab);
  float t = len2 > 1e-9f ? std::clamp(glm::dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
  return glm::length(ap - ab * t);
}
}  // namespace

struct NavAgent::Impl {
  explicit Impl(NavAgent& a) : agent(a) {}

  NavAgent& agent;
  Ref<Rigidbody> body;
  Ref<Collider> collider;
  Ref<NavLocalGraph> graph;
  bool onGraph = false;

  Vec3 destination{0, 0, 0};
  bool hasDestination = false;
  bool stopped = false;
  bool suspended = false;
  bool planDue = false;
  bool free = true;  // physics had the body last step
  bool onMesh = false;
  bool grounded = false;

  // The plan: corners in world space on the mesh, in the graph's space on a platform.
  std::vector<Vec3> corners;
  std::vector<dtPolyRef> polys;
  std::size_t next = 0;
  Vec3 plannedDestination{0, 0, 0};
  unsigned planVersion = 0;

  Vec3 Corner(std::size_t i) const { return onGraph && graph ? graph->ToWorld(corners[i]) : corners[i]; }
  Vec3 Position() const { return agent.transform().position(); }

  bool Grounded() {
    if (!collider) return true;
    // Walking on level ground keeps the vertical speed near zero; only a change needs a ray
    // (each ray syncs the whole physics world).
    if (grounded && std::abs(body->velocity().y) < kLevelSpeed) return true;
    Vec3 min, max;
    collider->GetBounds(min, max);
    Vec3 feet((min.x + max.x) * 0.5f, min.y + 0.1f, (min.z + max.z) * 0.5f);
    // The ray starts inside the body's own capsule: passing through the body spares Bullet a
    // test that finds nothing.
    RaycastHit hit;
    grounded = Physics::Raycast(feet, -vec3::up, hit, 0.1f + kGroundProbe, false, body.get());
    return grounded;
  }

  float Remaining() const {
    if (corners.empty()) return 0;
    float sum = HorizontalDistance(Position(), Corner(next));
    for (std::size_t i = next + 1; i < corners.size(); ++i) sum += Distance(Corner(i - 1), Corner(i));
    return sum;
  }

  bool NeedsPlan() {
    if (planDue) return true;
    if (!onGraph) {
      const NavMesh& mesh = NavMesh::Get();
      if (mesh.version() != planVersion) {
        // Only paths through rebuilt tiles lose their polygons.
        if (!mesh.impl().CorridorValid(polys)) return true;
        planVersion = mesh.version();
      }
    }
    if (corners.empty()) return false;
    Vec3 from = next > 0 ? Corner(next - 1) : Position();
    return DistanceToSegment(Position(), from, Corner(next)) > kOffPathDistance;
  }

  // Nearest mesh point within a radius that grows until something is found.
  dtPolyRef FindMesh(Vec3 p, Vec3& onMeshPoint) const {
    const NavMesh::Impl& m = NavMesh::Get().impl();
    for (float r = 0.5f; r <= kMaxSearch; r *= 2)
      if (dtPolyRef ref = m.Nearest(p, Vec3(r, m.settings.agentHeight + r, r), &onMeshPoint)) return ref;
    return 0;
  }

  void Plan() {
    planDue = false;
    plannedDestination = destination;
    corners.clear();
    polys.clear();
    next = 0;
    const Vec3 pos = Position();
    if (onGraph) {
      if (graph) graph->FindPath(graph->ToLocal(pos), graph->ToLocal(destination), corners);
    } else {
      const NavMesh::Impl& m = NavMesh::Get().impl();
      planVersion = m.version;
      Vec3 start, goal;
      onMesh = false;
      if (!FindMesh(pos, start) || !FindMesh(destination, goal)) return;
      onMesh = HorizontalDistance(pos, start) < m.settings.agentRadius &&
               std::abs(pos.y - start.y) < m.settings.agentHeight;
      m.Plan(start, goal, Vec3(0.1f, m.settings.agentHeight, 0.1f), polys, corners);
    }
    // The first corner is where the path starts: skip it unless the agent must walk back to it.
    if (corners.size() > 1 && HorizontalDistance(pos, Corner(0)) < agent.nextWaypointDistance) next = 1;
  }

  void Steer(Vec3 desired, float dt) {
    Rigidbody& rb = *body;
    Vec3 v = rb.velocity();
    Vec3 h = MoveTowards(Horizontal(v), desired, agent.acceleration * dt);
    rb.SetVelocity(h + vec3::up * v.y);
    if (agent.updateRotation && glm::length(desired) > 0.1f) Turn(glm::normalize(desired), dt);
  }

  void Turn(Vec3 dir, float dt) {
    Quat current = agent.transform().rotation();
    Quat target = LookRotation(dir, vec3::up);
    float angle = glm::degrees(glm::angle(glm::inverse(current) * target));
    float step = agent.angularSpeed * dt;
    body->MoveRotation(angle <= step ? target : glm::slerp(current, target, step / angle));
  }

  void Follow(float dt) {
    const Vec3 pos = Position();
    while (next + 1 < corners.size() && HorizontalDistance(pos, Corner(next)) < agent.nextWaypointDistance)
      ++next;
    const float remaining = Remaining();
    const bool last = next + 1 == corners.size();
    if (last && remaining <= agent.stoppingDistance) {
      Steer(vec3::zero, dt);
      return;
    }
    // Braking distance v^2 / 2a: slow down so the agent stops at its stopping distance.
    float cap = std::sqrt(2 * agent.acceleration * std::max(0.f, remaining - agent.stoppingDistance));
    Vec3 dir = Horizontal(Corner(next) - pos);
    float len = glm::length(dir);
    Steer(len > 1e-4f ? dir / len * std::min(agent.speed, cap) : vec3::zero, dt);
  }

  void Step(float dt) {
    if (!body || !hasDestination) return;
    if (suspended || body->isKinematic()) {
      free = true;
      grounded = false;  // look again once physics lets go
      return;
    }
    if (!Grounded()) {
      free = true;
      return;
    }
    if (free) planDue = true;  // landed: wherever it is now, plan from there
    free = false;
    if (stopped) {
      Steer(vec3::zero, dt);
      return;
    }
    if (onGraph ? !graph : !NavMesh::Get().isBuilt()) return;
    if (NeedsPlan()) Plan();
    if (corners.empty()) {
      Steer(vec3::zero, dt);
      return;
    }
    Follow(dt);
  }
};

NavAgent::NavAgent() : impl_(std::make_unique<Impl>(*this)) {}
NavAgent::~NavAgent() = default;

void NavAgent::Awake() {
  impl_->body = GetComponent<Rigidbody>();
  impl_->collider = GetComponent<Collider>();
  if (!impl_->body) Log::Warning("NavAgent on " + gameObject().name() + " has no Rigidbody to steer");
}

void NavAgent::FixedUpdate(float dt) {
  NavClock::Scope timed;
  impl_->Step(dt);
}

void NavAgent::OnDisable() { impl_->free = true; }

// Untimed: a goal that barely moved costs a distance, less than reading the clock twice;
// a plan it asks for is made (and timed) in the next step.
void NavAgent::SetDestination(Vec3 p) {
  Impl& m = *impl_;
  const bool first = !m.hasDestination;
  m.destination = p;
  m.hasDestination = true;
  // Bots set their goal every frame; the way left is summed only for a goal that moved enough.
  const float moved = Distance(p, m.plannedDestination);
  if (first || (moved > kMinRepath && moved > kRepathFraction * m.Remaining())) m.planDue = true;
}

Vec3 NavAgent::destination() const { return impl_->destination; }
bool NavAgent::isStopped() const { return impl_->stopped; }
void NavAgent::SetStopped(bool stopped) { impl_->stopped = stopped; }

Vec3 NavAgent::velocity() const { return impl_->body ? impl_->body->velocity() : vec3::zero; }
float NavAgent::remainingDistance() const { return impl_->Remaining(); }
bool NavAgent::hasPath() const { return !impl_->corners.empty(); }
bool NavAgent::pathPending() const { return impl_->planDue; }
bool NavAgent::isOnNavMesh() const { return impl_->onGraph ? impl_->graph.get() != nullptr : impl_->onMesh; }
void NavAgent::SetSuspended(bool suspended) { impl_->suspended = suspended; }
bool NavAgent::isSuspended() const { return impl_->suspended; }

void NavAgent::AttachToGraph(NavLocalGraph* graph) {
  impl_->graph = graph;
  impl_->onGraph = graph != nullptr;
  impl_->planDue = impl_->hasDestination;
}

void NavAgent::DetachFromGraph() { AttachToGraph(nullptr); }
NavLocalGraph* NavAgent::graph() const { return impl_->graph.get(); }

std::vector<Vec3> NavAgent::pathCorners() const {
  std::vector<Vec3> out;
  for (std::size_t i = impl_->next; i < impl_->corners.size(); ++i) out.push_back(impl_->Corner(i));
  return out;
}

}  // namespace wr
