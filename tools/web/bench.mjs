// Measures the web build: what a phone downloads (raw and gzip, as a server would send it) and the
// time from navigation to the game's first frame in headless chromium on 127.0.0.1, on a first
// visit (nothing cached) and on a return visit (the service worker's copies). Run by ./dev bench.
//   node tools/web/bench.mjs [SITE_DIR]
import { readdir, readFile, stat } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launchChromium, PHONE } from '../../tests/web/chromium.mjs';
import { serveSite } from './serve.mjs';

const TARGET_GZIP_BYTES = 5 * 1000 * 1000;
const TARGET_VIDEO_GZIP_BYTES = 1000 * 1000;
// What the site serves apart from the first download: the videos, fetched when first shown.
const FETCHED_LATER = /^content\/.*\.(webm|mp4)$/;
const TARGET_FIRST_FRAME_MS = 1500;
const RUNS = 5;

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || path.join(here, '../../build-web/game/site'));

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

async function firstFrame(page) {
  await page.waitForFunction(() => window.binwhirl && (window.binwhirl.firstFrameMs !== null || window.binwhirl.failure),
    null, { timeout: 30000 });
  const { ms, failure } = await page.evaluate(() => ({ ms: window.binwhirl.firstFrameMs, failure: window.binwhirl.failure }));
  if (failure) throw new Error(`the page failed: ${failure}`);
  return ms; // performance.now() counts from the start of the navigation
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  return `median ${median.toFixed(0)} ms, best ${sorted[0].toFixed(0)} ms, worst ${sorted.at(-1).toFixed(0)} ms`;
}

async function measureFirstFrame(later) {
  const server = await serveSite(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launchChromium();
  const first = [];
  const again = [];
  const laterPaths = new Set(later.map((file) => `/${file}`));
  let laterAsked = 0;
  try {
    for (let run = 0; run < RUNS; run++) {
      // A new context each run: empty HTTP cache, no service worker, no storage.
      const context = await browser.newContext(PHONE);
      const page = await context.newPage();
      // Asked for from the page or by the service worker while it installs.
      const count = (request) => { if (laterPaths.has(new URL(request.url()).pathname)) laterAsked++; };
      context.on('request', count);
      await page.goto(url);
      first.push(await firstFrame(page));
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      context.off('request', count);
      await page.goto(url);
      again.push(await firstFrame(page));
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
  const verdict = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)] < TARGET_FIRST_FRAME_MS ? 'within' : 'OVER';
  };
  console.log(`navigation to first frame, headless chromium, phone ${PHONE.viewport.width}x${PHONE.viewport.height} @${PHONE.deviceScaleFactor}x, ${RUNS} runs`);
  console.log(`  first visit   ${summary(first)}  (${verdict(first)} the ${TARGET_FIRST_FRAME_MS} ms target)`);
  console.log(`  return visit  ${summary(again)}  (${verdict(again)} the ${TARGET_FIRST_FRAME_MS} ms target)`);
  console.log(`  video requests up to the first frame and the installed offline copy: ${laterAsked} in ${RUNS} first visits`);
}

const later = await measureSizes();
await measureFirstFrame(later);
