#include "platform/audio/WavAudioOutput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"

namespace quobble {

bool WavAudioOutput::Start(AudioSource& s) {
  if (!wav.Open(path)) return false;
  source = &s;
  return true;
}

void WavAudioOutput::Stop() {
  const bool opened = source != nullptr;
  source = nullptr;
  if (!wav.Close() && opened) Fail();
}

void WavAudioOutput::Fail() {
  if (failed) return;
  failed = true;
  Log::Error("The audio file " + path + " could not be written completely (" +
             std::to_string(wav.FramesWritten()) + " frames written)");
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
  if (!wav.Whole()) Fail();
}

}  // namespace quobble
