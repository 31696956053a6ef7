/*
 * Times navigation work on one generated course: a full bake, path queries, a cut added and
 * removed, and whole frames with moving bodies. CourseMap makes the boxes. The first three cases
 * take them as raw triangles from Course and pass these to NavMesh::Build, while the frame case
 * turns them into colliders and builds through a NavMeshSurface. They all work on the mesh behind
 * NavMesh::Get(), so each case builds it before asking for points, paths or cuts.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace wr {
namespace {

struct Piece {
  Vec3 center, size;
};

// A 150 x 150 m course: 15 x 15 floor slabs at a few heights joined by steps, and a couple of
// hundred crates, walls and pillars on them. Fixed seed, so every run bakes the same map.
std::vector<Piece> CourseMap() {
  std::uint32_t seed = 12345;
  auto next = [&](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the fraction stays below
    // 1.
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  std::vector<Piece> pieces;
  for (int z = 0; z < 15; ++z)
    for (int x = 0; x < 15; ++x) {
      float top = ((x + z) % 3) * 0.2f;
      // Slabs are 1 m thick, so the centre lies half a metre under the top; 10.2 m slabs on a 10 m
      // grid overlap by 0.2 m and leave no gaps.
      pieces.push_back({{x * 10.f - 70, top - 0.5f, z * 10.f - 70}, {10.2f, 1, 10.2f}});
    }
  for (int i = 0; i < 220; ++i) {
    Vec3 size(next(0.5f, 4), next(0.5f, 3), next(0.5f, 4));
    if (i % 5 == 0) size.x = next(6, 14), size.z = 0.6f;  // walls
    // Stands on height 0 whatever slab is below: on a 0.4 m slab the lowest crate, 0.5 m, still
    // shows 0.1 m.
    pieces.push_back({{next(-72, 72), size.y * 0.5f, next(-72, 72)}, size});
  }
  return pieces;
}

void Triangulate(const std::vector<Piece>& pieces, std::vector<Vec3>& vertices,
                 std::vector<unsigned>& indices) {
  // Corner numbers are bit sets: 1 is +x, 2 is +y, 4 is +z, so 5 is (+x, -y, +z). All six rows
  // wind the same way; reordering one would turn that face round.
  const unsigned faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  for (const Piece& p : pieces) {
    // Taken before the corners are added: the second box starts at 8.
    const unsigned base = static_cast<unsigned>(vertices.size());
    const Vec3 h = p.size * 0.5f;
    for (int i = 0; i < 8; ++i)
      vertices.push_back(p.center + Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
    for (auto& f : faces)
      for (unsigned t : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + f[t]);
  }
}

struct Course {
  Course()
      : engine([] {
          // Runs before the Engine is constructed, so its start-up is quiet too.
          Log::SetQuiet(true);
          EngineConfig c;
          c.seeded = true;
          c.seed = 7;
          return c;
        }()) {
    Triangulate(CourseMap(), vertices, indices);
  }
  Engine engine;
  std::vector<Vec3> vertices;
  std::vector<unsigned> indices;
};

void BM_BakeCourse150m(benchmark::State& state) {
  Course course;
  for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Get().Build({}, course.vertices, course.indices));
  state.counters["pieces"] = static_cast<double>(CourseMap().size());
}
BENCHMARK(BM_BakeCourse150m)->Unit(benchmark::kMillisecond);

void BM_FindPathAcrossCourse(benchmark::State& state) {
  Course course;
  NavMesh::Get().Build({}, course.vertices, course.indices);
  std::vector<std::pair<Vec3, Vec3>> trips;
  for (int i = 0; i < 64; ++i) {
    Vec3 a, b;
    NavMesh::Get().RandomPoint(a);
    NavMesh::Get().RandomPoint(b);
    trips.push_back({a, b});
  }
  std::vector<Vec3> corners;
  std::size_t i = 0;
  for (auto _ : state) {
    // Cycles through the 64 trips drawn before timing began.
    auto& [a, b] = trips[i++ % trips.size()];
    benchmark::DoNotOptimize(NavMesh::Get().FindPath(a, b, corners));
  }
}
BENCHMARK(BM_FindPathAcrossCourse)->Unit(benchmark::kMicrosecond);

void BM_SwitchCutOnAndOff(benchmark::State& state) {
  Course course;
  NavMesh::Get().Build({}, course.vertices, course.indices);
  // One iteration covers both calls, and removing the cut keeps cuts from piling up.
  for (auto _ : state) {
    int id = NavMesh::Get().AddCut({5, -0.5f, 5}, {5, 0.5f, 5}, 0);  // one 10 m slab
    NavMesh::Get().RemoveCut(id);
  }
}
BENCHMARK(BM_SwitchCutOnAndOff)->Unit(benchmark::kMillisecond);

// Picks a new random goal whenever its agent gets there, as wandering bots do.
struct Wanderer : Component {
  // Needs a NavAgent on the same object. If no random point is found, the next fixed step tries
  // again.
  void FixedUpdate(float) override {
    auto* agent = GetComponent<NavAgent>();
    if (!agent->hasPath() || agent->remainingDistance() < 1) {
      Vec3 goal;
      if (NavMesh::Get().RandomPoint(goal)) agent->SetDestination(goal);
    }
  }
};

// One frame of the course with 50 characters; range 1 lets agents steer them, range 0 leaves
// the same bodies to physics alone, so the difference is the agents' share.
void BM_FrameWith50Agents(benchmark::State& state) {
  Course course;
  GameObject* map = GameObject::Create("MAP");
  for (const Piece& p : CourseMap()) {
    GameObject* o = GameObject::Create("Piece", &map->transform());
    o->transform().SetPosition(p.center);
    o->AddComponent<BoxCollider>(p.size);
  }
  // Comes after all pieces hang under the map and before the bots draw their starts from the mesh.
  map->AddComponent<NavMeshSurface>()->Build();
  for (int i = 0; i < 50; ++i) {
    Vec3 start;
    NavMesh::Get().RandomPoint(start);
    GameObject* bot = GameObject::Create("Bot");
    bot->transform().SetPosition(start);
    // Half the 1.6 m height, which puts the capsule's bottom at the bot's origin.
    bot->AddComponent<CapsuleCollider>(0.4f, 1.6f)->SetCenter({0, 0.8f, 0});
    bot->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    if (state.range(0)) {
      bot->AddComponent<NavAgent>();
      bot->AddComponent<Wanderer>();
    }
  }
  course.engine.StepFrames(120);
  for (auto _ : state) course.engine.Step(1.f / 60.f);
}
BENCHMARK(BM_FrameWith50Agents)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wr
