#pragma once

namespace wr {

// The pins between the pieces of a wheel and the pointer above it. The pointer stands at the
// top; a pin is under it while the wheel's turn puts that pin within `halfWidth` degrees of
// the top. Pins sit between pieces, half a piece away from piece 0's centre.
struct WheelPins {
  int count = 8;
  float halfWidth = 6;

  bool UnderPointer(float wheelDegrees) const;
};

class Transform;

// A wheel pointer's motion: it flicks aside (toward `flickDegrees` about z) while a pin is
// under it and swings back slowly once the pin has passed.
void FlickPointer(Transform& pointer, bool hit, float dt, float flickDegrees);

}  // namespace wr
