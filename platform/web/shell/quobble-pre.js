// Runs inside the game's script before main(): the data folder /data lives in
// the browser's IndexedDB (IDBFS). It is loaded before main() starts, and
// written back by Module.quobbleFlushStorage after every save: one write at a
// time, and one more when a save came during a write (or before the first
// frame, see Module.quobbleReleaseStorage).
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("quobble-data");
  FS.syncfs(true, function (error) {
    if (error) console.warn("Quobble: the saved data could not be read (" + error + "); a fresh record starts");
    if (Module.quobbleStorageRead) Module.quobbleStorageRead();
    removeRunDependency("quobble-data");
  });
});

// Until the game's first frame the writes wait (held): what a start writes
// (the baked art of a first visit) goes to IndexedDB on the main thread,
// which the first frame would otherwise wait for.
Module.quobbleStorage = { writes: 0, writing: false, again: false, held: true, failures: 0 };
Module.quobbleReleaseStorage = function () {
  var storage = Module.quobbleStorage;
  storage.held = false;
  if (storage.again && !storage.writing) {
    storage.again = false;
    Module.quobbleFlushStorage();
  }
};
Module.quobbleFlushStorage = function () {
  var storage = Module.quobbleStorage;
  if (storage.writing || storage.held) {
    storage.again = true;
    return;
  }
  storage.writing = true;
  FS.syncfs(false, function (error) {
    storage.writing = false;
    if (error) {
      storage.failures++;
      console.warn("Quobble: the record could not be stored in the browser (" + error + ")");
    } else {
      storage.writes++;
    }
    if (storage.again) {
      storage.again = false;
      Module.quobbleFlushStorage();
    }
  });
};

// The game's audio context, made before SDL opens its audio device so that
// SDL plays through it (SDL uses Module.SDL2.audioContext when it exists): at
// the mix's sample rate where the browser allows one, else at the device's
// (SDL then converts). Returns "" when the context exists, else why the
// browser gave none.
Module.quobbleMakeAudioContext = function (sampleRate) {
  var Context = typeof AudioContext !== "undefined" ? AudioContext
    : typeof webkitAudioContext !== "undefined" ? webkitAudioContext : null;
  if (!Context) return "no Web Audio";
  Module.SDL2 = Module.SDL2 || {};
  if (Module.SDL2.audioContext) return "";
  var options = [{ latencyHint: "interactive", sampleRate: sampleRate }, undefined];
  var why = "";
  for (var i = 0; i < options.length && !Module.SDL2.audioContext; i++) {
    try {
      Module.SDL2.audioContext = new Context(options[i]);
    } catch (error) {
      why = String(error && error.message || error);
    }
  }
  return Module.SDL2.audioContext ? "" : why || "the audio context could not be made";
};
