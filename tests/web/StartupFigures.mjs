// The page's start-up time as a phone sees it: a figure, not a check. Plays
// the page of a build in headless Chromium as a phone (844x390 CSS pixels at
// three device pixels each, touch) with the CPU slowed down through the
// DevTools protocol (Emulation.setCPUThrottlingRate), as browsers' audits
// emulate phones, and prints for each slowdown, from navigation:
// - the first paint (the page's title and loading bar) and the game's first
//   frame (window.quobble.firstFrameMs) of a first visit (a fresh browser
//   profile: no cached files, no stored data, no service worker);
// - the same for a warm start: the page opened again in that profile once the
//   first visit has stored what it keeps;
// - the page's loading steps (window.quobble.loadSteps) of each, for where the
//   time goes, and the longest that a frame after the first spent on the work
//   left for after it.
// Each figure is the median of a few runs.
//
//   node tests/web/StartupFigures.mjs <dist folder> <chromium executable> [runs] [slowdowns]
//
// slowdowns: comma-separated, default 1,4,6; runs: default 3.

import { createRequire } from "node:module";
import { kBrowserArgs, kPhoneContext, serve } from "./PageServer.mjs";

const require = createRequire(import.meta.url);
const { chromium } = require("playwright-core");

const [dist, executablePath, runsArg, ratesArg] = process.argv.slice(2);
const kRuns = Number(runsArg || 3);
const kRates = (ratesArg || "1,4,6").split(",").map(Number);
const kFirstFrameLimit = 30000;  // ms: a page that draws nothing by then has failed
// What a first visit stores (the saved data, the service worker's files, the
// browser's compiled code) is given this long after its first frame, at full speed.
const kSettleMs = 3000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Opens the page at `rate` times slower CPU; resolves with its figures, ms
// from navigation, and the longest frame that the work left for after the
// first frame took (at the same slowdown), once that work is done.
async function open(context, origin, rate) {
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send("Emulation.setCPUThrottlingRate", { rate });
  await page.goto(origin);
  await page.waitForFunction(() => window.quobble && window.quobble.firstFrameMs > 0, null,
                             { timeout: kFirstFrameLimit * rate, polling: 50 });
  const figures = await page.evaluate(() => {
    const paint = performance.getEntriesByName("first-contentful-paint")[0];
    return { paint: paint ? paint.startTime : NaN, frame: window.quobble.firstFrameMs,
             steps: window.quobble.loadSteps || [] };
  });
  await page.waitForFunction(() => !window.quobble.status().deferred_pending, null,
                             { timeout: kFirstFrameLimit * rate, polling: 100 });
  figures.deferred = (await page.evaluate(() => window.quobble.status())).deferred_longest_ms || 0;
  await session.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  return { page, figures };
}

// One first visit and one warm start in a fresh profile.
async function visitTwice(browser, origin, rate) {
  const context = await browser.newContext(kPhoneContext);
  const first = await open(context, origin, rate);
  await first.page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready);
  await first.page.waitForFunction(() => !window.quobble.storage || !window.quobble.storage.writing,
                                   null, { timeout: 30000, polling: 100 });
  await sleep(kSettleMs);
  await first.page.close();
  const warm = await open(context, origin, rate);
  await context.close();
  return { first: first.figures, warm: warm.figures };
}

const seconds = (ms) => (ms / 1000).toFixed(2).padStart(6) + " s";

// The loading steps of the median run: each step's end, ms from navigation.
function describeSteps(steps) {
  return steps.map((s) => `${s.name} ${(s.ms / 1000).toFixed(2)}`).join(", ");
}

async function main() {
  const server = await serve(dist);
  const origin = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({ executablePath, headless: true, args: kBrowserArgs });
  console.log(`start-up figures: median of ${kRuns} runs, phone 844x390 at 3x with touch, ms from navigation`);
  console.log("  CPU    | first visit: paint  frame | warm start: paint  frame");
  const details = [];
  for (const rate of kRates) {
    const runs = [];
    for (let i = 0; i < kRuns; i++) runs.push(await visitTwice(browser, origin, rate));
    const pick = (visit, what) => median(runs.map((r) => r[visit][what]));
    console.log(`  ${String(rate).padStart(2)}x     |       ${seconds(pick("first", "paint"))} ${seconds(pick("first", "frame"))}` +
                ` |      ${seconds(pick("warm", "paint"))} ${seconds(pick("warm", "frame"))}`);
    for (const visit of ["first", "warm"]) {
      const middle = runs.find((r) => r[visit].frame === pick(visit, "frame"));
      details.push(`  ${rate}x ${visit === "first" ? "first visit" : "warm start "}: ${describeSteps(middle[visit].steps)}`);
    }
    details.push(`  ${rate}x: after the first frame, the longest frame's share of the work left for it: ` +
                 `${Math.max(...runs.map((r) => Math.max(r.first.deferred, r.warm.deferred))).toFixed(1)} ms`);
  }
  console.log("loading steps (each step's end, s from navigation):");
  for (const line of details) console.log(line);
  await browser.close();
  server.close();
}

main().catch((error) => {
  console.log("start-up figures failed: " + error.message);
  process.exit(1);
});
