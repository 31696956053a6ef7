#pragma once

namespace wr {

// How the walkable area is baked: the agent's size and reach, and the voxel grid. Tiles are
// kept small so that switching a cut-out rebuilds only the few tiles under it.
struct NavBuildSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.f;
  float maxClimb = 0.4f;  // highest step the agent walks up
  float maxSlope = 45.f;  // steepest walkable slope, degrees
  float cellSize = 0.2f;
  float cellHeight = 0.1f;
  int tileSize = 48;  // cells along a tile's side
};

}  // namespace wr
