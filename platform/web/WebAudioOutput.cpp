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
  const bool worklet =
      EM_ASM_INT({ return Module.quobbleStartWorklet ? Module.quobbleStartWorklet() : 0; });
  source = &s;
  owed = 0.0;
  path = WebAudioPath::Worklet;
  if (!worklet) StartDevice();
  return path != WebAudioPath::None;
}

// The fallback: SDL's device, on a ScriptProcessorNode.
void WebAudioOutput::StartDevice() {
  path = device && device->Start(*source) ? WebAudioPath::ScriptProcessor : WebAudioPath::None;
  EM_ASM(
      {
        if (Module.quobbleAudio) Module.quobbleAudio.path = $0 ? "script-processor" : "";
      },
      path == WebAudioPath::ScriptProcessor);
  if (path == WebAudioPath::None) source = nullptr;
}

void WebAudioOutput::Stop() {
  if (!source) return;
  if (path == WebAudioPath::ScriptProcessor) device->Stop();
  if (path == WebAudioPath::Worklet)
    EM_ASM({
      if (Module.quobbleStopWorklet) Module.quobbleStopWorklet();
    });
  path = WebAudioPath::None;
  source = nullptr;
}

// Renders what the worklet wants now and posts it; false while it wants
// nothing yet (loading, or the context not running).
void WebAudioOutput::Feed() {
  const double lead = std::min(double(kLead), double(kChunk) * (2 + feeds) / kAudioSampleRate);
  feeds = std::min(feeds + 1, kLeadChunks);
  int wanted = EM_ASM_INT({ return Module.quobbleAudioWanted($0, $1, $2); }, kAudioSampleRate, lead,
                          kMostAhead);
  while (wanted > 0) {
    const int frames = std::min(kChunk, wanted);
    source->Render(chunk.data(), frames);
    EM_ASM({ Module.quobbleAudioPost(HEAPF32.slice($0 >> 2, ($0 >> 2) + 2 * $1)); }, chunk.data(),
           frames);
    wanted -= frames;
  }
}

void WebAudioOutput::Advance(float seconds) {
  if (!source) return;
  if (path == WebAudioPath::Worklet &&
      EM_ASM_INT({ return Module.quobbleAudio && Module.quobbleAudio.failed ? 1 : 0; }))
    StartDevice();
  if (!source) return;
  const bool running = ContextState() == WebAudioState::Running;
  if (running && path == WebAudioPath::ScriptProcessor) {
    owed = 0.0;
    feeds = 0;
    device->Advance(seconds);
    return;
  }
  if (running && path == WebAudioPath::Worklet &&
      EM_ASM_INT({ return Module.quobbleAudio && Module.quobbleAudio.node ? 1 : 0; })) {
    owed = 0.0;
    Feed();
    return;
  }
  feeds = 0;
  Drop(seconds);
}

// While nothing plays, the mix is rendered in step with the frames and dropped.
void WebAudioOutput::Drop(float seconds) {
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
