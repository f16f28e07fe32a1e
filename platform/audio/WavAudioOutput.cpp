#include "platform/audio/WavAudioOutput.h"

#include <algorithm>
#include <cmath>

namespace quobble {

bool WavAudioOutput::Start(AudioSource& s) {
  if (!wav.Open(path)) return false;
  source = &s;
  return true;
}

void WavAudioOutput::Stop() {
  source = nullptr;
  wav.Close();
}

void WavAudioOutput::Advance(float seconds) {
  if (!source) return;
  elapsed += static_cast<double>(seconds);
  const auto due = static_cast<std::uint64_t>(std::llround(elapsed * kAudioSampleRate));
  while (framesDone < due) {
    const int n = static_cast<int>(std::min<std::uint64_t>(kChunk, due - framesDone));
    source->Render(chunk.data(), n);
    wav.Write(chunk.data(), n);
    framesDone += static_cast<std::uint64_t>(n);
  }
}

}  // namespace quobble
