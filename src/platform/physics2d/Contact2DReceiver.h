#pragma once

namespace wr {

class Collider2D;

// Components that want the 2D contact notices of their object (or of the body they belong
// to) implement this beside Component. `other` is the collider on the far side; notices come
// after the physics step, so handlers may move, switch or destroy things freely.
class Contact2DReceiver {
 public:
  virtual ~Contact2DReceiver() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
  virtual void OnCollisionExit2D(Collider2D& /*other*/) {}
};

}  // namespace wr
