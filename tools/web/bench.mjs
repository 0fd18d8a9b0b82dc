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

async function measureSizes() {
  const groups = { wasm: ['binwhirl.wasm'], javascript: ['binwhirl.js', 'binwhirl.content.js'], data: ['binwhirl.data'] };
  const grouped = new Set(Object.values(groups).flat());
  groups.page = (await filesUnder(site)).filter((file) => !grouped.has(file));
  const rows = [];
  let total = { raw: 0, gzip: 0 };
  for (const [group, files] of Object.entries(groups)) {
    let raw = 0;
    let gzip = 0;
    for (const file of files) {
      const bytes = await readFile(path.join(site, file));
      raw += (await stat(path.join(site, file))).size;
      gzip += gzipSync(bytes, { level: 9 }).length;
    }
    rows.push({ group, files: files.length, raw, gzip });
    total = { raw: total.raw + raw, gzip: total.gzip + gzip };
  }
  console.log('web build size (what a first visit downloads)');
  for (const row of rows) {
    console.log(`  ${row.group.padEnd(11)} ${String(row.files).padStart(2)} file(s)  ${kb(row.raw).padStart(11)}  gzip ${kb(row.gzip).padStart(10)}`);
  }
  const verdict = total.gzip < TARGET_GZIP_BYTES ? 'within' : 'OVER';
  console.log(`  ${'total'.padEnd(11)}             ${kb(total.raw).padStart(11)}  gzip ${kb(total.gzip).padStart(10)}  (${verdict} the ${kb(TARGET_GZIP_BYTES)} target)`);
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
      await page.goto(url);
      first.push(await firstFrame(page));
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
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
}

await measureSizes();
await measureFirstFrame();
