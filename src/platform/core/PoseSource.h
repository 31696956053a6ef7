#pragma once

namespace wr {

class Transform;

// Owes transforms their local pose and writes it only when somebody reads or moves one of
// them: an animator or a limp ragdoll poses its bones on demand, so a frame nobody looks at
// costs no pose. A source claims its bones (`Claim`), says a pose is due, and `WritePose`
// writes it to the bones it still holds when the first of them is read.
class PoseSource {
 public:
  // Writes the pose owed, if one is. Inline: every read of a claimed bone asks.
  void CatchUpPose() {
    if (!poseDue_) return;
    poseDue_ = false;  // first, as writing the bones asks this again
    WritePose();
  }

 protected:
  ~PoseSource() = default;
  void Claim(Transform& bone);
  // Hands the bone back unless another source claimed it since.
  void Release(Transform& bone);
  // Whether this source still holds the bone (the last to claim it wins).
  bool Holds(const Transform& bone) const;
  void SetPoseDue(bool due) { poseDue_ = due; }
  virtual void WritePose() = 0;

 private:
  bool poseDue_ = false;
};

}  // namespace wr
