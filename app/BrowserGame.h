#pragma once
// The game in a browser page, the web build's windowed mode. The browser's
// animation frames drive it (emscripten_set_main_loop): first the start, a
// step a frame (the fonts, the scene, the window with its art and renderer),
// each reported to the page for its loading bar; then WindowedGame::Step with
// real frame times capped as on the desktop, over the same fixed-step
// simulation. The scene's deferred work (the pool's parked objects, the sound
// effects) runs a few milliseconds a frame after the first frame. The sound plays through the
// page's audio context (WebAudioOutput), silent where the browser has none.
// The page reaches the game through the functions exported in BrowserGame.cpp
// (see web/shell/):
// - its visibility: a hidden page pauses the game and saves the record;
// - its safe-area insets, which become the UI's safe area;
// - a status for window.quobble: the run summary's figures, the runner's
//   velocity, the held halves of the screen, the time of a frame's work, the
//   audio's state and the UI dump (as --dump-ui writes it);
// - the picture of a frame, read back before it is shown.

namespace quobble {

struct Options;

// Never returns to the caller: the browser keeps calling the frame.
void RunInBrowser(const Options& options, const char* executablePath);

}  // namespace quobble
