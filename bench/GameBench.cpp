// A whole-game run with the bot: the headless game at the fixed frame time of
// 1/60 s, measured from inside the process.
//
//   build/bench/game_bench [frames=216000] [seed=1] [sound]
//
// With "sound" the whole mix (music and effects) is synthesised and mixed in
// step with the frames, as a device would pull it, and thrown away.
//
// Prints one JSON line: CPU seconds, simulated frames per CPU second, peak RSS,
// RSS growth after the first simulated minute, heap allocations per frame over
// the frames after the first minute, and the run summary.

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/FrameDriver.h"
#include "app/RunSummary.h"
#include "app/SceneAssembly.h"
#include "bench/AllocationCounter.h"
#include "core/GameManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioOutput.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 3600;  // one simulated minute

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Resident set size now, kB, from /proc.
long RssKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
  }
  return 0;
}

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Mixes a frame's worth of sound each frame into a scratch buffer.
class DiscardAudioOutput final : public quobble::AudioOutput {
 public:
  bool Start(quobble::AudioSource& s) override {
    source = &s;
    return true;
  }
  void Stop() override { source = nullptr; }
  void Advance(float seconds) override {
    const int frames = int(seconds * float(quobble::kAudioSampleRate) + 0.5f);
    for (int done = 0; source && done < frames; done += kChunk)
      source->Render(chunk, std::min(kChunk, frames - done));
  }

 private:
  static constexpr int kChunk = 512;
  quobble::AudioSource* source = nullptr;
  float chunk[kChunk * quobble::kAudioChannels] = {};
};

}  // namespace

int main(int argc, char** argv) {
  using namespace quobble;
  const int frames = argc > 1 ? std::atoi(argv[1]) : 216000;
  Options options;
  options.headless = true;
  options.autoplay = true;
  options.seed = argc > 2 ? static_cast<std::uint32_t>(std::atoi(argv[2])) : 1u;
  const auto dataDir = std::filesystem::temp_directory_path() / "quobble-game-bench";
  std::filesystem::remove_all(dataDir);
  Log::SetEcho(false);

  Scene scene;
  scene.files.SetDataFolder(dataDir);
  if (argc > 3 && std::string(argv[3]) == "sound")
    scene.audio.SetOutput(std::make_unique<DiscardAudioOutput>());
  RunSummary summary;
  BuildGameScene(scene, options, summary);
  FrameDriver driver(options);

  const double cpuStart = CpuSeconds();
  long rssAfterWarmUp = 0;
  std::size_t allocationsAfterWarmUp = 0;
  // Frames of steady play: in a run from start to end of the frame, after the warm-up.
  std::size_t runFrames = 0, runAllocations = 0;
  for (int i = 0; i < frames; ++i) {
    if (i == kWarmUpFrames) {
      rssAfterWarmUp = RssKb();
      allocationsAfterWarmUp = bench::AllocationCount();
    }
    const GameManager* director = GameManager::Instance();
    const bool inRun = director && director->CurrentGameState() == GameState::InGame;
    const std::size_t before = bench::AllocationCount();
    driver.BeforeFrame(scene);
    scene.Frame(kFrame);
    director = GameManager::Instance();
    if (i >= kWarmUpFrames && inRun && director &&
        director->CurrentGameState() == GameState::InGame) {
      ++runFrames;
      runAllocations += bench::AllocationCount() - before;
    }
  }
  const double cpu = CpuSeconds() - cpuStart;
  const int steadyFrames = frames - kWarmUpFrames;
  const double allocationsPerFrame =
      steadyFrames > 0 ? double(bench::AllocationCount() - allocationsAfterWarmUp) / steadyFrames
                       : 0.0;
  std::printf(
      "{\"frames\":%d,\"cpu_seconds\":%.3f,\"frames_per_cpu_second\":%.0f,\"peak_rss_kb\":%ld,"
      "\"rss_growth_after_first_minute_kb\":%ld,\"allocations_per_frame_after_first_minute\":%.3f,"
      "\"allocations_per_frame_in_runs\":%.4f,\"summary\":%s}\n",
      frames, cpu, cpu > 0.0 ? frames / cpu : 0.0, PeakRssKb(),
      steadyFrames > 0 ? RssKb() - rssAfterWarmUp : 0L, allocationsPerFrame,
      runFrames > 0 ? double(runAllocations) / double(runFrames) : 0.0,
      summary.Build().dump().c_str());
  std::filesystem::remove_all(dataDir);
  return 0;
}
