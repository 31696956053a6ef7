#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace wr {

class NavLocalGraph;

// Follows paths on the scene's navmesh by steering the object's Rigidbody horizontally;
// vertical motion is left to physics. It lets go while its body is airborne, ragdolled or
// kinematic, and plans again when it lands, when the destination moves or the mesh changes.
class NavAgent : public Component {
 public:
  NavAgent();
  ~NavAgent() override;

  void SetDestination(Vec3 p);
  Vec3 destination() const;
  bool isStopped() const;
  void SetStopped(bool stopped);  // stop keeps the destination; resume goes on toward it
  void Stop() { SetStopped(true); }
  void Resume() { SetStopped(false); }
  float speed = 3.5f;  // top speed
  float acceleration = 8.f;
  float angularSpeed = 720.f;  // degrees per second the body turns toward its motion
  float stoppingDistance = 0.1f;
  // Distance at which the agent moves on to the next way point.
  float nextWaypointDistance = 0.5f;
  bool updateRotation = true;
  Vec3 velocity() const;
  float remainingDistance() const;
  bool hasPath() const;
  bool pathPending() const;
  bool isOnNavMesh() const;
  // Lets physics move the body (ragdoll, knock-back) without the agent fighting it.
  void SetSuspended(bool suspended);
  bool isSuspended() const;
  // Plans on a moving platform's local graph instead of the navmesh until detached.
  void AttachToGraph(NavLocalGraph* graph);
  void DetachFromGraph();
  NavLocalGraph* graph() const;
  // Corners of the current path in world space, the next one first (debug drawing, tests).
  std::vector<Vec3> pathCorners() const;

  struct Impl;

 protected:
  void Awake() override;
  void FixedUpdate(float dt) override;
  void OnDisable() override;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace wr
