#pragma once
// The game's fixed tuning values. One world unit is one block width and one
// metre of run distance; velocities are units per scaled second; durations are
// scaled seconds unless named real.

namespace quobble {

struct GlobalSettings {
  // Physics layers.
  static constexpr int layer_particle = 8;
  static constexpr int layer_ground = 9;  // floor blocks
  static constexpr int layer_runner = 10;
  static constexpr int layer_ceiling = 11;      // ceiling blocks
  static constexpr int layer_runnerSpace = 12;  // the free-space sensor's areas

  // Lives and speed stages.
  static constexpr int maxHeart_normal = 3;
  static constexpr float timescale_increment = 0.2f;     // multiplicative modifier per stage
  static constexpr float timescale_incrementDist = 500;  // m between speed stages

  // Block geometry and streaming.
  static constexpr float blockWidth = 1.0f;
  static constexpr float blockHeight = 0.5f;  // half step: slopes of at most this are half slopes
  static constexpr float blockTransitionDist = 0.5f;
  static constexpr float patternCreationPoint = 1.5f;    // viewport x
  static constexpr float patternRemovalPoint = -0.25f;   // viewport x
  static constexpr float landmarkDistance = 100;         // m
  static constexpr float distanceDisplayInterval = 100;  // m

  // Runner velocities, units per second.
  static constexpr float acceleration = 20;   // per second while accelerate is held
  static constexpr float deceleration = 20;   // per second while decelerate is held
  static constexpr float returnation = 2.5f;  // share of the gap closed per second of fixed steps
  static constexpr float maxVelocity = 7;
  static constexpr float normalVelocity = 4;
  static constexpr float minVelocity = 1;

  // Smash rhythm and motion.
  static constexpr float shakeFrameCount = 60;      // keys per half of a shake curve
  static constexpr float shakeDuration = 2;         // s
  static constexpr float shakeIntensity = 0.1f;     // world units
  static constexpr float smashInterval = 3;         // s
  static constexpr float smashInitialDelay = 0;     // s
  static constexpr float smashIntervalBuffer = 2;   // s, extra after a death or revive
  static constexpr float minSmashDuration = 0.15f;  // s
  static constexpr float maxSmashDuration = 0.25f;  // s
  static constexpr float smashDistance = 2;         // world units: also the crush-column gap
  static constexpr float returnDuration = 0.25f;    // s
  static constexpr float smashHoldTime = 1;         // s, real: the blocks stay closed
  // One smash from the start of its warning shake to the reopened ceiling: the
  // time the rhythm adds to the crush interval.
  static constexpr float kSmashLength =
      shakeDuration + maxSmashDuration + smashHoldTime + returnDuration;  // s
  static_assert(kSmashLength == 3.5f, "the smash rhythm is tuned for a 3.5 s smash");

  // Animation.
  static constexpr float animationSpeedMultiplier = 0.5f;

  // Camera.
  static constexpr float cameraFollowSpeed = 6;  // interpolation factor per second
  static constexpr float cameraFollowSpeedMin = 1;
  static constexpr float cameraFollowSpeedMax = 10;
  static constexpr float cameraFollowOffsetX = 0.3f;  // viewport fraction of lead
  static constexpr float cameraFollowOffsetXMin = 0.25f;
  static constexpr float cameraFollowOffsetXMax = 0.45f;
  static constexpr float cameraFollowOffsetYNormal = 2;
  static constexpr float cameraFollowOffsetYSkinMenu = -2;
  static constexpr float cameraFollowOffsetZ = -10;
  static constexpr float cameraReturnToNormalSpeed = 8;

  // Difficulty.
  static constexpr float visualDifficultyMult_Unrated = 100;
  static constexpr float visualDifficultyMult_Easy = 0.5f;
  static constexpr float visualDifficultyMult_Medium = 0.75f;
  static constexpr float visualDifficultyMult_Hard = 1.5f;
  static constexpr float visualDifficultyMult_VeryHard = 2.5f;
  static constexpr float difficultyMin = 0;
  static constexpr float difficultyMax = 34;
  static constexpr float difficultyVariance = 2;  // half-width of the random spread
  static constexpr float difficultyTime = 120;    // timer value at the curve's end
  static constexpr float difficultyLossOnDeath = 2;

  // Runner size, as a fraction of a block.
  static constexpr float runnerWidth = 0.4f;
  static constexpr float runnerWidthThin = 0.4f;

  // Rewards.
  static constexpr int distanceToMedals = 10;  // m per medal
  static constexpr float dualPowerupChance = 0.3f;
  static constexpr float postgameDuration = 5;  // s
};

}  // namespace quobble
