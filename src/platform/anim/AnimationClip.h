#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace wr {

// One key of a bone channel: a time in seconds and a value (Euler degrees or an offset).
struct Keyframe {
  float time;
  Vec3 value;
};

// The keyed channels of one bone, addressed by its child path under the animated object
// ("Hips/Body/ArmL"). An empty channel leaves that part of the pose to the layers below.
struct BoneTrack {
  std::string bone;
  std::vector<Keyframe> rotation;  // local rotation, Euler degrees
  std::vector<Keyframe> position;  // offset added to the bone's rest position
};

struct AnimationEvent {
  std::string name;
  float time;  // seconds into the clip
};

// A procedural pose over time. Keys are sampled with a smooth (Catmull-Rom) curve; a
// looping sample wraps the curve so the last key flows into the first.
struct AnimationClip {
  std::string name;
  float length = 1.f;
  std::vector<BoneTrack> tracks;
  std::vector<AnimationEvent> events;

  // A finished clip, shared by every animator that plays it.
  static std::shared_ptr<const AnimationClip> Make(std::string name, float length,
                                                   std::vector<BoneTrack> tracks,
                                                   std::vector<AnimationEvent> events = {});

  // Value of a channel at `time` (already inside [0, length]).
  static Vec3 Sample(const std::vector<Keyframe>& keys, float time, float length, bool loop);
  // Calls `fire` for every event passed while the clip's own unwrapped time moved over
  // [from, to): once per loop for looping clips, once for clips that play once.
  void ForEachEventIn(double from, double to, bool loop,
                      const std::function<void(const AnimationEvent&)>& fire) const;
};

}  // namespace wr
