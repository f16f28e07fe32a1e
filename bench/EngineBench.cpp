// Engine benchmarks: the frame loop, the pool, the routine scheduler and the
// UI event system's held pointers.
// Run: build/bench/engine_bench

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "core/Level.h"
#include "core/ObjectPool.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/UIEventSystem.h"

namespace quobble {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Counter : public Component {
 public:
  void Update() override { ++updates; }
  void FixedUpdate() override { ++steps; }
  int updates = 0;
  int steps = 0;
};

// A frame of the loop with 1,000 components that do almost nothing.
void BM_FrameWith1000Components(benchmark::State& state) {
  Scene scene;
  for (int i = 0; i < 100; ++i) {
    SceneObject& o = scene.CreateObject("object");
    for (int c = 0; c < 10; ++c) o.AddComponent<Counter>();
  }
  for (int i = 0; i < 10; ++i) scene.Frame(kFrame);  // reach the steady state
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) scene.Frame(kFrame);
  state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) /
                                       static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameWith1000Components);

void BM_PoolSpawnReturn(benchmark::State& state) {
  Scene scene;
  scene.CreateObject("Level").AddComponent<Level>();
  auto* pool = scene.CreateObject("ObjectPool").AddComponent<ObjectPool>();
  const ObjectTemplate& recipe = scene.AddTemplate(
      ObjectTemplate("Thing", [](SceneObject& root) { root.AddComponent<Counter>(); }));
  pool->AddObjectToPool(pool->Spawn(&recipe, Vec3{}));
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) {
    SceneObject* o = pool->Spawn(&recipe, Vec3{1.0f, 2.0f, 0.0f}, Level::Root());
    pool->AddObjectToPool(o);
  }
  state.counters["allocs_per_pair"] = static_cast<double>(bench::AllocationCount() - before) /
                                      static_cast<double>(state.iterations());
}
BENCHMARK(BM_PoolSpawnReturn);

class Waiter : public Component {
 public:
  void OnEnable() override { StartRoutine(Loop()); }
  Routine Loop() {
    while (true) {
      ++resumes;
      co_await NextFrame{};
    }
  }
  int resumes = 0;
};

// One frame in which 1,000 routines are resumed.
void BM_Resume1000Routines(benchmark::State& state) {
  Scene scene;
  SceneObject& o = scene.CreateObject("waiters");
  for (int i = 0; i < 1000; ++i) o.AddComponent<Waiter>();
  for (int i = 0; i < 3; ++i) scene.Frame(kFrame);
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) scene.Frame(kFrame);
  state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) /
                                       static_cast<double>(state.iterations());
}
BENCHMARK(BM_Resume1000Routines);

// A frame of the UI event system with N pointers held down (all pressed
// before the timing starts): the time per frame grows linearly with N.
void BM_FrameWithHeldPointers(benchmark::State& state) {
  Scene scene;
  scene.CreateObject("events").AddComponent<UIEventSystem>();
  std::vector<Pointer> held;
  for (int id = 0; id < int(state.range(0)); ++id)
    held.push_back({id, {float(id % 1280), float(id % 720)}, true});
  scene.input.SetPointers(held);
  for (int i = 0; i < 3; ++i) scene.Frame(kFrame);
  for (auto _ : state) scene.Frame(kFrame);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FrameWithHeldPointers)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

}  // namespace
}  // namespace quobble

BENCHMARK_MAIN();
