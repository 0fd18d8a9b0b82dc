// Measures the web build: what a phone downloads (raw and gzip, as a server would send it); the
// time from navigation to the first frame of the menu a player can tap in headless chromium on
// 127.0.0.1, on a first visit (nothing cached) and on a return visit (the service worker's copies);
// the frames per second at the menu and in a game with chromium's software GL, and all of it again
// with the CPU slowed four times, as on a mid-range phone. Run by ./dev bench.
//   node tools/web/bench.mjs [--start] [SITE_DIR]
// --start measures only the starts (first, return and slowed visits), for comparing two builds of
// the start back to back.
import { readdir, readFile, stat } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launchChromium, PHONE } from '../../tests/web/chromium.mjs';
import { centreOf, Fingers, gameState, waitForState } from '../../tests/web/game_page.mjs';
import { serveSite } from './serve.mjs';

const TARGET_GZIP_BYTES = 5 * 1000 * 1000;
const TARGET_FIRST_FRAME_MS = 1000;
const TARGET_RETURN_FRAME_MS = 600;
const TARGET_FPS = 60;
const TARGET_SLOWED_FPS = 45;
const TARGET_SLOWED_MENU_MS = 1000;
const FPS_SECONDS = 5;
// A returning player's start, past the splash and the first-run video: the menu at once.
const RETURNING = '?nointro&tutorialDone=1';
const TARGET_VIDEO_GZIP_BYTES = 1000 * 1000;
// What the site serves apart from the first download: the videos, fetched when first shown.
const FETCHED_LATER = /^content\/.*\.(webm|mp4)$/;
const RUNS = 5;

const here = path.dirname(fileURLToPath(import.meta.url));
const options = process.argv.slice(2);
const startOnly = options.includes('--start');
const siteArgument = options.find((option) => !option.startsWith('--'));
const site = path.resolve(siteArgument || path.join(here, '../../build-web/game/site'));

async function filesUnder(folder, prefix = '') {
  const found = [];
  for (const entry of await readdir(folder, { withFileTypes: true })) {
    const name = path.posix.join(prefix, entry.name);
    if (entry.isDirectory()) found.push(...(await filesUnder(path.join(folder, entry.name), name)));
    else found.push(name);
  }
  return found.sort();
}

function kb(bytes) {
  return `${(bytes / 1000).toFixed(1)} kB`;
}

async function sizeOf(files) {
  let raw = 0;
  let gzip = 0;
  for (const file of files) {
    const bytes = await readFile(path.join(site, file));
    raw += (await stat(path.join(site, file))).size;
    gzip += gzipSync(bytes, { level: 9 }).length;
  }
  return { files: files.length, raw, gzip };
}

function sizeLine(name, row) {
  return `  ${name.padEnd(11)} ${String(row.files).padStart(2)} file(s)  ${kb(row.raw).padStart(11)}  gzip ${kb(row.gzip).padStart(10)}`;
}

async function measureSizes() {
  const all = await filesUnder(site);
  const later = all.filter((file) => FETCHED_LATER.test(file));
  const groups = { wasm: ['binwhirl.wasm'], javascript: ['binwhirl.js', 'binwhirl.content.js'], data: ['binwhirl.data'] };
  const grouped = new Set([...Object.values(groups).flat(), ...later]);
  groups.page = all.filter((file) => !grouped.has(file));
  let total = { raw: 0, gzip: 0 };
  console.log('web build size (what a first visit downloads)');
  for (const [group, files] of Object.entries(groups)) {
    const row = await sizeOf(files);
    console.log(sizeLine(group, row));
    total = { raw: total.raw + row.raw, gzip: total.gzip + row.gzip };
  }
  const verdict = total.gzip < TARGET_GZIP_BYTES ? 'within' : 'OVER';
  console.log(`  ${'total'.padEnd(11)}             ${kb(total.raw).padStart(11)}  gzip ${kb(total.gzip).padStart(10)}  (${verdict} the ${kb(TARGET_GZIP_BYTES)} target)`);

  // Not in the content package nor in the service worker's install list: fetched when first shown.
  const precached = await readFile(path.join(site, 'sw.js'), 'utf8');
  const packed = await readFile(path.join(site, 'binwhirl.content.js'), 'utf8');
  const installList = precached.slice(0, precached.indexOf('KEPT_WHEN_ASKED'));
  const inFirst = later.filter((file) => installList.includes(`'./${file}'`) || packed.includes(`"/${file}"`));
  const video = await sizeOf(later);
  const videoVerdict = video.gzip < TARGET_VIDEO_GZIP_BYTES ? 'within' : 'OVER';
  console.log('fetched when first shown (no part of the first download)');
  console.log(`${sizeLine('video', video)}  (${videoVerdict} the ${kb(TARGET_VIDEO_GZIP_BYTES)} target)`);
  console.log(`  in the content package or the install list: ${inFirst.length ? inFirst.join(', ') : 'none'}`);
  return later;
}

/// Milliseconds from the start of the navigation to the first frame of the menu that takes taps
/// (the game's very first frame is the start-up banner before it).
async function menuReady(page) {
  await page.waitForFunction(() => window.binwhirl && (window.binwhirl.menuReadyMs !== null || window.binwhirl.failure),
    null, { timeout: 30000 });
  const { ms, failure } = await page.evaluate(() => ({ ms: window.binwhirl.menuReadyMs, failure: window.binwhirl.failure }));
  if (failure) throw new Error(`the page failed: ${failure}`);
  return ms; // performance.now() counts from the start of the navigation
}

/// Times every animation frame's callback, which is where the game's code runs: what is left of a
/// frame's time is the browser's, drawing included (its GL draws after the callback has returned).
/// Also notes the share of the canvas each frame drew again, which that drawing costs by.
function timeAnimationFrames() {
  const request = window.requestAnimationFrame.bind(window);
  window.binwhirlCallbackMs = [];
  window.binwhirlDrawnShare = [];
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    try {
      callback(time);
    } finally {
      window.binwhirlCallbackMs.push(performance.now() - start);
      const canvas = document.getElementById('canvas');
      if (window.Module && Module._binwhirl_last_drawn_pixels && canvas && canvas.width * canvas.height > 0) {
        window.binwhirlDrawnShare.push(Module._binwhirl_last_drawn_pixels() / (canvas.width * canvas.height));
      }
    }
  });
}

/// The game's own frames per second over FPS_SECONDS of the page's clock, and the mean time of an
/// animation frame's callback (null where the page was not timed).
async function framesPerSecond(page) {
  const before = await page.evaluate(() => {
    if (window.binwhirlCallbackMs) window.binwhirlCallbackMs.length = 0;
    if (window.binwhirlDrawnShare) window.binwhirlDrawnShare.length = 0;
    return { frame: window.binwhirl.state().frame, at: performance.now() };
  });
  await page.waitForTimeout(FPS_SECONDS * 1000);
  const after = await page.evaluate(() => {
    const average = (values) => (values && values.length ? values.reduce((sum, value) => sum + value, 0) / values.length : null);
    return { frame: window.binwhirl.state().frame, at: performance.now(), mean: average(window.binwhirlCallbackMs),
      drawn: average(window.binwhirlDrawnShare) };
  });
  const fps = ((after.frame - before.frame) * 1000) / (after.at - before.at);
  return Object.assign(new Number(fps), { callbackMs: after.mean, drawnShare: after.drawn });
}

/// The menu's frames per second, then Play pressed with a finger and the frames per second of
/// the game once its first pieces fly.
async function menuAndGameFps(page) {
  await page.waitForTimeout(1000); // past the menu's first second
  const menu = await framesPerSecond(page);
  const fingers = await Fingers.on(page);
  const play = await centreOf(page, 'PlayButton');
  await fingers.send('touchStart', [{ id: 1, ...play }]);
  await fingers.send('touchEnd', []);
  // The first piece comes after some seconds of the game's own time, which a loaded machine's few
  // frames per second stretch.
  await waitForState(page, (s) => s.isGameplay && s.pieces.length > 0, 'a game with a piece in play', 40000);
  const game = await framesPerSecond(page);
  const state = await gameState(page);
  if (!state.isGameplay) throw new Error('the game ended while its frames were counted');
  return { menu: Number(menu), game: Number(game), menuCallbackMs: menu.callbackMs, gameCallbackMs: game.callbackMs,
    menuDrawn: menu.drawnShare, gameDrawn: game.drawnShare };
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  return `median ${median.toFixed(0)} ms, best ${sorted[0].toFixed(0)} ms, worst ${sorted.at(-1).toFixed(0)} ms`;
}

async function measureFirstFrame() {
  const server = await serveSite(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launchChromium();
  const first = [];
  const again = [];
  try {
    for (let run = 0; run < RUNS; run++) {
      // A new context each run: empty HTTP cache, no service worker, no storage.
      const context = await browser.newContext(PHONE);
      const page = await context.newPage();
      await page.goto(url + RETURNING);
      first.push(await menuReady(page));
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await page.goto(url + RETURNING);
      again.push(await menuReady(page));
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  const verdict = (values, target) => (median(values) < target ? 'within' : 'OVER');
  console.log(`navigation to the first interactive menu frame, headless chromium, phone ${PHONE.viewport.width}x${PHONE.viewport.height} @${PHONE.deviceScaleFactor}x, ${RUNS} runs`);
  console.log(`  first visit   ${summary(first)}  (${verdict(first, TARGET_FIRST_FRAME_MS)} the ${TARGET_FIRST_FRAME_MS} ms target)`);
  console.log(`  return visit  ${summary(again)}  (${verdict(again, TARGET_RETURN_FRAME_MS)} the ${TARGET_RETURN_FRAME_MS} ms target)`);
}

/// A first visit as a new player (splash, then the introduction video): no video is asked for, by
/// the page or by the offline copy's install, until the first frame is on the screen.
async function measureVideoLeftOut(later) {
  const server = await serveSite(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launchChromium();
  const laterPaths = new Set(later.map((file) => `/${file}`));
  let laterAsked = 0;
  try {
    for (let run = 0; run < RUNS; run++) {
      const context = await browser.newContext(PHONE);
      const page = await context.newPage();
      const count = (request) => { if (laterPaths.has(new URL(request.url()).pathname)) laterAsked++; };
      context.on('request', count);
      await page.goto(url);
      await page.waitForFunction(() => window.binwhirl && (window.binwhirl.firstFrameMs !== null || window.binwhirl.failure),
        null, { timeout: 30000 });
      await page.evaluate(() => navigator.serviceWorker.ready);
      context.off('request', count);
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`  video requests up to the first frame and the installed offline copy: ${laterAsked} in ${RUNS} first visits`);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function fpsVerdict(fps, target) {
  // A display's 60 Hz comes out a hair under 60 counted over a few seconds.
  return `${fps.toFixed(1)} fps (${fps >= target - 0.5 ? 'within' : 'OVER'} the ${target} fps target)`;
}

/// Without a GPU (chromium's software GL), at the phone's full 1170 x 2532 device pixels: the
/// frames per second at the menu and in a game.
async function measureWithoutGpu() {
  const server = await serveSite(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/${RETURNING}`;
  const browser = await launchChromium();
  try {
    const context = await browser.newContext(PHONE);
    await context.addInitScript(timeAnimationFrames);
    const page = await context.newPage();
    await page.goto(url);
    await menuReady(page);
    const { menu, game, menuCallbackMs, gameCallbackMs, menuDrawn, gameDrawn } = await menuAndGameFps(page);
    console.log(`without a GPU, headless chromium's software GL, phone ${PHONE.viewport.width}x${PHONE.viewport.height} @${PHONE.deviceScaleFactor}x, touch`);
    console.log(`  menu fps      ${fpsVerdict(menu, TARGET_FPS)}`);
    console.log(`  game fps      ${fpsVerdict(game, TARGET_FPS)}`);
    // The rest of a frame (1000 / fps minus this) is the browser's: its software GL draws then.
    console.log(`  the game's code per frame (animation frame callback, mean): menu ${menuCallbackMs.toFixed(1)} ms, game ${gameCallbackMs.toFixed(1)} ms`);
    // Where the build has no such hook (an older one), nothing is said.
    if (menuDrawn !== null && gameDrawn !== null) {
      console.log(`  canvas drawn again per frame (mean): menu ${(menuDrawn * 100).toFixed(1)} %, game ${(gameDrawn * 100).toFixed(1)} %`);
    }
    await context.close();
  } finally {
    await browser.close();
    server.close();
  }
}

/// The same phone with its CPU slowed four times through the DevTools protocol, as a mid-range
/// phone: the first interactive menu frame on a first visit, and the frames per second.
async function measureSlowedCpu() {
  const server = await serveSite(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/${RETURNING}`;
  const browser = await launchChromium();
  const ready = [];
  try {
    let fps = null;
    for (let run = 0; run < RUNS; run++) {
      const context = await browser.newContext(PHONE);
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      await page.goto(url);
      ready.push(await menuReady(page));
      if (run === 0 && !startOnly) fps = await menuAndGameFps(page);
      await context.close();
    }
    console.log(`CPU slowed 4x (DevTools protocol), software GL, phone ${PHONE.viewport.width}x${PHONE.viewport.height} @${PHONE.deviceScaleFactor}x, ${RUNS} first visits`);
    console.log(`  slowed menu ready  ${summary(ready)}  (${median(ready) < TARGET_SLOWED_MENU_MS ? 'within' : 'OVER'} the ${TARGET_SLOWED_MENU_MS} ms target)`);
    if (fps) {
      console.log(`  slowed menu fps    ${fpsVerdict(fps.menu, TARGET_SLOWED_FPS)}`);
      console.log(`  slowed game fps    ${fpsVerdict(fps.game, TARGET_SLOWED_FPS)}`);
    }
  } finally {
    await browser.close();
    server.close();
  }
}

if (startOnly) {
  await measureFirstFrame();
  await measureSlowedCpu();
} else {
  const later = await measureSizes();
  await measureVideoLeftOut(later);
  await measureFirstFrame();
  await measureWithoutGpu();
  await measureSlowedCpu();
}
