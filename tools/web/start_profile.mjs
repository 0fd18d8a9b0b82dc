// Where the time of the web build's start goes: a CPU profile (DevTools protocol) from navigation
// to the first interactive menu frame, on a first visit, a return visit (the service worker's
// copies) and a first visit with the CPU slowed four times. Prints, for each, the menu-ready time,
// what the page downloaded before it and the functions that took the most time, counted with what
// they call (inclusive) and on their own (self). A visit before them, not profiled, starts the
// browser's GPU process, as the benchmark's median visit finds it. Function names need a build linked with names
// (cmake -DBINWHIRL_WEB_PROFILING=ON for build-web/game); without them wasm shows as wasm-function[N].
//   node tools/web/start_profile.mjs [--top N] [--save FOLDER] [SITE_DIR]
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium, PHONE } from '../../tests/web/chromium.mjs';
import { serveSite } from './serve.mjs';

const RETURNING = '?nointro&tutorialDone=1';
const here = path.dirname(fileURLToPath(import.meta.url));

const args = process.argv.slice(2);
let top = 25;
let saveFolder = null;
let site = path.join(here, '../../build-web/game/site');
for (let i = 0; i < args.length; i++) {
  if (args[i] === '--top') top = Number(args[++i]);
  else if (args[i] === '--save') saveFolder = args[++i];
  else site = args[i];
}
site = path.resolve(site);

async function menuReady(page) {
  await page.waitForFunction(() => window.binwhirl && (window.binwhirl.menuReadyMs !== null || window.binwhirl.failure),
    null, { timeout: 60000 });
  const hooks = await page.evaluate(() => ({
    menu: window.binwhirl.menuReadyMs, first: window.binwhirl.firstFrameMs, failure: window.binwhirl.failure,
  }));
  if (hooks.failure) throw new Error(`the page failed: ${hooks.failure}`);
  return hooks;
}

/// Milliseconds per function name, inclusive (each sample counted once per function on its stack)
/// and self (the function at the top of the stack).
function attribute(profile) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const parent = new Map();
  for (const node of profile.nodes) for (const child of node.children || []) parent.set(child, node.id);
  const label = (node) => {
    const frame = node.callFrame;
    return frame.functionName || (frame.url ? `(anonymous ${path.basename(frame.url)}:${frame.lineNumber + 1})` : '(program)');
  };
  const inclusive = new Map();
  const self = new Map();
  const add = (map, key, ms) => map.set(key, (map.get(key) || 0) + ms);
  for (let i = 0; i < profile.samples.length; i++) {
    // timeDeltas[i] is the time before sample i; the sample stands for the time after it.
    const ms = (profile.timeDeltas[i + 1] ?? 0) / 1000;
    let node = byId.get(profile.samples[i]);
    add(self, label(node), ms);
    const seen = new Set();
    while (node) {
      const name = label(node);
      if (!seen.has(name)) {
        seen.add(name);
        add(inclusive, name, ms);
      }
      node = byId.get(parent.get(node.id));
    }
  }
  return { inclusive, self };
}

function printTop(title, map, count) {
  console.log(`  ${title}`);
  const rows = [...map.entries()].sort((a, b) => b[1] - a[1]).slice(0, count);
  for (const [name, ms] of rows) console.log(`    ${ms.toFixed(0).padStart(6)} ms  ${name.slice(0, 110)}`);
}

async function profileVisit(browser, url, { slowed, returning, name }) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  try {
    if (returning) {
      await page.goto(url);
      await menuReady(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    }
    const cdp = await context.newCDPSession(page);
    if (slowed) await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
    const downloads = [];
    page.on('response', async (response) => {
      const headers = response.headers();
      downloads.push({ url: new URL(response.url()).pathname, bytes: Number(headers['content-length'] || 0),
        fromWorker: response.fromServiceWorker() });
    });
    await cdp.send('Profiler.start');
    await page.goto(url);
    const hooks = await menuReady(page);
    const { profile } = await cdp.send('Profiler.stop');
    console.log(`${name}: first frame ${hooks.first.toFixed(0)} ms, menu ready ${hooks.menu.toFixed(0)} ms`);
    const fetched = downloads.filter((d) => d.bytes > 0).map((d) => `${d.url} ${(d.bytes / 1000).toFixed(0)} kB${d.fromWorker ? ' (worker)' : ''}`);
    console.log(`  downloads: ${fetched.join(', ') || 'none with a length'}`);
    const { inclusive, self } = attribute(profile);
    printTop('inclusive', inclusive, top);
    printTop('self', self, top);
    if (saveFolder) {
      await mkdir(saveFolder, { recursive: true });
      await writeFile(path.join(saveFolder, `${name.replace(/[^a-z0-9]+/gi, '-')}.cpuprofile`), JSON.stringify(profile));
    }
  } finally {
    await context.close();
  }
}

const server = await serveSite(site, 0);
const url = `http://127.0.0.1:${server.address().port}/${RETURNING}`;
const browser = await launchChromium();
try {
  // The browser's first WebGL context starts its GPU process, which no later page pays for; the
  // benchmark's median leaves that visit out, and so do these profiles.
  const warm = await browser.newContext(PHONE);
  await menuReady(await (async () => { const page = await warm.newPage(); await page.goto(url); return page; })());
  await warm.close();
  await profileVisit(browser, url, { name: 'first visit' });
  await profileVisit(browser, url, { name: 'return visit', returning: true });
  await profileVisit(browser, url, { name: 'first visit, CPU slowed 4x', slowed: true });
} finally {
  await browser.close();
  server.close();
}
