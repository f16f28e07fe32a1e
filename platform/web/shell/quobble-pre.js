// Runs inside the game's script before main(): the data folder /data lives in
// the browser's IndexedDB (IDBFS). It is loaded before main() starts, and
// written back by Module.quobbleFlushStorage after every save: one write at a
// time, and one more when a save came during a write (or before the first
// frame, see Module.quobbleReleaseStorage). The page reads the database from
// its start (Module.quobbleStoredData, see page.js); its records are put into
// the folder here as IDBFS's own read puts them (each file's contents, mode
// and time stamp, folders first), so that the writes afterwards find the
// folder as IDBFS left it. Where the page handed over nothing, or its records
// could not be put in, IDBFS reads the database itself.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("quobble-data");
  var storage = Module.quobbleStorage;
  function read(error) {
    if (error) console.warn("Quobble: the saved data could not be read (" + error + "); a fresh record starts");
    if (Module.quobbleStorageRead) Module.quobbleStorageRead();
    removeRunDependency("quobble-data");
  }
  function readHere() {
    storage.read = { from: "script", files: 0, ms: 0 };
    FS.syncfs(true, read);
  }
  if (!Module.quobbleStoredData) return readHere();
  Module.quobbleStoredData.then(function (stored) {
    if (!stored) return readHere();
    var restored = stored.db.version === IDBFS.DB_VERSION && stored.table === IDBFS.DB_STORE_NAME
      ? quobbleRestoreStoredData(stored)
      : { files: 0, error: "the page read a database of another layout" };
    if (restored.error) {
      console.warn("Quobble: the stored data read by the page could not be put into the game's files (" +
                   restored.error + "); it is read again");
      stored.db.close();
      return readHere();
    }
    // The page's connection to the database serves the writes.
    IDBFS.dbs["/data"] = stored.db;
    storage.read = { from: "page", files: restored.files, ms: stored.ms };
    read(null);
  });
});

// Puts the stored records ({ paths, entries } of the database IDBFS keeps)
// into the data folder; returns { files: records put in, error: what went
// wrong, or null }. Only records with a time stamp count, as only those are
// in the index IDBFS reads.
function quobbleRestoreStoredData(stored) {
  if (stored.paths.length !== stored.entries.length) return { files: 0, error: "the records do not match their names" };
  var order = stored.paths.map(function (path, i) { return i; }).filter(function (i) {
    var entry = stored.entries[i];
    return typeof stored.paths[i] === "string" && entry && entry.timestamp instanceof Date &&
           !isNaN(entry.timestamp.getTime());
  });
  // Folders before the files in them.
  order.sort(function (a, b) {
    return stored.paths[a] < stored.paths[b] ? -1 : stored.paths[a] > stored.paths[b] ? 1 : 0;
  });
  var failure = null;
  var k = 0;
  for (; k < order.length && !failure; k++) {
    IDBFS.storeLocalEntry(stored.paths[order[k]], stored.entries[order[k]], function (error) {
      failure = error || null;
    });
  }
  return { files: k, error: failure };
}

// Until the game's first frame the writes wait (held): what a start writes
// (the baked art of a first visit) goes to IndexedDB on the main thread,
// which the first frame would otherwise wait for. read: how the stored data
// came in, from "page" (page.js's read) or "script" (IDBFS's own), how many
// records, and when the page's read ended (ms from navigation).
Module.quobbleStorage = { writes: 0, writing: false, again: false, held: true, failures: 0,
                          read: { from: "", files: 0, ms: 0 } };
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

// The game's mix on an AudioWorklet (see platform/web/WebAudioOutput.h): the
// game posts blocks of interleaved stereo through the node's message port;
// the worklet keeps them in a queue and plays them in order, silence when it
// runs dry. No shared memory, so the page needs no cross-origin isolation.
// `path` is "worklet" once the node plays, "script-processor" when the game
// fell back to SDL's device, "" before either.
Module.quobbleAudio = { path: "", node: null, failed: false, sent: 0 };

var kQuobbleFeed = [
  "class QuobbleFeed extends AudioWorkletProcessor {",
  "  constructor() {",
  "    super();",
  "    this.blocks = [];",
  "    this.at = 0;",
  // More than a second queued means the page fell far behind: the oldest go.
  "    this.port.onmessage = (e) => { this.blocks.push(e.data); if (this.blocks.length > 96) { this.blocks.shift(); this.at = 0; } };",
  "  }",
  "  process(inputs, outputs) {",
  "    const left = outputs[0][0], right = outputs[0][1] || left;",
  "    for (let i = 0; i < left.length; i++) {",
  "      const block = this.blocks[0];",
  "      if (!block) { left[i] = 0; right[i] = 0; continue; }",
  "      left[i] = block[this.at]; right[i] = block[this.at + 1];",
  "      this.at += 2;",
  "      if (this.at >= block.length) { this.blocks.shift(); this.at = 0; }",
  "    }",
  "    return true;",
  "  }",
  "}",
  "registerProcessor('quobble-feed', QuobbleFeed);"
].join("\n");

// Starts loading the worklet into the game's audio context; 0 where the
// browser has no worklets (the game then uses SDL's device).
Module.quobbleStartWorklet = function () {
  var context = Module.SDL2 && Module.SDL2.audioContext;
  var feed = Module.quobbleAudio;
  if (!context || !context.audioWorklet || typeof AudioWorkletNode === "undefined") return 0;
  var url = URL.createObjectURL(new Blob([kQuobbleFeed], { type: "application/javascript" }));
  context.audioWorklet.addModule(url).then(function () {
    feed.node = new AudioWorkletNode(context, "quobble-feed",
                                     { numberOfInputs: 0, outputChannelCount: [2] });
    feed.node.connect(context.destination);
    feed.sent = 0;
    feed.path = "worklet";
  }).catch(function (error) {
    console.warn("no audio worklet (" + error + "); the audio plays from the main thread");
    feed.failed = true;
  });
  return 1;
};

Module.quobbleStopWorklet = function () {
  var feed = Module.quobbleAudio;
  if (feed.node) feed.node.disconnect();
  feed.node = null;
  feed.path = "";
};

// Frames to render now so that the worklet holds `lead` s ahead of the
// context's clock (at most `most`); after a stall the lag is not made up.
Module.quobbleAudioWanted = function (rate, lead, most) {
  var feed = Module.quobbleAudio;
  var context = Module.SDL2 && Module.SDL2.audioContext;
  if (!feed.node || !context || context.state !== "running") return 0;
  var now = Math.round(context.currentTime * rate);
  if (feed.sent < now) feed.sent = now;
  return Math.max(0, Math.min(most, now + Math.round(lead * rate) - feed.sent));
};

Module.quobbleAudioPost = function (block) {
  var feed = Module.quobbleAudio;
  feed.node.port.postMessage(block, [block.buffer]);
  feed.sent += block.length / 2;
};
