#pragma once
// Attack, decay, sustain, release: a linear rise over `attack`, an exponential
// fall to `sustain` over about `decay`, held while the note is held, then a
// release that ends at exactly 0 after `release`. Times in seconds.

namespace quobble {

struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;  // 0..1
  float release = 0.1f;

  // Level at `t` seconds after the start of a note held for `gate` seconds.
  float At(float t, float gate) const;
  // Level while held, at `t` seconds.
  float Held(float t) const;
};

}  // namespace quobble
