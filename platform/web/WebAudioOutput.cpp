#include "platform/web/WebAudioOutput.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "platform/Log.h"

namespace quobble {

WebAudioOutput::WebAudioOutput(std::unique_ptr<AudioOutput> d) : device(std::move(d)) {}

namespace {

// The browser's names of the context's states, in WebAudioState's order.
constexpr std::array<const char*, 5> kStateNames = {"none", "suspended", "running", "closed",
                                                    "interrupted"};

// Makes the page's audio context (web/shell/quobble-pre.js); empty when it
// exists, else why the browser gave none.
std::string MakeContext() {
  char* why = reinterpret_cast<char*>(EM_ASM_INT(
      {
        var why = Module.quobbleMakeAudioContext ? Module.quobbleMakeAudioContext($0)
                                                 : "the page makes no audio context";
        return why ? allocateUTF8(why) : 0;
      },
      kAudioSampleRate));
  if (!why) return {};
  std::string text(why);
  std::free(why);
  return text;
}

}  // namespace

bool WebAudioOutput::Start(AudioSource& s) {
  Stop();
  const std::string why = MakeContext();
  if (!why.empty()) {
    Log::Warning("no audio in this browser (" + why + "); the game plays without sound");
    return false;
  }
  if (!device || !device->Start(s)) return false;
  source = &s;
  owed = 0.0;
  return true;
}

void WebAudioOutput::Stop() {
  if (!source) return;
  device->Stop();
  source = nullptr;
}

void WebAudioOutput::Advance(float seconds) {
  if (!source) return;
  if (ContextState() == WebAudioState::Running) {
    owed = 0.0;
    device->Advance(seconds);
    return;
  }
  owed += double(seconds) * kAudioSampleRate;
  while (owed >= 1.0) {
    const int frames = std::min(kChunk, int(owed));
    source->Render(chunk.data(), frames);
    owed -= frames;
  }
}

WebAudioState WebAudioOutput::ContextState() {
  const int state = EM_ASM_INT({
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return 0;
    var state = "none|suspended|running|closed|interrupted".split("|").indexOf(context.state);
    return state < 0 ? 0 : state;
  });
  return state >= 0 && state < int(kStateNames.size()) ? WebAudioState(state) : WebAudioState::None;
}

const char* WebAudioOutput::StateName(WebAudioState state) { return kStateNames[int(state)]; }

}  // namespace quobble
