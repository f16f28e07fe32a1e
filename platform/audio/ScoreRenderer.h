#pragma once
// Renders a score's loop in slices, in order, each sample finished when its
// slice is: every note keeps its synthesiser state from one slice to the
// next, and the tails of the notes that ring across the loop's end are made
// up front, so the first slice already holds them. The samples are the same,
// bit for bit, as rendering every note over the whole loop in one go.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/NoteRenderer.h"
#include "platform/audio/Score.h"
#include "platform/audio/SoundSynthesis.h"

namespace quobble {

class ScoreRenderer final : public SoundSynthesis {
 public:
  explicit ScoreRenderer(Score score);
  ScoreRenderer(const ScoreRenderer&) = delete;
  ScoreRenderer& operator=(const ScoreRenderer&) = delete;

  std::size_t Length() const override { return length; }
  void Render(float* out, std::size_t from, std::size_t to) override;

 private:
  struct Part {
    NoteRenderer voice;
    std::vector<float> tail;  // what rings past the loop's end, from sample 0
  };

  static std::vector<float> Tail(NoteRenderer voice, std::size_t length);
  void AddNote(Part& part, float* out, std::size_t from, std::size_t to) const;

  Score score;  // the parts' patches point into it
  std::size_t length = 0;
  std::vector<Part> parts;  // in the score's note order: the order samples are summed in
};

}  // namespace quobble
