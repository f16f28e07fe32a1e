// The page around the game: checks for WebGL 2, shows the loading bar, starts
// the game's script, and once the game runs connects the page to it: the
// page's visibility (hidden pauses and saves), the safe-area insets, the
// first tap (full screen, landscape lock), the audio (resumed by a gesture,
// silent while hidden), no browser gestures, the service worker for offline
// play, and window.quobble for tests.
"use strict";

(function () {
  var canvas = document.getElementById("canvas");
  var loading = document.getElementById("loading");
  var barFill = document.getElementById("bar-fill");
  var message = document.getElementById("message");

  function showMessage(text) {
    loading.classList.add("hidden");
    message.textContent = text;
    message.style.display = "flex";
  }

  // Only asks whether the browser knows WebGL 2: making a context to find out
  // costs a phone tens of milliseconds, and the game makes its own (a browser
  // that then refuses one gets the game's message).
  function hasWebGl2() {
    return typeof WebGL2RenderingContext !== "undefined";
  }

  if (!hasWebGl2()) {
    showMessage("Quobble needs WebGL 2, which this browser does not offer. " +
                "Try a recent Chrome, Firefox or Safari, or turn on hardware acceleration.");
    return;
  }

  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").catch(function (error) {
      console.warn("Quobble: no offline play (" + error + ")");
    });
  }

  // The browser's gestures would scroll, zoom or select under a finger.
  ["touchmove", "gesturestart", "dblclick"].forEach(function (name) {
    document.addEventListener(name, function (event) { event.preventDefault(); }, { passive: false });
  });

  var game = 0;  // the game's handle once it runs
  var started = performance.now();
  // The loading bar's shares of the start, 0..1, each measured at a phone's
  // speed: the files' download and the code's compilation, the stored data
  // read back, and the game's own start steps (reported by the game).
  var kFilesShare = 0.3, kStorageShare = 0.05;
  var progress = { data: 0, compiled: false, storage: false, game: 0 };
  // Each loading step's end, ms from navigation: window.quobble.loadSteps.
  var loadSteps = [];

  function noteStep(name) {
    loadSteps.push({ name: name, ms: Math.round(performance.now()) });
  }

  function showProgress() {
    var files = progress.compiled ? 1 : 0.9 * progress.data;
    var done = kFilesShare * files + (progress.storage ? kStorageShare : 0) +
               (1 - kFilesShare - kStorageShare) * progress.game;
    barFill.style.width = Math.round(100 * Math.min(1, done)) + "%";
  }

  // The game's code is compiled as it downloads, beside the download of the
  // game's script; the browser keeps the compiled code of a module that came
  // this way for later visits. Without streaming (an older browser, or a
  // server that does not name the file's type) it is compiled once it is in.
  function compileGame() {
    var streamed = WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(fetch("quobble.wasm", { credentials: "same-origin" }))
      : Promise.reject(new Error("no streaming compilation"));
    return streamed.catch(function (error) {
      console.warn("Quobble: the game's code is compiled after its download (" + error + ")");
      return fetch("quobble.wasm", { credentials: "same-origin" }).then(function (response) {
        if (!response.ok) throw new Error("quobble.wasm: " + response.status);
        return response.arrayBuffer();
      }).then(function (bytes) { return WebAssembly.compile(bytes); });
    }).then(function (module) {
      progress.compiled = true;
      noteStep("compiled");
      showProgress();
      return module;
    });
  }
  var compiling = compileGame();

  // The game's data package (the content folder) downloads from the start,
  // beside the code, instead of once the game's script runs; the script takes
  // it from Module.getPreloadedPackage. A script that asks before it is in
  // gets a buffer of the package's size, filled when the download ends: the
  // script reads the package only once the game's code has started, and the
  // code starts only after the download (instantiateWasm). A download that
  // failed before the script asked hands over nothing: the script then
  // fetches the package itself and reports what goes wrong.
  var packageData = null;     // the package once in; null before, or when it failed
  var packageFailed = false;  // the download failed
  var packageHeld = null;     // the buffer handed over before the package was in
  function downloadData() {
    return new Promise(function (resolve) {
      var request = new XMLHttpRequest();
      request.open("GET", "quobble.data", true);
      request.responseType = "arraybuffer";
      request.onprogress = function (event) {
        if (!event.lengthComputable || !(event.total > 0)) return;
        progress.data = event.loaded / event.total;
        showProgress();
      };
      request.onload = function () {
        resolve(request.status === 200 || request.status === 0 ? request.response : null);
      };
      request.onerror = function () { resolve(null); };
      request.send(null);
    });
  }
  var downloading = downloadData().then(function (data) {
    packageData = data;
    packageFailed = !data;
    if (packageHeld) {
      if (!data || data.byteLength !== packageHeld.byteLength)
        throw new Error("quobble.data did not download whole");
      new Uint8Array(packageHeld).set(new Uint8Array(data));
      packageData = null;
    }
    if (data) {
      progress.data = 1;
      noteStep("data");
      showProgress();
    }
  });

  // The game's stored data (its data folder: the record, the settings, the
  // baked atlas) is read from the browser's IndexedDB from the start, beside
  // the code's compilation and the package's download, instead of once the
  // game's code runs; the game's script puts the records into its files when
  // its runtime starts (quobble-pre.js), as its own read would. The database
  // is the one the script's IndexedDB file system keeps ("/data", version
  // 21, its files in "FILE_DATA"). Resolves with { db, table, paths,
  // entries, ms } (each entry a file or folder as stored; ms: when the read
  // ended, from navigation), or null when there is nothing to hand over: a
  // first visit (nothing stored: the script then makes the database itself),
  // a browser without IndexedDB, or one that refuses or holds it; the script
  // then reads the storage itself, as before, and says what goes wrong.
  // Never rejects.
  var kStorage = { name: "/data", version: 21, table: "FILE_DATA" };
  function readStoredData() {
    return new Promise(function (resolve) {
      var settled = false;
      function settle(stored, why, fresh) {
        if (settled) return;
        settled = true;
        if (why) console[fresh ? "info" : "warn"]("Quobble: the stored data is read when the game starts (" + why + ")");
        resolve(stored);
      }
      var request;
      try {
        request = indexedDB.open(kStorage.name, kStorage.version);
      } catch (error) {
        return settle(null, String(error));
      }
      var fresh = false;
      request.onupgradeneeded = function () {
        fresh = true;
        request.transaction.abort();
      };
      request.onblocked = function () { settle(null, "another page holds the storage"); };
      request.onerror = function (event) {
        event.preventDefault();
        settle(null, fresh ? "nothing is stored yet" : String(request.error), fresh);
      };
      request.onsuccess = function () {
        var db = request.result;
        if (settled) return db.close();
        try {
          var transaction = db.transaction([kStorage.table], "readonly");
          var table = transaction.objectStore(kStorage.table);
          var paths = table.getAllKeys(), entries = table.getAll();
          transaction.oncomplete = function () {
            settle({ db: db, table: kStorage.table, paths: paths.result, entries: entries.result,
                     ms: Math.round(performance.now()) }, "");
          };
          transaction.onabort = function () {
            db.close();
            settle(null, String(transaction.error));
          };
        } catch (error) {
          db.close();
          settle(null, String(error));
        }
      };
    });
  }
  var storedData = readStoredData();

  function readSafeArea() {
    if (!game) return;
    var style = getComputedStyle(document.getElementById("safe-area"));
    var ratio = window.devicePixelRatio || 1;
    Module._quobble_set_safe_area(game,
      parseFloat(style.paddingLeft) * ratio, parseFloat(style.paddingTop) * ratio,
      parseFloat(style.paddingRight) * ratio, parseFloat(style.paddingBottom) * ratio);
  }

  // The game's audio context (made by the game's script, see quobble-pre.js),
  // or null while there is none.
  function audioContext() {
    return (Module.SDL2 && Module.SDL2.audioContext) || null;
  }

  // Older browsers answer resume and suspend without a promise; a refusal is
  // no fault (the next gesture tries again).
  function settle(answer) {
    Promise.resolve(answer).catch(function () {});
  }

  // Browsers keep audio suspended until a gesture (and some interrupt it, for
  // a call): every touch, click or key resumes it while the page shows.
  function resumeAudio() {
    var audio = audioContext();
    if (!audio || audio.state === "running" || audio.state === "closed") return;
    if (document.visibilityState !== "visible") return;
    settle(audio.resume());
  }

  // A hidden page is silent; it plays on where it left off when shown again.
  var audioWasRunning = false;
  function followVisibilityWithAudio(visible) {
    var audio = audioContext();
    if (!audio || audio.state === "closed") return;
    if (!visible) {
      audioWasRunning = audioWasRunning || audio.state === "running";
      settle(audio.suspend());
    } else if (audioWasRunning) {
      audioWasRunning = false;
      settle(audio.resume());
    }
  }

  function onVisibility() {
    var visible = document.visibilityState === "visible";
    followVisibilityWithAudio(visible);
    if (game) Module._quobble_page_visible(game, visible ? 1 : 0);
  }

  // Full screen and landscape where the browser allows it.
  function onFirstTap() {
    document.removeEventListener("pointerdown", onFirstTap, true);
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    var lock = function () {
      if (screen.orientation && screen.orientation.lock)
        return screen.orientation.lock("landscape").catch(function () {});
    };
    if (request && !document.fullscreenElement) {
      try {
        Promise.resolve(request.call(root, { navigationUI: "hide" })).then(lock, function () {});
      } catch (e) { /* not allowed here: the game plays in the page */ }
    } else {
      lock();
    }
  }

  function status() {
    return game ? JSON.parse(Module.UTF8ToString(Module._quobble_status(game))) : null;
  }

  // Hands the player `text` as a downloaded file named `name`.
  function saveFile(text, name, type) {
    var link = document.createElement("a");
    var url = URL.createObjectURL(new Blob([text], { type: type }));
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  }

  // "Export record": the record as the file the game stores, save.json.
  function exportRecord() {
    saveFile(Module.UTF8ToString(Module._quobble_export_record(game)), "save.json", "application/json");
  }

  // "Import record": the player picks a file.
  function chooseRecord() {
    var input = document.createElement("input");
    input.type = "file";
    input.accept = ".json,application/json";
    input.addEventListener("change", function () {
      if (input.files && input.files[0]) importRecord(input.files[0]);
    });
    input.click();
  }

  // The game reads the file as it reads its stored record at start-up (the
  // same size cap and checks; it keeps the record it replaces aside in the
  // browser's storage). A refused file changes nothing and the game's panel
  // says so; an accepted one is stored, and then the page starts again with it
  // (so that every part of the game, the skins and the sound too, reads it anew).
  function importRecord(file) {
    var limit = Module._quobble_import_limit();
    var storage = Module.quobbleStorage;
    var writes = storage.writes, failures = storage.failures;
    // One byte past the cap is enough for the game to refuse a larger file.
    return file.slice(0, limit + 1).arrayBuffer().then(function (buffer) {
      var bytes = new Uint8Array(buffer);
      Module.HEAPU8.set(bytes, Module._quobble_import_buffer(game, bytes.length));
      var answer = JSON.parse(Module.UTF8ToString(Module._quobble_import_record(game)));
      if (!answer.ok) {
        console.warn("Quobble: " + file.name + " is no record (" + answer.error + "); the record stays as it was");
        return answer;
      }
      return new Promise(function (resolve) {
        (function stored() {
          var settled = !storage.writing && !storage.again &&
                        (storage.writes > writes || storage.failures > failures);
          if (!settled) return setTimeout(stored, 50);
          // Not stored: the game plays on with it, and stores it at its next save.
          if (storage.failures > failures) console.warn("Quobble: the imported record is not stored yet");
          else location.reload();
          resolve(answer);
        })();
      });
    }, function (error) {
      console.warn("Quobble: " + file.name + " could not be read (" + error + ")");
    });
  }

  // The loading screen fades out over the first frame.
  function revealGame() {
    loading.classList.add("done");
    setTimeout(function () { loading.classList.add("hidden"); }, 400);
  }

  function connect(handle) {
    game = handle;
    window.addEventListener("resize", readSafeArea);
    document.addEventListener("visibilitychange", onVisibility);
    window.addEventListener("pagehide", function () {
      followVisibilityWithAudio(false);
      Module._quobble_page_visible(game, 0);
    });
    window.addEventListener("pageshow", onVisibility);
    document.addEventListener("pointerdown", onFirstTap, true);
    // The events a browser counts as the player's gesture.
    ["pointerdown", "pointerup", "touchend", "mousedown", "keydown"].forEach(function (name) {
      document.addEventListener(name, resumeAudio, true);
    });
    readSafeArea();
    var hook = window.quobble;
    hook.status = status;
    Object.defineProperty(hook, "state", { get: function () { return status().state; } });
    Object.defineProperty(hook, "runnerVelocity", { get: function () { return status().runner_velocity; } });
    Object.defineProperty(hook, "bestDistance", { get: function () { return status().distance_best; } });
    Object.defineProperty(hook, "summary", { get: status });
    // "none" (silent), "suspended" (until the first gesture) or "running".
    Object.defineProperty(hook, "audio", { get: function () { return status().audio; } });
    // How the mix plays: "worklet", "script-processor" (no worklets), or "" (none yet).
    Object.defineProperty(hook, "audioPath", {
      get: function () { return (Module.quobbleAudio && Module.quobbleAudio.path) || ""; } });
    hook.storage = Module.quobbleStorage;
    // A text laid out by the game: { lines: [[character of each glyph, left to right]], missing }.
    hook.layoutText = function (text, language, maxWidth) {
      return JSON.parse(Module.ccall("quobble_layout_text", "string", ["number", "string", "string", "number"],
                                     [game, text, language, maxWidth]));
    };
    // The page records every input from its first frame, as an input script
    // that replays the session headless (`quobble --input-script`): start()
    // begins again from the next frame, stop() ends it and returns its text,
    // download() ends it and saves it as a file to attach to a report.
    hook.recording = {
      start: function () { Module._quobble_record_start(game); },
      stop: function () { return Module.UTF8ToString(Module._quobble_record_stop(game)); },
      download: function () {
        var text = hook.recording.stop();
        saveFile(text, "quobble-input.txt", "text/plain");
        return text;
      }
    };
    // The settings panel's record transfer calls these from its buttons.
    Module.quobbleExportRecord = exportRecord;
    Module.quobbleImportRecord = chooseRecord;
    // Resolves with the next frame's picture: { width, height, pixels } (RGBA, rows from the top).
    hook.capture = function () {
      Module._quobble_request_capture(game);
      var frames = status().frames;
      return new Promise(function (resolve) {
        (function poll() {
          var now = status();
          if (now.frames <= frames) return requestAnimationFrame(poll);
          var pointer = Module._quobble_capture(game);
          var size = now.capture[0] * now.capture[1] * 4;
          resolve({ width: now.capture[0], height: now.capture[1],
                    pixels: Module.HEAPU8.slice(pointer, pointer + size) });
        })();
      });
    };
    // The first frame is drawn by the first animation frame after the loop
    // starts; the canvas is shown in that frame, before the game draws.
    requestAnimationFrame(function () {
      canvas.classList.remove("waiting");
      requestAnimationFrame(function () {
        hook.firstFrameMs = performance.now();
        noteStep("first frame");
        revealGame();
        Module.quobbleReleaseStorage();
      });
    });
  }

  window.quobble = { ready: false, firstFrameMs: 0, startedMs: started, loadSteps: loadSteps };

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    // The script's own download of the data, when the page's failed:
    // "Downloading data... (done/total)".
    setStatus: function (text) {
      var match = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (match && +match[2] > 0) {
        progress.data = +match[1] / +match[2];
        if (progress.data >= 1) noteStep("data");
      }
      showProgress();
    },
    // The package downloaded above (`size` bytes), or the buffer it fills.
    getPreloadedPackage: function (name, size) {
      var data = packageData;
      packageData = null;
      if (data && data.byteLength === size) return data;
      if (data) console.warn("Quobble: " + name + " came with " + data.byteLength + " bytes, not " + size);
      if (data || packageFailed) return null;
      packageHeld = new ArrayBuffer(size);
      return packageHeld;
    },
    instantiateWasm: function (imports, receive) {
      Promise.all([compiling, downloading]).then(function (done) {
        var module = done[0];
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          receive(instance, module);
        });
      }).catch(function (error) {
        showMessage("Quobble could not be loaded (" + error + "). Check the connection and reload.");
      });
      return {};
    },
    // The stored data read above, for the game's script (quobble-pre.js).
    quobbleStoredData: storedData,
    // The saved data is read back from the browser's storage (quobble-pre.js).
    quobbleStorageRead: function () {
      progress.storage = true;
      noteStep("storage");
      showProgress();
    },
    // Each start step of the game: its name and the share of the game's start done.
    quobbleProgress: function (name, done) {
      progress.game = done;
      noteStep(name);
      showProgress();
    },
    quobbleStarted: function (handle) {
      connect(handle);
      window.quobble.ready = true;
    },
    quobbleFailed: function (why) {
      showMessage("Quobble could not start: " + why + ".");
    },
    onAbort: function (what) {
      showMessage("Quobble stopped: " + what);
    }
  };

  var script = document.createElement("script");
  script.src = "quobble.js";
  script.async = true;
  script.onerror = function () { showMessage("Quobble could not be loaded. Check the connection and reload."); };
  document.body.appendChild(script);
})();
