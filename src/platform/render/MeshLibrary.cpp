#include "platform/render/MeshLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

namespace wr {
namespace {

constexpr float kPi = 3.14159265358979f;
// Detail of round shapes: smooth at phone distances while a crowded map stays cheap to draw
// (software renderers shade vertices on one thread). Each round shape also gets a coarse
// version, a quarter to a third of the triangles, for where the detail would not show.
struct MeshDetail {
  int roundSegments;
  int capRings;
  int torusRings;
  int torusSegments;
  int edgeSteps;  // of a rounded box's edge
  const char* suffix;
};
constexpr MeshDetail kFineDetail{20, 5, 12, 24, 2, ""};
// Counts that are multiples of four keep points on the axes, so both versions share bounds.
constexpr MeshDetail kCoarseDetail{12, 2, 8, 12, 1, " coarse"};

// Collects vertices and triangles. Triangles are turned so that cross(b - a, c - a) points the
// way their vertex normals do (outward); generators need not care about winding.
struct MeshBuilder {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t Add(Vec3 p, Vec3 n, Vec2 uv) {
    vertices.push_back({p, glm::normalize(n), uv});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 pa = vertices[a].position;
    Vec3 n = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
    if (glm::dot(n, n) < 1e-14f) return;  // collapsed at a pole or a tip
    if (glm::dot(n, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
  }
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  std::shared_ptr<const Mesh> Build(std::string key) {
    return std::make_shared<const Mesh>(std::move(key), std::move(vertices), std::move(indices));
  }
};

// A point of the outline that is spun around the Y axis: distance from the axis, height and
// the outline's outward normal (radial, up).
struct ProfilePoint {
  float radius;
  float y;
  Vec2 normal;
};

Vec3 Spin(float radius, float y, float angle) {
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

// Surface of revolution. Smooth shading shares vertices around the axis; faceted shading
// gives each of the `segments` sides its own flat normal (hexagon prisms).
std::shared_ptr<const Mesh> Revolve(std::string key, const std::vector<ProfilePoint>& profile, int segments,
                                    bool faceted) {
  MeshBuilder b;
  const float step = 2 * kPi / static_cast<float>(segments);
  const float rows = static_cast<float>(profile.size() - 1);
  if (!faceted) {
    const int ring = segments + 1;  // the seam is duplicated for its texture coordinate
    for (std::size_t k = 0; k < profile.size(); ++k)
      for (int s = 0; s <= segments; ++s) {
        const ProfilePoint& p = profile[k];
        float a = step * static_cast<float>(s);
        b.Add(Spin(p.radius, p.y, a), Spin(p.normal.x, p.normal.y, a),
              {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(k) / rows});
      }
    for (std::size_t k = 0; k + 1 < profile.size(); ++k)
      for (int s = 0; s < segments; ++s) {
        auto at = [&](std::size_t row, int col) { return static_cast<std::uint32_t>(row * ring + col); };
        b.Quad(at(k, s), at(k, s + 1), at(k + 1, s + 1), at(k + 1, s));
      }
    return b.Build(std::move(key));
  }
  for (std::size_t k = 0; k + 1 < profile.size(); ++k)
    for (int s = 0; s < segments; ++s) {
      const ProfilePoint& p0 = profile[k];
      const ProfilePoint& p1 = profile[k + 1];
      float a0 = step * static_cast<float>(s), a1 = a0 + step, mid = a0 + step / 2;
      // The flat side faces its middle angle; its corners sit on the circle.
      Vec3 n = Spin(p0.normal.x, p0.normal.y, mid);
      float u0 = static_cast<float>(s) / static_cast<float>(segments),
            u1 = u0 + 1.f / static_cast<float>(segments);
      float v0 = static_cast<float>(k) / rows, v1 = static_cast<float>(k + 1) / rows;
      b.Quad(b.Add(Spin(p0.radius, p0.y, a0), n, {u0, v0}), b.Add(Spin(p0.radius, p0.y, a1), n, {u1, v0}),
             b.Add(Spin(p1.radius, p1.y, a1), n, {u1, v1}), b.Add(Spin(p1.radius, p1.y, a0), n, {u0, v1}));
    }
  return b.Build(std::move(key));
}

// Outline of a closed prism or cylinder of radius 0.5 and height 1: caps with hard edges.
std::vector<ProfilePoint> PrismProfile() {
  return {{0, -0.5f, {0, -1}},  {0.5f, -0.5f, {0, -1}}, {0.5f, -0.5f, {1, 0}},
          {0.5f, 0.5f, {1, 0}}, {0.5f, 0.5f, {0, 1}},   {0, 0.5f, {0, 1}}};
}

// Half sphere rings of radius r from the equator towards one pole, shifted by `y0`.
void AppendCap(std::vector<ProfilePoint>& out, float r, float y0, int rings, bool top) {
  for (int k = 0; k <= rings; ++k) {
    float t = static_cast<float>(top ? k : rings - k) / static_cast<float>(rings);
    float phi = (top ? 1.f : -1.f) * t * kPi / 2;
    out.push_back({r * std::cos(phi), y0 + r * std::sin(phi), {std::cos(phi), std::sin(phi)}});
  }
}

// Rounded box: each face is a grid whose lines crowd into the rounded band near the edges;
// every grid point is pushed out from the inner box by `radius` along its own direction.
std::shared_ptr<const Mesh> BuildRoundedBox(std::string key, Vec3 size, float radius, int segments) {
  const Vec3 half = size / 2.f;
  radius = std::clamp(radius, 0.f, std::min({half.x, half.y, half.z}));
  const Vec3 inner = half - Vec3(radius);
  auto lines = [&](float h) {
    if (segments == 0) return std::vector<float>{-h, h};
    std::vector<float> t;
    for (int k = 0; k <= segments; ++k) t.push_back(-h + radius * (1 - std::cos(kPi / 2 * k / segments)));
    for (int k = segments; k >= 0; --k) t.push_back(h - radius * (1 - std::cos(kPi / 2 * k / segments)));
    return t;
  };
  MeshBuilder b;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.f, 1.f}) {
      const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
      std::vector<float> us = lines(half[ua]), vs = lines(half[va]);
      Vec3 faceNormal(0);
      faceNormal[axis] = sign;
      const auto base = static_cast<std::uint32_t>(b.vertices.size());
      for (float v : vs)
        for (float u : us) {
          Vec3 p(0);
          p[axis] = sign * half[axis];
          p[ua] = u;
          p[va] = v;
          Vec3 core = glm::clamp(p, -inner, inner);
          Vec3 out = p - core;
          Vec3 n = glm::dot(out, out) > 1e-12f ? glm::normalize(out) : faceNormal;
          if (radius > 0) p = core + n * radius;
          b.Add(p, radius > 0 ? n : faceNormal, {(u + half[ua]) / size[ua], (v + half[va]) / size[va]});
        }
      const auto cols = static_cast<std::uint32_t>(us.size());
      for (std::uint32_t r = 0; r + 1 < vs.size(); ++r)
        for (std::uint32_t c = 0; c + 1 < cols; ++c) {
          std::uint32_t i = base + r * cols + c;
          b.Quad(i, i + 1, i + cols + 1, i + cols);
        }
    }
  return b.Build(std::move(key));
}

std::shared_ptr<const Mesh> Cached(const std::string& key,
                                   const std::function<std::shared_ptr<const Mesh>()>& make) {
  static std::map<std::string, std::shared_ptr<const Mesh>> cache;
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  return cache.emplace(key, make()).first->second;
}

std::string Key(const char* format, auto... values) {
  char buf[128];
  std::snprintf(buf, sizeof buf, format, static_cast<double>(values)...);
  return buf;
}

// The mesh with a coarser version of itself attached.
std::shared_ptr<const Mesh> WithCoarser(const std::shared_ptr<const Mesh>& mesh,
                                        std::shared_ptr<const Mesh> coarser, float roundingRadius = 0) {
  return std::make_shared<const Mesh>(mesh->key(), mesh->vertices(), mesh->indices(), std::move(coarser),
                                      roundingRadius);
}

// The fine mesh with its coarse version attached.
std::shared_ptr<const Mesh> WithCoarse(
    const std::function<std::shared_ptr<const Mesh>(const MeshDetail&)>& build) {
  return WithCoarser(build(kFineDetail), build(kCoarseDetail));
}

}  // namespace

std::shared_ptr<const Mesh> MeshLibrary::Box() {
  return Cached("Box", [] { return BuildRoundedBox("Box", Vec3(1), 0, 0); });
}

std::shared_ptr<const Mesh> MeshLibrary::RoundedBox(Vec3 size, float radius) {
  std::string key = Key("RoundedBox(%.3f,%.3f,%.3f,%.3f)", size.x, size.y, size.z, radius);
  return Cached(key, [&] {
    auto build = [&](const MeshDetail& d) {
      return BuildRoundedBox(key + d.suffix, size, radius, d.edgeSteps);
    };
    // How round the edges look, not how large the box is, decides when the coarse edges do.
    const float rounding = std::clamp(radius, 0.f, std::min({size.x, size.y, size.z}) / 2);
    // Edges a few centimetres round cast the shadow of a sharp box through their middles, at a
    // ninth of the triangles (a box as large as the rounded one darkens the gaps between tiles).
    const Vec3 sharpSize = size - Vec3(2 * rounding * (1 - std::sqrt(0.5f)));
    auto coarse = WithCoarser(build(kCoarseDetail), BuildRoundedBox(key + " sharp", sharpSize, 0, 0));
    return WithCoarser(build(kFineDetail), std::move(coarse), rounding);
  });
}

std::shared_ptr<const Mesh> MeshLibrary::Sphere() {
  return Cached("Sphere", [] {
    return WithCoarse([](const MeshDetail& d) {
      std::vector<ProfilePoint> profile;
      AppendCap(profile, 0.5f, 0, d.capRings, false);
      profile.pop_back();  // the equator ring is shared by both halves
      AppendCap(profile, 0.5f, 0, d.capRings, true);
      return Revolve(std::string("Sphere") + d.suffix, profile, d.roundSegments, false);
    });
  });
}

std::shared_ptr<const Mesh> MeshLibrary::Capsule(float radius, float height) {
  std::string key = Key("Capsule(%.3f,%.3f)", radius, height);
  return Cached(key, [&] {
    return WithCoarse([&](const MeshDetail& d) {
      const float offset = std::max(height / 2 - radius, 0.f);
      std::vector<ProfilePoint> profile;
      AppendCap(profile, radius, -offset, d.capRings, false);
      AppendCap(profile, radius, offset, d.capRings, true);
      return Revolve(key + d.suffix, profile, d.roundSegments, false);
    });
  });
}

std::shared_ptr<const Mesh> MeshLibrary::Cylinder() {
  return Cached("Cylinder", [] {
    return WithCoarse([](const MeshDetail& d) {
      return Revolve(std::string("Cylinder") + d.suffix, PrismProfile(), d.roundSegments, false);
    });
  });
}

std::shared_ptr<const Mesh> MeshLibrary::Cone() {
  return Cached("Cone", [] {
    return WithCoarse([](const MeshDetail& d) {
      const Vec2 side = glm::normalize(Vec2(1, 0.5f));  // outward normal of the slanted side
      return Revolve(std::string("Cone") + d.suffix,
                     {{0, -0.5f, {0, -1}}, {0.5f, -0.5f, {0, -1}}, {0.5f, -0.5f, side}, {0, 0.5f, side}},
                     d.roundSegments, false);
    });
  });
}

std::shared_ptr<const Mesh> MeshLibrary::HexPrism() {
  return Cached("HexPrism", [] { return Revolve("HexPrism", PrismProfile(), 6, true); });
}

std::shared_ptr<const Mesh> MeshLibrary::Torus(float majorRadius, float minorRadius) {
  std::string key = Key("Torus(%.3f,%.3f)", majorRadius, minorRadius);
  return Cached(key, [&] {
    return WithCoarse([&](const MeshDetail& d) {
      std::vector<ProfilePoint> profile;
      for (int k = 0; k <= d.torusRings; ++k) {
        float t = 2 * kPi * static_cast<float>(k) / static_cast<float>(d.torusRings);
        profile.push_back(
            {majorRadius + minorRadius * std::cos(t), minorRadius * std::sin(t), {std::cos(t), std::sin(t)}});
      }
      return Revolve(key + d.suffix, profile, d.torusSegments, false);
    });
  });
}

std::shared_ptr<const Mesh> MeshLibrary::Plane() {
  return Cached("Plane", [] {
    MeshBuilder b;
    const Vec3 up = vec3::up;
    b.Quad(b.Add({-0.5f, 0, -0.5f}, up, {0, 0}), b.Add({0.5f, 0, -0.5f}, up, {1, 0}),
           b.Add({0.5f, 0, 0.5f}, up, {1, 1}), b.Add({-0.5f, 0, 0.5f}, up, {0, 1}));
    return b.Build("Plane");
  });
}

}  // namespace wr
