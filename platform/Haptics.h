#pragma once
// Vibrations of the device the game is played on: a phone's motor (the page's
// vibration call), a game controller's rumble (SDL), or nothing. Every
// vibration asked for is counted, so runs without a device (headless,
// offscreen) tell how many they would have made.

#include <array>
#include <cstdint>
#include <memory>

namespace quobble {

// Pulses and pauses in turn: on, off, on, ... milliseconds of real time.
struct Vibration {
  static constexpr int kMaxSteps = 7;
  std::array<std::uint16_t, kMaxSteps> steps{};
  int count = 0;          // steps used, odd: it starts and ends with a pulse
  float strength = 1.0f;  // 0..1 of the motor's range, where the device has a range
};

// A backend that makes vibrations felt.
class HapticsOutput {
 public:
  virtual ~HapticsOutput() = default;
  virtual void Play(const Vibration& vibration) = 0;
  // Real time passed, s: a backend that plays the pulses one by one goes on.
  virtual void Advance(float /*seconds*/) {}
};

class Haptics {
 public:
  // Counts the vibration and plays it on the output, if one is set.
  void Vibrate(const Vibration& vibration);
  void Advance(float seconds);
  void SetOutput(std::unique_ptr<HapticsOutput> backend) { output = std::move(backend); }
  int Count() const { return count; }

 private:
  std::unique_ptr<HapticsOutput> output;  // none: counted only
  int count = 0;                          // vibrations asked for since start
};

}  // namespace quobble
