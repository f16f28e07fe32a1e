#pragma once
// The one sample format of the audio layer: 48 kHz, float samples in [-1, 1];
// sounds are mono, the mix is interleaved stereo (left, right).

namespace quobble {

constexpr int kAudioSampleRate = 48000;  // Hz
constexpr int kAudioChannels = 2;        // of the mix

}  // namespace quobble
