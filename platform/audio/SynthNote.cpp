#include "platform/audio/SynthNote.h"

#include <algorithm>

#include "platform/audio/NoteRenderer.h"

namespace quobble {

float NoteDuration(const SynthPatch& patch, const SynthNote& note) {
  return note.length + std::max(patch.envelope.release, 0.001f);
}

void RenderNote(const SynthPatch& p, const SynthNote& n, std::vector<float>& out, bool wrap,
                std::uint32_t seed) {
  if (out.empty()) return;
  NoteRenderer voice(p, n, seed);
  for (std::size_t i = 0; i < voice.Count(); ++i) {
    std::size_t at = voice.First() + i;
    if (at >= out.size()) {
      if (!wrap) break;
      at %= out.size();
    }
    out[at] += voice.Next();
  }
}

}  // namespace quobble
