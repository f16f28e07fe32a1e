// Terrain benchmarks: streaming frames of the real scene with the camera moving
// right at the runner's top speed, so that patterns are appended, removed and
// re-enabled from the pool continuously.
// Run: build/bench/terrain_bench

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/SceneAssembly.h"
#include "bench/AllocationCounter.h"
#include "core/GlobalSettings.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "terrain/BlockManager.h"

namespace quobble {
namespace {

constexpr float kFrame = 1.0f / 60.0f;  // s

void BM_StreamingFrame(benchmark::State& state) {
  Log::SetEcho(false);
  Scene scene;
  scene.files.SetDataFolder(std::filesystem::temp_directory_path() / "quobble-terrain-bench");
  Options options;
  RunSummary summary;
  BuildGameScene(scene, options, summary);
  Camera* camera = Camera::Main(scene);
  auto step = [&] {
    Transform& t = camera->GetTransform();
    t.SetPosition(t.Position() + Vec3{GlobalSettings::maxVelocity * kFrame, 0.0f, 0.0f});
    scene.Frame(kFrame);
  };
  for (int i = 0; i < 3600; ++i) step();  // a minute: every menu pattern instance exists
  const std::size_t before = bench::AllocationCount();
  for (auto _ : state) step();
  state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) /
                                       static_cast<double>(state.iterations());
  state.counters["patterns_spawned"] = BlockManager::Instance()->PatternsSpawned();
}
BENCHMARK(BM_StreamingFrame);

}  // namespace
}  // namespace quobble

BENCHMARK_MAIN();
