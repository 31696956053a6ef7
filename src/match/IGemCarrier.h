#pragma once

namespace wr {

// The gem carrier of the mining map, as the character sees it.
class IGemCarrier {
 public:
  virtual ~IGemCarrier() = default;
  virtual void ResetGem() = 0;
  virtual void EventMine() = 0;
};

}  // namespace wr
