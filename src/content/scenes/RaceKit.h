#pragma once
// The pieces every race course shares: gaps with their jump zones, the finish arch and its
// line, and the stages that lead bots (and save points) along the course, which runs
// along +z.
#include <vector>

#include "content/scenes/MapKit.h"

namespace wr::racekit {

// A gap of `gap` from `edgeZ` across a course `width` wide at height `top`: warning stripes on
// both lips, and on the near side the zone where bots take their running jump.
void Gap(Transform& map, float edgeZ, float gap, float width, float top);

// Low walls along both sides of a stretch from `z0` to `z1`, so nobody stumbles off it.
void Rims(Transform& map, float z0, float z1, float halfWidth, float top, Vec4 color);

// The checked strip, the arch over it and the finish-line trigger at `z`.
void FinishLine(mapkit::MapFrame& frame, float z, float halfWidth, float top, const mapkit::Palette& palette);

// A course stage: the band that tells a bot it entered (with a save point just past it), and
// its target points further on.
struct Stage {
  float entryZ, top;
  std::vector<Vec3> targets;
};
// The stages in course order; each band spans `bandWidth` across the course.
void Stages(mapkit::MapFrame& frame, const std::vector<Stage>& stages, float bandWidth);

}  // namespace wr::racekit
