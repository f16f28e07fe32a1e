#pragma once
// The output of headless runs without a recording: plays nothing, and keeps
// the command queue empty once per frame.

#include "platform/audio/AudioOutput.h"

namespace quobble {

class NullAudioOutput final : public AudioOutput {
 public:
  bool Start(AudioSource& s) override {
    source = &s;
    return true;
  }
  void Stop() override { source = nullptr; }
  void Advance(float /*seconds*/) override {
    if (source) source->Drain();
  }

 private:
  AudioSource* source = nullptr;
};

}  // namespace quobble
