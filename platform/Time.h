#pragma once
// The clock of one scene. The scene advances it; everything else reads it.

namespace quobble {

struct Time {
  float time = 0.0f;                    // s, scaled: game time since the scene started
  float deltaTime = 0.0f;               // s, scaled: this frame (the fixed step inside FixedUpdate)
  float unscaledTime = 0.0f;            // s, real time since the scene started
  float unscaledDeltaTime = 0.0f;       // s, real duration of this frame
  float smoothDeltaTime = 0.0f;         // s, scaled frame time, exponentially smoothed
  float fixedDeltaTime = 1.0f / 60.0f;  // s, scaled length of one physics step
  float fixedTime = 0.0f;               // s, scaled time of the last physics step
  float timeScale = 1.0f;               // 0 freezes scaled time; real time goes on
  int frameCount = 0;                   // frames begun: the current frame's number inside a frame
  int targetFrameRate = 60;             // frames per second the game asks the platform for
};

}  // namespace quobble
