#pragma once
// An offline output: renders the mix in step with the game's frames into a
// WAV file (16-bit stereo, 48 kHz), so a headless run can be listened to and
// checked. A frame of t seconds renders the samples up to the frame's end,
// rounded, so no drift builds up over a long run. A file that cannot be
// written completely is said once, as an Error naming it, and Whole() is
// false from then on.

#include <array>
#include <cstdint>
#include <string>

#include "platform/audio/AudioFormat.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/WavFile.h"

namespace quobble {

class WavAudioOutput final : public AudioOutput {
 public:
  explicit WavAudioOutput(std::string file) : path(std::move(file)) {}

  bool Start(AudioSource& s) override;
  void Stop() override;
  void Advance(float seconds) override;
  bool Whole() const override { return !failed; }

 private:
  void Fail();

  static constexpr int kChunk = 1024;  // frames rendered at a time

  std::string path;
  AudioSource* source = nullptr;
  WavFile wav;
  double elapsed = 0.0;  // s of game time rendered so far
  std::uint64_t framesDone = 0;
  bool failed = false;
  std::array<float, kChunk * kAudioChannels> chunk{};
};

}  // namespace quobble
