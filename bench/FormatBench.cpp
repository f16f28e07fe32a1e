// The formatters the HUD calls every frame, the save file's writer and
// reader, in the English and a German culture, and the runner's skeleton
// file read at start-up.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "persistence/SaveLoad.h"
#include "platform/Resources.h"
#include "platform/anim/SkeletonCheck.h"
#include "platform/anim/SkeletonJson.h"
#include "ui/UIManager.h"

namespace quobble {
namespace {

void BM_GetDistanceText(benchmark::State& state) {
  const TextData texts;
  const Culture culture(state.range(0) == 0 ? "en_US" : "de_DE");
  float distance = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(UIManager::GetDistanceText(distance, true, texts, culture));
    distance += 7.3f;
  }
}
BENCHMARK(BM_GetDistanceText)->Arg(0)->Arg(1);

void BM_GetTimeText(benchmark::State& state) {
  const TextData texts;
  const Culture culture = Culture::English();
  float seconds = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(UIManager::GetTimeText(seconds, texts, culture));
    seconds += 97.0f;
  }
}
BENCHMARK(BM_GetTimeText);

PlayerSave LivedInRecord() {
  PlayerSave record(1766400000.5);
  record.runs = 1234;
  record.stat_dist_total = 123456.7f;
  record.unlockedSkinIDs = {"Base", "Ninja", "Robot", "Ghost"};
  for (int i = 0; i < 20; ++i) record.AddDeath(12.5f * static_cast<float>(i));
  return record;
}

void BM_SaveSerialize(benchmark::State& state) {
  const PlayerSave record = LivedInRecord();
  for (auto _ : state) benchmark::DoNotOptimize(SaveLoad::Serialize(record));
}
BENCHMARK(BM_SaveSerialize);

void BM_SaveDeserialize(benchmark::State& state) {
  const std::string text = SaveLoad::Serialize(LivedInRecord());
  const PlayerSave base(0.0);
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(SaveLoad::Deserialize(text, base, error));
}
BENCHMARK(BM_SaveDeserialize);

// The shipped runner skeleton (746 KB of JSON) from its text to its data.
void BM_ReadRunnerSkeleton(benchmark::State& state) {
  const std::string text =
      *Resources().ReadText("Skeletons/runner.json", SkeletonCheck::kMaxFileBytes);
  for (auto _ : state) benchmark::DoNotOptimize(SkeletonJson::Parse(text, "runner.json"));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadRunnerSkeleton)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quobble

BENCHMARK_MAIN();
