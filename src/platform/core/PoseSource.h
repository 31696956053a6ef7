#pragma once

namespace wr {

// Owes a transform its local pose and writes it only when somebody reads or moves that
// transform: an animator poses its bones on demand, so a frame nobody looks at costs no pose.
class PoseSource {
 public:
  virtual void CatchUpPose() = 0;

 protected:
  ~PoseSource() = default;
};

}  // namespace wr
