// The browser test of the web build: serves build-web/dist on loopback and
// plays it in headless Chromium (through playwright-core) as a phone held in
// landscape, with touch and a device pixel ratio of 3.
//
//   node tests/web/BrowserTest.mjs <dist folder> <chromium executable>
//
// Prints one line per check and the measured figures; exit code 1 when a check fails.

import { readFile, readdir } from "node:fs/promises";
import { gzipSync } from "node:zlib";
import { join } from "node:path";
import { createRequire } from "node:module";
import { kBrowserArgs, kPhone, kPhoneContext, serve } from "./PageServer.mjs";

const require = createRequire(import.meta.url);
const { chromium } = require("playwright-core");

const [dist, executablePath] = process.argv.slice(2);
const kFirstFrameLimit = 5000;  // ms from navigation to the first drawn frame

let failures = 0;
let passes = 0;
const testStart = Date.now();
function check(ok, what, detail = "") {
  const at = ((Date.now() - testStart) / 1000).toFixed(0).padStart(4);
  console.log(`${ok ? "ok  " : "FAIL"} ${at} s  ${what}${detail ? ` (${detail})` : ""}`);
  if (ok) passes++;
  else failures++;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The package's size after gzip, MB.
async function packageMegabytes(folder) {
  let total = 0;
  for (const name of await readdir(folder)) total += gzipSync(await readFile(join(folder, name)), { level: 9 }).length;
  return total / 1048576;
}

// Runs in the page before its scripts: whatever the game connects to the
// audio output is also fed to an analyser, so the test can hear the page.
function listenToAudio() {
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      const analyser = target.context.createAnalyser();
      analyser.fftSize = 8192;
      connect.call(this, analyser);
      window.testAnalysers = (window.testAnalysers || []).concat(analyser);
    }
    return connect.call(this, target, ...rest);
  };
}

// Collects the browser's warnings of deprecated features the page uses, from
// the console and from the issues the browser reports over its debugging protocol.
async function watchDeprecations(page, session) {
  const found = [];
  page.on("console", (m) => { if (/deprecat/i.test(m.text())) found.push(m.text()); });
  session.on("Audits.issueAdded", ({ issue }) => {
    if (issue.code === "DeprecationIssue")
      found.push(`${issue.details.deprecationIssueDetails?.type || "deprecation"}`);
  });
  await session.send("Audits.enable");
  return found;
}

// The loudest RMS and peak the page's audio output reached over `ms`.
const audioLevel = (page, ms) => page.evaluate((duration) => new Promise((resolve) => {
  const level = { rms: 0, peak: 0 };
  const started = performance.now();
  (function listen() {
    for (const analyser of window.testAnalysers || []) {
      const samples = new Float32Array(analyser.fftSize);
      analyser.getFloatTimeDomainData(samples);
      let sum = 0;
      for (const v of samples) {
        sum += v * v;
        level.peak = Math.max(level.peak, Math.abs(v));
      }
      level.rms = Math.max(level.rms, Math.sqrt(sum / samples.length));
    }
    if (performance.now() - started < duration) setTimeout(listen, 100);
    else resolve(level);
  })();
}), ms);

// Shows or hides the page as a phone does when the player leaves the browser.
const setPageVisible = (page, visible) => page.evaluate((shown) => {
  if (shown) delete document.visibilityState;
  else Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
  document.dispatchEvent(new Event("visibilitychange"));
}, visible);
const kAudioStates = ["none", "suspended", "running"];
const status = (page) => page.evaluate(() => window.quobble.status());

async function waitFor(page, predicate, timeout, arg) {
  try {
    await page.waitForFunction(predicate, arg, { timeout, polling: 50 });
    return true;
  } catch {
    return false;
  }
}

// A finger on the screen for a tenth of a second, as a person taps.
async function tap(session, point) {
  await touch(session, "touchStart", [point]);
  await sleep(100);
  await touch(session, "touchEnd", []);
}

// Fingers held through the DevTools protocol: Playwright's touchscreen only taps.
async function touch(session, type, points) {
  await session.send("Input.dispatchTouchEvent", {
    type, touchPoints: points.map((p, i) => ({ x: p[0], y: p[1], id: i + 1, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

const kLeft = [kPhone.width * 0.2, kPhone.height * 0.6];
const kRight = [kPhone.width * 0.8, kPhone.height * 0.6];

// The first shown UI element of `kind` whose path ends with `end`: its text
// and its middle in CSS pixels (the UI dump gives device pixels); null when none.
const element = (page, end, kind = "button") => page.evaluate(([suffix, k]) => {
  const e = window.quobble.status().ui.elements.find((x) => x.kind === k && x.path.endsWith(suffix));
  const r = window.devicePixelRatio;
  return e ? { text: e.text, at: [(e.rect[0] + e.rect[2] / 2) / r, (e.rect[1] + e.rect[3] / 2) / r] } : null;
}, [end, kind]);
const textOf = async (page, end) => (await element(page, end, "text"))?.text ?? null;

// Taps the settings panel's language arrow (`which`: "Next" or "Previous")
// until the row names `name`; false when it never does.
async function chooseLanguage(page, session, which, name) {
  for (let i = 0; i < 45; i++) {
    if (await textOf(page, "/Language/Name") === name) return true;
    const arrow = await element(page, `/Language/${which}`);
    if (!arrow) return false;
    await tap(session, arrow.at);
    await sleep(150);
  }
  return false;
}

// The runner's velocity before and at the end of holding `points` for `ms`.
async function holdVelocity(page, session, points, ms) {
  const before = (await status(page)).runner_velocity;
  await touch(session, "touchStart", points);
  await sleep(ms);
  const during = await status(page);
  await touch(session, "touchEnd", []);
  await sleep(300);
  return { before, after: during.runner_velocity, held: during.held };
}

// Taps the middle of the last shown UI element whose path ends with `suffix`;
// false when none shows.
async function tapElement(page, session, suffix) {
  const rect = await page.evaluate((end) => {
    const found = window.quobble.status().ui.elements.filter((e) => e.path.endsWith(end)).pop();
    return found ? found.rect.map((v) => v / window.devicePixelRatio) : null;
  }, suffix);
  if (rect) await tap(session, [rect[0] + rect[2] / 2, rect[1] + rect[3] / 2]);
  return !!rect;
}

// Waits until a UI element whose path ends with `suffix` shows, then for its motion to settle.
async function shows(page, suffix, timeout = 10000) {
  const found = await waitFor(page, (end) => window.quobble.status().ui.elements.some((e) => e.path.endsWith(end)),
                              timeout, suffix);
  if (found) await sleep(1500);
  return found;
}

const kSettingsButton = "RightBlock/SettingsButton";
const kPanel = "SettingsPanel/Shade/Panel";

// Opens the menu's settings panel; false when it does not open.
async function openSettings(page, session) {
  return await shows(page, kSettingsButton) && await tapElement(page, session, kSettingsButton) &&
         await shows(page, kPanel, 3000);
}

// The record as the page hands it over: the settings panel's "export record" downloads save.json.
async function exportRecord(page, session) {
  if (!await openSettings(page, session)) return { error: "no settings panel" };
  const downloaded = page.waitForEvent("download", { timeout: 20000 });
  await tapElement(page, session, "RecordTransfer/Buttons/ExportRecord");
  const download = await downloaded;
  return { name: download.suggestedFilename(), text: await readFile(await download.path(), "utf8") };
}

// Hands `text` to the page's "import record" as the file the player picks:
// through the settings panel's button, or (a first visit shows no menu) the
// page's own call with the gesture a tap would give.
async function importRecord(page, session, text, { button }) {
  if (button && !await openSettings(page, session)) throw new Error("no settings panel to import from");
  const choosing = page.waitForEvent("filechooser", { timeout: 20000 });
  if (button) await tapElement(page, session, "RecordTransfer/Buttons/ImportRecord");
  else await session.send("Runtime.evaluate", { expression: "Module.quobbleImportRecord()", userGesture: true });
  const chooser = await choosing;
  await chooser.setFiles({ name: "save.json", mimeType: "application/json", buffer: Buffer.from(text) });
}

// The record as the page shows it: medals and best distance (as a float, the game's precision).
const recordShown = (status) => ({ medals: status.medals, best: Math.fround(status.distance_best) });
const sameRecord = (a, b) => a.medals === b.medals && a.best === b.best;

// The page's vibration call is replaced by one the test counts (the game
// calls Module.quobbleVibrate where it exists).
const countVibrations = (page) => page.evaluate(() => {
  window.testVibrations = [];
  Module.quobbleVibrate = (steps) => window.testVibrations.push(steps);
});

// The settings panel's record transfer, and the vibration switch: the
// record exported from `page` as save.json is imported into a fresh page (its
// own storage), which then shows the same medals and best distance and keeps
// its record it replaced aside; a damaged file is refused there and changes
// nothing; with the switch off a crush calls no vibration.
async function checkRecordTransfer(browser, origin, page, session) {
  const shown = recordShown(await status(page));
  const exported = await exportRecord(page, session);
  let record = null;
  try {
    record = JSON.parse(exported.text);
  } catch {}
  check(exported.name === "save.json" && record && Math.fround(record.stat_dist_farthest) === shown.best &&
        record.coins === shown.medals, "the settings panel exports the record as save.json",
        `${exported.name || exported.error}: ${shown.medals} medals, best ${shown.best}`);
  if (!record) return;

  const fresh = await browser.newContext(kPhoneContext);
  const freshPage = await fresh.newPage();
  const freshSession = await fresh.newCDPSession(freshPage);
  await freshPage.goto(origin);
  await waitFor(freshPage, () => window.quobble && window.quobble.ready, 10000);
  const before = recordShown(await status(freshPage));
  const reloaded = freshPage.waitForEvent("load", { timeout: 15000 });
  await importRecord(freshPage, freshSession, exported.text, { button: false });
  await reloaded;
  await waitFor(freshPage, () => window.quobble && window.quobble.ready, 10000);
  const imported = recordShown(await status(freshPage));
  const backups = () => freshPage.evaluate(() => FS.readdir("/data").filter((name) => name.startsWith("save.json.backup-")));
  const kept = await backups();
  check(sameRecord(imported, shown) && !sameRecord(before, shown) && kept.length === 1,
        "a fresh page that imports it shows the same medals and best distance",
        `${JSON.stringify(before)} -> ${JSON.stringify(imported)}; kept aside: ${kept.join(", ")}`);

  // A damaged file: refused, said so in the panel, the record as it was, then and after a reload.
  const damaged = exported.text.slice(0, Math.floor(exported.text.length / 2));
  await importRecord(freshPage, freshSession, damaged, { button: true });
  const refused = await waitFor(freshPage, () => window.quobble.status().ui.elements.some(
    (e) => e.path.endsWith("RecordTransfer/Refused") && e.text.length > 0), 5000);
  const afterDamage = recordShown(await status(freshPage));
  await freshPage.reload();
  await waitFor(freshPage, () => window.quobble && window.quobble.ready, 10000);
  const afterReload = recordShown(await status(freshPage));
  check(refused && sameRecord(afterDamage, shown) && sameRecord(afterReload, shown) && (await backups()).length === 1,
        "a damaged file is refused on screen and the record stays",
        `${JSON.stringify(afterDamage)}, after a reload ${JSON.stringify(afterReload)}`);

  // The vibration switch off: a run crushed to its end calls no vibration.
  await countVibrations(freshPage);
  const switched = await openSettings(freshPage, freshSession) &&
    await tapElement(freshPage, freshSession, `${kPanel}/Vibration`) &&
    await waitFor(freshPage, (panel) => !window.quobble.status().ui.elements.some(
      (e) => e.path.endsWith(`${panel}/Vibration/Box/Checkmark`)), 2000, kPanel);
  await tapElement(freshPage, freshSession, "CloseButton");
  await sleep(500);
  await tap(freshSession, [kPhone.width / 2, kPhone.height / 2]);
  const playing = Date.now();
  let s = await status(freshPage);
  while (Date.now() - playing < 180000 && !(s.deaths > 0)) {
    await touch(freshSession, "touchStart", [kLeft]);
    await sleep(1500);
    await touch(freshSession, "touchEnd", []);
    s = await status(freshPage);
  }
  const calls = await freshPage.evaluate(() => window.testVibrations.length);
  check(switched && s.deaths > 0 && calls === 0 && s.vibrations === 0,
        "with the vibration switch off a crush calls no vibration",
        `${s.deaths} crushes, ${calls} calls, ${s.vibrations} counted`);
  await fresh.close();
}

// The baked atlas's stored files, each [path, time stamp in ms], as the
// browser's IndexedDB holds them (the data folder's database, "/data").
const storedAtlas = (page) => page.evaluate(() => new Promise((resolve, reject) => {
  const request = indexedDB.open("/data");
  request.onerror = () => reject(request.error);
  request.onsuccess = () => {
    const db = request.result;
    const table = db.transaction("FILE_DATA").objectStore("FILE_DATA");
    const paths = table.getAllKeys(), entries = table.getAll();
    entries.onsuccess = () => {
      db.close();
      resolve(paths.result.map((path, i) => [path, entries.result[i].timestamp.getTime()])
        .filter(([path]) => path.startsWith("/data/cache/")));
    };
  };
}));

// A warm start takes the stored data the page read from its start: the game
// reads its atlas back (not baked and stored again), and the files keep their
// time stamps (a write afterwards stores nothing anew); a page that cannot
// read the storage itself leaves it to the game's script, which reads the
// record as before.
async function checkStoredDataReadAtOnce(context, origin, page, best) {
  const atlas = await storedAtlas(page);
  await page.reload();
  await waitFor(page, () => window.quobble && window.quobble.ready && window.quobble.status().frames > 10 &&
    !window.quobble.storage.writing && !window.quobble.storage.again, 10000);
  const writes = await page.evaluate(() => window.quobble.storage.writes);
  await page.evaluate(() => Module.quobbleFlushStorage());
  await waitFor(page, (w) => window.quobble.storage.writes > w && !window.quobble.storage.writing, 10000, writes);
  const read = await page.evaluate(() => window.quobble.storage.read);
  const after = await storedAtlas(page);
  const s = await status(page);
  check(read.from === "page" && atlas.length >= 2 && JSON.stringify(after) === JSON.stringify(atlas) &&
        s.distance_best === best,
        "a warm start takes the stored data the page read at once: the atlas is read back and the record kept",
        `${read.from}, ${read.files} files; atlas ${atlas.length} files, ${JSON.stringify(after) === JSON.stringify(atlas) ? "as stored" : "stored anew"}`);

  const refusing = await context.newPage();
  await refusing.addInitScript(() => {
    const open = IDBFactory.prototype.open;
    let refused = false;
    IDBFactory.prototype.open = function (...args) {
      if (refused) return open.apply(this, args);
      refused = true;
      throw new DOMException("refused by the test", "SecurityError");
    };
  });
  const lines = [];
  refusing.on("console", (m) => { if (/refused by the test/.test(m.text())) lines.push(m.text()); });
  await refusing.goto(origin);
  const ready = await waitFor(refusing, () => window.quobble && window.quobble.ready, 10000);
  const fallback = ready ? await refusing.evaluate(() => ({ from: window.quobble.storage.read.from,
                                                            best: window.quobble.status().distance_best })) : {};
  check(ready && fallback.from === "script" && fallback.best === best && lines.length === 1,
        "when the page cannot read the storage, the game's script reads the record as before",
        `${fallback.from}, best ${fallback.best}; ${lines.join(" | ")}`);
  await refusing.close();
}

async function main() {
  const server = await serve(dist);
  const origin = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({ executablePath, headless: true, args: kBrowserArgs });
  const context = await browser.newContext(kPhoneContext);
  await context.addInitScript(listenToAudio);
  const page = await context.newPage();
  const errors = [];
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(String(e)));
  // The data package is fetched once: by the page, handed over to the game's script.
  let packageRequests = 0;
  page.on("request", (r) => { if (r.url().endsWith("/quobble.data")) packageRequests++; });
  const session = await context.newCDPSession(page);
  const deprecations = await watchDeprecations(page, session);

  // Loads and draws a frame within 5 s.
  const navigated = Date.now();
  await page.goto(origin);
  const drew = await waitFor(page, () => window.quobble && window.quobble.firstFrameMs > 0, kFirstFrameLimit);
  const firstFrameMs = drew ? await page.evaluate(() => window.quobble.firstFrameMs) : Date.now() - navigated;
  check(drew, "the page draws its first frame within 5 s", `${Math.round(firstFrameMs)} ms`);
  if (!drew) throw new Error("no first frame: " + errors.join(" | "));
  // The loading bar followed the start's steps in order and the loading
  // screen has faded out over the first frame.
  const loaded = await waitFor(page, () => document.getElementById("loading").classList.contains("hidden"), 2000);
  const steps = await page.evaluate(() => window.quobble.loadSteps.map((step) => step.name));
  const gameSteps = steps.filter((name) => ["fonts", "scene", "art", "first frame"].includes(name));
  check(loaded && JSON.stringify(gameSteps) === '["fonts","scene","art","first frame"]' &&
        ["data", "compiled", "storage"].every((name) => steps.indexOf(name) >= 0 && steps.indexOf(name) < steps.indexOf("fonts")),
        "the loading screen follows the start's steps and fades out", steps.join(", "));
  check(packageRequests === 1, "the data package is downloaded once", `${packageRequests} requests`);
  // The canvas waits hidden under the loading screen until the first frame.
  const shown = await page.evaluate(() => getComputedStyle(document.getElementById("canvas")).visibility);
  check(shown === "visible", "the game's canvas is shown from its first frame", shown);
  await countVibrations(page);
  let s = await status(page);
  check(s.state === "InMenu", "the game waits in the menu", s.state);
  check(s.screen[0] === kPhone.width * 3 && s.screen[1] === kPhone.height * 3,
        "the picture has the device's pixels", s.screen.join("x"));

  // The menu's title is drawn with the game's font: white letters where the
  // UI dump places the title text.
  const readTitle = () => page.evaluate(async () => {
    const shot = await window.quobble.capture();
    // The last such text is drawn on top (a shadow may come first).
    const text = window.quobble.status().ui.elements.filter((e) => e.kind === "text" && /quobble/i.test(e.text)).pop();
    if (!text) return { found: false };
    const [x0, y0, w, h] = text.rect;
    let white = 0, samples = 0;
    for (let gy = 1; gy < 16; gy++)
      for (let gx = 1; gx < 32; gx++) {
        const i = (Math.floor(y0 + h * gy / 16) * shot.width + Math.floor(x0 + w * gx / 32)) * 4;
        samples++;
        if (shot.pixels[i] > 230 && shot.pixels[i + 1] > 230 && shot.pixels[i + 2] > 230) white++;
      }
    return { found: true, white, samples, missing: text.missing_glyphs };
  });
  // The title comes in with a motion: it is read again until it has settled.
  let title = await readTitle();
  for (let i = 0; i < 10 && !(title.found && title.white > title.samples / 20); i++) {
    await sleep(500);
    title = await readTitle();
  }
  check(title.found && title.white > title.samples / 20 && title.missing === 0,
        "the title's letters are drawn", JSON.stringify(title));

  // The web build's own bidi ordering and line breaks (there is no ICU in the
  // browser): Hebrew reads from the right with its number left to right, and
  // Thai breaks between the words the browser's segmenter finds, as ICU's
  // dictionary does on the desktop.
  const layout = (text, language, width) => page.evaluate(
    ([t, l, w]) => window.quobble.layoutText(t, l, w), [text, language, width]);
  const hebrew = await layout("\u05E8\u05D9\u05E6\u05D5\u05EA 12", "he", 0);
  check(JSON.stringify(hebrew.lines) === "[[6,7,4,3,2,1,0]]" && hebrew.missing === 0,
        "a right-to-left text is laid out from the right", JSON.stringify(hebrew.lines));
  const thai = await layout("\u0E41\u0E15\u0E30\u0E17\u0E35\u0E48\u0E43\u0E14\u0E01\u0E47\u0E44\u0E14\u0E49" +
                            "\u0E40\u0E1E\u0E37\u0E48\u0E2D\u0E40\u0E25\u0E48\u0E19\u0E15\u0E48\u0E2D", "th", 1);
  const thaiStarts = thai.lines.map((line) => Math.min(...line));
  check(JSON.stringify(thaiStarts) === "[0,3,6,8,13,18,22]" && thai.missing === 0,
        "a Thai text breaks between its words", JSON.stringify(thaiStarts));

  // The audio waits for the player's first gesture, as browsers ask. This
  // Chromium may allow it at once: it is suspended here as a phone would have it.
  const audioBefore = await page.evaluate(() => window.quobble.audio);
  check(kAudioStates.includes(audioBefore), "the page reports its audio", audioBefore);
  if (audioBefore !== "none") await page.evaluate(() => Module.SDL2.audioContext.suspend());

  // A tap starts a run and the audio; the first run opens with the tutorial.
  await tap(session, [kPhone.width / 2, kPhone.height / 2]);
  const startedRun = await waitFor(page, () => window.quobble.state !== "InMenu", 5000);
  s = await status(page);
  check(startedRun && s.runs_started === 1, "a tap starts a run", s.state);
  const audioRuns = audioBefore === "none" ||
    await waitFor(page, () => window.quobble.audio === "running", 2000);
  const audioState = await page.evaluate(() => window.quobble.audio);
  check(audioRuns, "after the first tap the audio runs (or the game plays silent)", audioState);
  if (audioState === "running") {
    const level = await audioLevel(page, 1000);
    check(level.rms > 1e-4 && level.peak <= 1, "the page plays the game's sound",
          `RMS ${level.rms.toFixed(4)}, peak ${level.peak.toFixed(3)}`);
    const path = await page.evaluate(() => window.quobble.audioPath);
    check(path === "worklet", "the sound plays on an AudioWorklet", path);
  }
  // Holding right carries the runner through the tutorial into the game.
  for (let i = 0; i < 30 && (await status(page)).state !== "InGame"; i++)
    await holdVelocity(page, session, [kRight], 1000);
  s = await status(page);
  check(s.state === "InGame", "the run is under way", s.state);

  // Each half of the screen is a hold button; fingers may hold both. While
  // the ceiling comes down the velocity is locked: a hold then changes
  // nothing, and the next one is tried.
  async function holdUntil(points, changed) {
    let result;
    for (let attempt = 0; attempt < 5; attempt++) {
      result = await holdVelocity(page, session, points, 800);
      if (changed(result)) break;
      await sleep(700);
    }
    return result;
  }
  const faster = await holdUntil([kRight], (r) => r.after > r.before);
  check(faster.after > faster.before && faster.held.right,
        "holding the right half raises the runner's velocity", `${faster.before.toFixed(2)} -> ${faster.after.toFixed(2)}`);
  await sleep(700);
  const slower = await holdUntil([kLeft], (r) => r.after < r.before);
  check(slower.after < slower.before && slower.held.left,
        "holding the left half lowers the runner's velocity", `${slower.before.toFixed(2)} -> ${slower.after.toFixed(2)}`);
  const both = await holdVelocity(page, session, [kLeft, kRight], 500);
  check(both.held.left && both.held.right && both.held.pointers === 2, "two fingers hold both halves",
        JSON.stringify(both.held));

  // The WebGL frame shows the HUD: the picture read back before it is shown
  // has the hearts' colour where the UI dump places the full hearts.
  const hud = await page.evaluate(async () => {
    const shot = await window.quobble.capture();
    const hearts = window.quobble.status().ui.elements.filter((e) => /Heart\d+\/Full$/.test(e.path) && e.alpha > 0.5);
    let red = 0, samples = 0;
    for (const heart of hearts) {
      const [x0, y0, w, h] = heart.rect;
      for (let gy = 1; gy < 8; gy++)
        for (let gx = 1; gx < 8; gx++) {
          const x = Math.floor(x0 + w * gx / 8), y = Math.floor(y0 + h * gy / 8);
          const i = (y * shot.width + x) * 4, p = shot.pixels;
          samples++;
          if (p[i] > p[i + 1] + 40 && p[i] > p[i + 2] + 40) red++;
        }
    }
    return { width: shot.width, height: shot.height, hearts: hearts.length, red, samples };
  });
  check(hud.width === kPhone.width * 3 && hud.hearts >= 1 && hud.red > hud.samples / 4,
        "the WebGL frame shows the hearts where the UI dump places them",
        `${hud.hearts} hearts, ${hud.red} of ${hud.samples} samples in their colour`);

  // The frame time of a run: animation frames over 3 s, and the game's own work per frame.
  const pace = await page.evaluate(() => new Promise((resolve) => {
    const times = [];
    (function tick(t) {
      times.push(t);
      if (t - times[0] < 3000) return requestAnimationFrame(tick);
      resolve({ frameMs: (times[times.length - 1] - times[0]) / (times.length - 1) });
    })(performance.now());
  }));
  s = await status(page);
  console.log(`figure: frame time ${pace.frameMs.toFixed(1)} ms, game work ${s.frame_work_ms.toFixed(1)} ms per frame`);
  console.log(`figure: first frame ${Math.round(firstFrameMs)} ms after navigation; ` +
              `package ${(await packageMegabytes(dist)).toFixed(2)} MB after gzip; audio ${audioState}`);

  // Turned upright the page shows the turn-your-phone screen and the run
  // stands still behind it; turned back, the same run goes on.
  await page.setViewportSize({ width: kPhone.height, height: kPhone.width });
  const covered = await waitFor(page, () => window.quobble.status().ui.elements.some(
    (e) => e.kind === "text" && e.path.endsWith("TurnScreen/Text")), 3000);
  const turnLine = await textOf(page, "TurnScreen/Text");
  const upright = await status(page);
  await sleep(1000);
  const held = await status(page);
  check(covered && turnLine === "TURN YOUR PHONE TO PLAY" && upright.screen[1] > upright.screen[0] &&
        held.state === "InGame" && held.run_distance === upright.run_distance,
        "upright, the run waits behind the turn-your-phone screen",
        `${turnLine}; ${upright.screen.join("x")}; ${upright.run_distance.toFixed(1)} -> ${held.run_distance.toFixed(1)} m`);
  await page.setViewportSize(kPhone);
  const uncovered = await waitFor(page, () => !window.quobble.status().ui.elements.some(
    (e) => e.path.includes("TurnScreen")), 3000);
  await sleep(1000);
  const resumed = await status(page);
  check(uncovered && resumed.state === "InGame" && resumed.runs_started === held.runs_started &&
        resumed.run_distance > held.run_distance,
        "turned back, the same run goes on", `${held.run_distance.toFixed(1)} -> ${resumed.run_distance.toFixed(1)} m`);

  // Play on (fast, so the ceiling catches the runner) until the run ends and
  // its record is stored.
  const playing = Date.now();
  while (Date.now() - playing < 300000 && !((await status(page)).distance_best > 0))
    await holdVelocity(page, session, [kLeft], 1500);
  s = await status(page);
  check(s.distance_best > 0, "a finished run sets the best distance", `${s.distance_best}`);
  // Every crush called the page's vibration: a thump, or the last heart's beat.
  const felt = await page.evaluate(() => window.testVibrations.map((steps) => steps.join(" ")));
  const crushes = felt.filter((steps) => steps === "90" || steps === "140 90 140 90 320").length;
  check(s.deaths > 0 && crushes === s.deaths && felt.length === s.vibrations,
        "each crush calls the page's vibration", `${crushes} for ${s.deaths} crushes; ${felt.length} calls in all`);
  // The record is saved as the game returns to the menu, and then stored.
  const writes = await page.evaluate(() => window.quobble.storage.writes);
  const stored = await waitFor(page, (before) => window.quobble.state === "InMenu" &&
    !window.quobble.storage.writing && window.quobble.storage.writes > before, 30000, writes);
  check(stored, "the record is stored in the browser after the run",
        JSON.stringify(await page.evaluate(() => window.quobble.storage)));

  // A hidden page is silent, and plays on when shown again.
  if (audioState === "running") {
    await setPageVisible(page, false);
    const silent = await waitFor(page, () => window.quobble.audio === "suspended", 2000);
    await setPageVisible(page, true);
    const again = await waitFor(page, () => window.quobble.audio === "running", 2000);
    check(silent && again, "hiding the page suspends the audio and showing it resumes it");
  }

  // A reload keeps the best distance.
  const best = s.distance_best;
  await page.reload();
  await waitFor(page, () => window.quobble && window.quobble.ready, 10000);
  s = await status(page);
  check(s.distance_best === best, "a reload keeps the best distance", `${s.distance_best}`);
  await checkStoredDataReadAtOnce(context, origin, page, best);

  // The settings' language row switches the menu's texts at once, and the
  // choice holds over a reload: German, then Arabic.
  for (const [which, name, start] of [["Next", "Deutsch", "TIPPEN ZUM STARTEN"],
                                      ["Previous", "\u0627\u0644\u0639\u0631\u0628\u064A\u0629",
                                       "\u0627\u0644\u0645\u0633 \u0644\u0644\u0628\u062F\u0621"]]) {
    // The menu may still be coming in after a run: the gear is pressed until the panel is open.
    for (let i = 0; i < 10 && !(await element(page, "/Language/Name", "text")); i++) {
      const settingsButton = await element(page, "/SettingsButton");
      if (settingsButton) await tap(session, settingsButton.at);
      await waitFor(page, () => window.quobble.status().ui.elements.some((e) => e.path.endsWith("/Language/Name")), 1000);
    }
    const chosen = await chooseLanguage(page, session, which, name);
    // The prompt blinks: it is read while shown, drawn whole (its script's font
    // is read at the switch if the page has not read it yet).
    const showsStart = (text) => waitFor(page, (t) => window.quobble.status().ui.elements.some(
      (e) => e.kind === "text" && e.path.endsWith("/StartGameText") && e.text === t &&
             e.missing_glyphs === 0), 3000, text);
    const atOnce = await showsStart(start);
    // The choice is in the browser's storage before the reload.
    await waitFor(page, () => !window.quobble.storage.writing && !window.quobble.storage.again, 10000);
    await page.reload();
    await waitFor(page, () => window.quobble && window.quobble.ready && window.quobble.status().frames > 10, 10000);
    const reloaded = await showsStart(start);
    s = await status(page);
    check(chosen && atOnce && reloaded && s.distance_best >= best,
          `choosing ${name} in the settings changes the menu at once and after a reload`,
          `${chosen ? "" : "not found; "}${atOnce ? start : "not at once"} / ${reloaded ? start : "not after the reload"}; ${s.language}`);
  }

  // A run ended from the pause screen is counted once, and the record keeps its distance.
  {
    await tap(session, [kPhone.width / 2, kPhone.height / 2]);
    const inGame = await waitFor(page, () => window.quobble.state === "InGame", 15000);
    await sleep(2000);
    const pauseButton = await element(page, "/PauseButton");
    if (pauseButton) await tap(session, pauseButton.at);
    const endButton = inGame && await waitFor(page, () => window.quobble.status().ui.elements.some(
      (e) => e.kind === "button" && e.path.endsWith("/EndRun")), 2000) ? await element(page, "/EndRun") : null;
    const before = await status(page);
    if (endButton) await tap(session, endButton.at);
    const writes = await page.evaluate(() => window.quobble.storage.writes);
    const back = await waitFor(page, (w) => window.quobble.state === "InMenu" &&
      !window.quobble.storage.writing && window.quobble.storage.writes > w, 60000, writes);
    s = await status(page);
    check(endButton && back && s.runs_finished === before.runs_finished + 1 && s.deaths === before.deaths &&
          s.last_run_distance > 0 && s.distance_best === Math.max(before.distance_best, s.last_run_distance),
          "the pause screen's control ends the run once and the record keeps it",
          `${endButton ? "" : "no control; "}finished ${before.runs_finished} -> ` +
          `${s.runs_finished}; ran ${s.last_run_distance.toFixed(1)} m, best ${s.distance_best.toFixed(1)} m`);
  }

  // The record travels: exported from this page, imported into a fresh one.
  await checkRecordTransfer(browser, origin, page, session);

  // A browser that refuses an audio context: one warning, and the game plays silent.
  {
    const silentContext = await browser.newContext(kPhoneContext);
    await silentContext.addInitScript(() => {
      window.AudioContext = function () { throw new Error("refused by the test"); };
    });
    const silentPage = await silentContext.newPage();
    const lines = [];
    silentPage.on("console", (m) => { if (/no audio/i.test(m.text())) lines.push(`${m.type()}: ${m.text()}`); });
    await silentPage.goto(origin);
    await waitFor(silentPage, () => window.quobble && window.quobble.ready, 10000);
    const silentSession = await silentContext.newCDPSession(silentPage);
    await tap(silentSession, [kPhone.width / 2, kPhone.height / 2]);
    const plays = await waitFor(silentPage, () => window.quobble.state !== "InMenu", 5000);
    const refused = await silentPage.evaluate(() => window.quobble.audio);
    check(plays && refused === "none" && lines.length === 1 && /refused by the test/.test(lines[0]),
          "without an audio context the game plays silent after one warning", `${refused}; ${lines.join(" | ")}`);
    await silentContext.close();
  }

  // A browser without AudioWorklet: the sound plays on the main thread's ScriptProcessorNode.
  {
    const oldContext = await browser.newContext({
      viewport: kPhone, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    });
    await oldContext.addInitScript(listenToAudio);
    await oldContext.addInitScript(() => { delete window.AudioWorkletNode; });
    const oldPage = await oldContext.newPage();
    await oldPage.goto(origin);
    await waitFor(oldPage, () => window.quobble && window.quobble.ready, 10000);
    const oldSession = await oldContext.newCDPSession(oldPage);
    const oldDeprecations = await watchDeprecations(oldPage, oldSession);
    await tap(oldSession, [kPhone.width / 2, kPhone.height / 2]);
    const runs = await waitFor(oldPage, () => window.quobble.audio === "running", 5000);
    const path = await oldPage.evaluate(() => window.quobble.audioPath);
    const level = runs ? await audioLevel(oldPage, 1000) : { rms: 0 };
    check(runs && path === "script-processor" && level.rms > 1e-4,
          "without worklets the sound plays on a ScriptProcessorNode", `${path}, RMS ${level.rms.toFixed(4)}`);
    console.log(`figure: the browser's deprecation warnings on that path: ${oldDeprecations.join(" | ") || "none"}`);
    await oldContext.close();
  }

  // With the server gone, the service worker still has the whole page.
  const closed = new Promise((resolve) => server.close(resolve));
  server.closeAllConnections();
  await closed;
  await page.reload();
  const offline = await waitFor(page, () => window.quobble && window.quobble.ready && window.quobble.status().frames > 10, 10000);
  const fromWorker = offline && await page.evaluate(() => !!navigator.serviceWorker.controller);
  check(offline && fromWorker, "with the server stopped, a reload still plays", fromWorker ? "from the service worker" : "");
  if (offline) {
    await tap(session, [kPhone.width / 2, kPhone.height / 2]);
    check(await waitFor(page, () => window.quobble.state !== "InMenu", 5000), "an offline tap starts a run");
  }

  check(errors.length === 0, "no console errors", errors.join(" | "));
  check(deprecations.length === 0, "no deprecation warning", deprecations.join(" | "));
  s = await status(page);
  check(s.log_errors === 0, "the game logged no errors", `${s.log_errors}`);
  await browser.close();
  console.log(`browser: ${passes} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
}

main().catch((error) => {
  console.log("FAIL " + error.message);
  process.exit(1);
});
