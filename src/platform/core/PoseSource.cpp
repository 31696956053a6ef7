/*
 * Keeps bone claims on the transforms themselves: a source compares a bone's poseSource() with
 * itself before letting go.
 */
#include "platform/core/PoseSource.h"

#include "platform/core/Transform.h"

namespace wr {

void PoseSource::Claim(Transform& bone) { bone.SetPoseSource(this); }

void PoseSource::Release(Transform& bone) {
  if (Holds(bone)) bone.SetPoseSource(nullptr);
}

bool PoseSource::Holds(const Transform& bone) const { return bone.poseSource() == this; }

}  // namespace wr
