#pragma once

namespace wr {

class Transform;

// Where a panel that slides in and out should stop on this screen's shape. The designed
// positions suit the 16:9 reference; on a narrower screen the open panel is pulled in so it
// stays wholly on screen, and on a wider or taller one the parked panel is pushed out so none
// of it peeks in. Positions are local, in a parent centred on the canvas.
namespace screenfitslide {

float OpenX(Transform& panel, float designX);
// Parked off the side `design` points to, along x or y.
float ParkedX(Transform& panel, float designX);
float ParkedY(Transform& panel, float designY);
// For the screen's first frame: a panel the layout left at its designed parked x (or y) goes
// to the parked place that fits this screen at once; a panel already opened stays.
void ParkNow(Transform& panel, float designX);
void ParkNowY(Transform& panel, float designY);

}  // namespace screenfitslide
}  // namespace wr
