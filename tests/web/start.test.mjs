// The start of the web build as a returning player sees it: the code compiled as it downloads (or
// once downloaded, where the server's answer does not allow that), the pictures of the first menu
// rasterised at build time and read on a first visit (and a damaged one never drawn), the pictures
// of the menu kept in browser storage between visits (and a damaged copy never drawn), and the
// sound effects whose decoding waits past the menu's first frame still playing when asked for at
// once. Run by tests/web/run.mjs (ctest: web.browser).
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { serveSite } from '../../tools/web/serve.mjs';
import { launchChromium, PHONE } from './chromium.mjs';
import { centreOf, gameState, waitForState } from './game_page.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.BINWHIRL_WEB_SITE || path.join(repo, 'build-web/game/site');

let server;
let browser;
let origin;
// A returning player's start: past the splash and the first-run video, at the menu at once.
const MENU = '/?nointro&tutorialDone=1';
// A phone of another screen than the one the build-time rasters are made for: it rasterises
// every picture of its menu itself.
const OTHER_PHONE = { ...PHONE, viewport: { width: 320, height: 640 }, deviceScaleFactor: 2 };

before(async () => {
  server = await serveSite(site, 0);
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function openMenu(page) {
  await page.goto(origin + MENU);
  await page.waitForFunction(() => window.binwhirl && (window.binwhirl.menuReadyMs !== null || window.binwhirl.failure),
    null, { timeout: 30000 });
  assert.equal(await page.evaluate(() => window.binwhirl.failure), null);
  return gameState(page);
}

/// Colours of a sample of the canvas's pixels: a menu drawn without its pictures is a flat colour.
async function canvasColours(page) {
  const shot = await page.locator('#canvas').screenshot();
  return page.evaluate(async (base64) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 61) colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return colours.size;
  }, shot.toString('base64'));
}

/// Damages every raster the game keeps in browser storage (IDBFS's object store of the mounted
/// folder), from a page of the same site that runs no game, so that nothing writes them back.
/// Returns how many were damaged.
async function damageKeptRasters(page) {
  await page.goto(`${origin}/manifest.webmanifest`);
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/persistent');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const transaction = open.result.transaction('FILE_DATA', 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      let damaged = 0;
      store.openCursor().onsuccess = (event) => {
        const cursor = event.target.result;
        if (!cursor) return;
        if (String(cursor.key).endsWith('.raster') && cursor.value.contents) {
          const entry = cursor.value;
          const bytes = new Uint8Array(entry.contents);
          // Past the head, in the pixels: only the checksum can tell.
          for (let i = 200; i < bytes.length; i += 997) bytes[i] ^= 0x5a;
          entry.contents = bytes;
          cursor.update(entry);
          damaged++;
        }
        cursor.continue();
      };
      transaction.oncomplete = () => resolve(damaged);
      transaction.onerror = () => reject(transaction.error);
    };
  }));
}

/// The pictures web/first_rasters.txt lists, where the content package holds each raster made of
/// them (byte ranges of binwhirl.data, from the package's own script), and the names of the files
/// that keep how the rasters cover what lies beneath them.
async function firstRasters() {
  const list = await readFile(path.join(repo, 'web/first_rasters.txt'), 'utf8');
  const listed = list.split('\n').map((line) => line.replace(/#.*/, '').trim()).filter(Boolean);
  const script = await readFile(path.join(site, 'binwhirl.content.js'), 'utf8');
  const ranges = [...script.matchAll(/"filename": *"\/first-rasters\/[^"]+\.raster", *"start": *(\d+), *"end": *(\d+)/g)]
    .map((match) => ({ start: Number(match[1]), end: Number(match[2]) }));
  const coverages = [...script.matchAll(/"filename": *"\/first-rasters\/([^"]+)\.coverage"/g)].map((match) => match[1]);
  return { listed, ranges, coverages };
}

describe('the pictures of the first menu made at build time', () => {
  it('are each read on a first visit instead of rasterised', async () => {
    const { listed, ranges, coverages } = await firstRasters();
    assert.equal(ranges.length, listed.length, 'a file in the content package for every picture listed');
    // The page measures the coverage of rasters of 512 x 512 pixels or more; those come measured.
    const large = listed.map((line) => line.split(/\s+/)[1]).filter((size) => {
      const [width, height] = size.split('x').map(Number);
      return width * height >= 512 * 512;
    });
    assert.ok(large.length > 0, 'the list holds large pictures');
    assert.deepEqual(coverages.map((name) => name.split('-')[1]).sort(), large.sort(),
      'the coverage of every large picture comes with it');
    const context = await browser.newContext(PHONE);
    try {
      const menu = await openMenu(await context.newPage());
      // Each file is named by its picture's text and the size the page asks for, and holds both:
      // one of another size or picture (a stale list) would not be read.
      assert.equal(menu.web.rastersReadBack, listed.length,
        `a first visit read ${menu.web.rastersReadBack} of the ${listed.length} pictures made at build time`);
    } finally {
      await context.close();
    }
  });

  it('are rasterised again when damaged, never drawn', async () => {
    const { ranges } = await firstRasters();
    const context = await browser.newContext(PHONE);
    try {
      // The pixel that follows each file's first token (past its 64 bytes of head): the file still
      // decodes to a whole raster, and only its checksum can tell.
      await context.route('**/binwhirl.data', async (route) => {
        const response = await route.fetch();
        const body = Buffer.from(await response.body());
        for (const { start } of ranges) body[start + 64 + 4] ^= 0x5a;
        await route.fulfill({ response, body });
      });
      const page = await context.newPage();
      const menu = await openMenu(page);
      assert.equal(menu.web.rastersReadBack, 0, 'no damaged raster is taken');
      const colours = await canvasColours(page);
      assert.ok(colours > 20, `the menu past the damaged rasters shows ${colours} colours`);
    } finally {
      await context.close();
    }
  });
});

describe('the pictures of the menu between visits', () => {
  it('are read back on a return visit, and a damaged copy is rasterised again, never drawn', async () => {
    const context = await browser.newContext(OTHER_PHONE);
    try {
      const page = await context.newPage();
      const first = await openMenu(page);
      assert.equal(first.web.rastersReadBack, 0, 'a first visit has nothing kept');
      const firstColours = await canvasColours(page);
      // Written to browser storage once the menu is up.
      await page.waitForFunction(() => window.binwhirl.filesPersisted > 0, null, { timeout: 30000 });

      const again = await openMenu(page);
      assert.ok(again.web.rastersReadBack >= 10,
        `a return visit read back ${again.web.rastersReadBack} of the menu's pictures`);
      await page.waitForFunction(() => window.binwhirl.filesPersisted > 0, null, { timeout: 30000 });

      const damaged = await damageKeptRasters(page);
      assert.ok(damaged >= again.web.rastersReadBack, `only ${damaged} kept rasters were found to damage`);
      const afterDamage = await openMenu(page);
      assert.equal(afterDamage.web.rastersReadBack, 0, 'no damaged raster is taken');
      const colours = await canvasColours(page);
      assert.ok(colours > 20 && colours >= firstColours / 2,
        `the menu after the damage shows ${colours} colours, the first visit's ${firstColours}`);
    } finally {
      await context.close();
    }
  });
});

describe('sound effects at the start', () => {
  it('wait to be decoded, play when asked for at once, and are all decoded soon after', async () => {
    const context = await browser.newContext(PHONE);
    try {
      const page = await context.newPage();
      const menu = await openMenu(page);
      assert.ok(menu.web.sound.effectsWaiting > 5, `${menu.web.sound.effectsWaiting} effects wait at the menu's first frame`);
      const settings = await centreOf(page, 'SettingsButton');
      const beforeTap = await gameState(page);
      await page.touchscreen.tap(settings.x, settings.y);
      // Whether or not its turn had come, the button's effect plays (samples as decoded at load:
      // the native tests of ClipDecodeQueue).
      await waitForState(page, (s) => s.web.sound.voices > beforeTap.web.sound.voices, 'the button\'s sound playing', 5000);
      await waitForState(page, (s) => s.web.sound.effectsWaiting === 0, 'every effect decoded', 30000);
    } finally {
      await context.close();
    }
  });
});

describe('the code of the game', () => {
  it('starts the game also from a server whose answer cannot be compiled as it downloads', async () => {
    const context = await browser.newContext(PHONE);
    try {
      // A server that does not say the file is WebAssembly: the browser refuses to compile it
      // while it arrives, and the page compiles the downloaded bytes instead.
      let served = 0;
      await context.route('**/binwhirl.wasm', async (route) => {
        const response = await route.fetch();
        served++;
        await route.fulfill({ response, headers: { ...response.headers(), 'content-type': 'application/octet-stream' } });
      });
      const page = await context.newPage();
      const menu = await openMenu(page);
      assert.ok(served >= 1, 'the page asked for the code');
      assert.equal(menu.screen, 'MenuScreen');
    } finally {
      await context.close();
    }
  });
});
