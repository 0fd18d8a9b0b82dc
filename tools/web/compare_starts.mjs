// Compares the starts of two web builds visit by visit: the two take turns in one browser, so a
// machine that other work slows down slows both alike, which two benchmark runs one after the
// other do not promise. Prints the medians of the first interactive menu frame on a first visit,
// a return visit (the service worker's copies) and a first visit with the CPU slowed four times.
//   node tools/web/compare_starts.mjs [--runs N] SITE_A SITE_B
import path from 'node:path';
import { launchChromium, PHONE } from '../../tests/web/chromium.mjs';
import { serveSite } from './serve.mjs';

const RETURNING = '?nointro&tutorialDone=1';

const args = process.argv.slice(2);
let runs = 7;
const sites = [];
for (let i = 0; i < args.length; i++) {
  if (args[i] === '--runs') runs = Number(args[++i]);
  else sites.push(path.resolve(args[i]));
}
if (sites.length !== 2 || !(runs > 0)) {
  console.error('usage: node tools/web/compare_starts.mjs [--runs N] SITE_A SITE_B');
  process.exit(2);
}

async function menuReady(page) {
  await page.waitForFunction(() => window.binwhirl && (window.binwhirl.menuReadyMs !== null || window.binwhirl.failure),
    null, { timeout: 60000 });
  const { ms, failure } = await page.evaluate(() => ({ ms: window.binwhirl.menuReadyMs, failure: window.binwhirl.failure }));
  if (failure) throw new Error(`the page failed: ${failure}`);
  return ms;
}

/// One visit of each kind to the site at `url`, each in a fresh context (empty cache and storage).
async function visits(browser, url) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(url);
  const first = await menuReady(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.goto(url);
  const again = await menuReady(page);
  await context.close();

  const slowedContext = await browser.newContext(PHONE);
  const slowedPage = await slowedContext.newPage();
  const cdp = await slowedContext.newCDPSession(slowedPage);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await slowedPage.goto(url);
  const slowed = await menuReady(slowedPage);
  await slowedContext.close();
  return { first, again, slowed };
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const servers = await Promise.all(sites.map((site) => serveSite(site, 0)));
const urls = servers.map((server) => `http://127.0.0.1:${server.address().port}/${RETURNING}`);
const browser = await launchChromium();
const results = sites.map(() => ({ first: [], again: [], slowed: [] }));
try {
  // The first WebGL context starts the browser's GPU process, which no later visit pays for.
  await visits(browser, urls[0]);
  for (let run = 0; run < runs; run++) {
    // Each pair in the other order, so neither build always comes first.
    const order = run % 2 === 0 ? [0, 1] : [1, 0];
    for (const which of order) {
      const seen = await visits(browser, urls[which]);
      for (const kind of Object.keys(seen)) results[which][kind].push(seen[kind]);
    }
  }
} finally {
  await browser.close();
  for (const server of servers) server.close();
}
console.log(`menu ready (median of ${runs} turns each; A: ${sites[0]}, B: ${sites[1]})`);
for (const kind of ['first', 'again', 'slowed']) {
  const [a, b] = results.map((result) => median(result[kind]));
  const name = { first: 'first visit', again: 'return visit', slowed: 'slowed 4x first visit' }[kind];
  console.log(`  ${name.padEnd(22)} A ${a.toFixed(0).padStart(5)} ms   B ${b.toFixed(0).padStart(5)} ms   (${(b - a >= 0 ? '+' : '') + (b - a).toFixed(0)} ms)`);
}
