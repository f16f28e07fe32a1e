#pragma once
// A small room for the music: a mono send in, a wide stereo reverb out. Four
// damped feedback delays a side, of lengths that differ between the sides so
// that the two come out uncorrelated, then two all-pass diffusers a side.
// About a second and a half to fade by 60 dB. Allocates only when made.

#include <array>
#include <vector>

namespace quobble {

class StereoRoom {
 public:
  StereoRoom();

  // Adds the room's answer to `frames` samples of `send` into the
  // interleaved stereo `out`, at `wet` (linear).
  void Process(const float* send, float* out, int frames, float wet);

 private:
  struct Delay {
    std::vector<float> line;
    std::size_t at = 0;
    float damped = 0.0f;  // the feedback's low-pass state
  };
  static constexpr int kCombs = 4;
  static constexpr int kDiffusers = 2;
  struct Side {
    std::array<Delay, kCombs> combs;
    std::array<Delay, kDiffusers> diffusers;
  };

  static float Comb(Delay& d, float in);
  static float Diffuse(Delay& d, float in);
  static float Answer(Side& side, float in);

  std::vector<float> preDelay;  // a short gap before the room answers
  std::size_t preAt = 0;
  std::array<Side, 2> sides;  // left, right
};

}  // namespace quobble
