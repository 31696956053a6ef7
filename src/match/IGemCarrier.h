#pragma once

namespace wr {

// The gem carrier of the mining map, as the character and the mine button see it.
class IGemCarrier {
 public:
  virtual ~IGemCarrier() = default;
  virtual void ResetGem() = 0;
  virtual void EventMine() = 0;
  // A swing may start only when none is under way and the load is not full.
  virtual bool CanSwing() const = 0;
  // Starts a swing; its animation event does the mining.
  virtual void StartSwing() = 0;
};

}  // namespace wr
