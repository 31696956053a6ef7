/*
 * Keeps one box registered with the NavMesh while enabled; a zero id means none is held.
 */
#include "platform/nav/NavCut.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"

namespace wr {

void NavCut::OnEnable() {
  const Transform& t = transform();
  const Vec3 forward = t.forward();
  // A forward of +Z gives 0 degrees, +X gives 90.
  const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
  cutId_ = NavMesh::Get().AddCut(t.TransformPoint(center), glm::abs(size * t.lossyScale()) * 0.5f, yaw);
}

void NavCut::OnDisable() {
  if (cutId_) NavMesh::Get().RemoveCut(cutId_);
  cutId_ = 0;
}

void NavCut::Refresh() {
  if (!isCutting()) return;
  OnDisable();
  OnEnable();
}

}  // namespace wr
