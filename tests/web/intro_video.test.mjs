// The introduction video in Debian's chromium, held as a phone: a first visit downloads the game
// without it, the splash is followed by the page's own video element playing beneath the canvas,
// the captions the game draws show over it, the element follows the screen when the phone turns,
// and where the browser will not start it alone the player's tap does. Run by tests/web/run.mjs
// (ctest: web.browser).
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { serveSite } from '../../tools/web/serve.mjs';
import { launchChromium, PHONE } from './chromium.mjs';
import { gameState, openGame, waitForState } from './game_page.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.BINWHIRL_WEB_SITE || path.join(repo, 'build-web/game/site');
const outputDir = path.join(repo, 'build-web/test-output');
const VIDEO_PATH = '/content/Video/intro.webm';

let server;
let browser;
let origin;

before(async () => {
  server = await serveSite(site, 0);
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await launchChromium();
  await mkdir(outputDir, { recursive: true });
});

after(async () => {
  await browser?.close();
  server?.close();
});

function objectNamed(state, name) {
  return state.objects.find((o) => o.name === name) || null;
}

/// The page's video element as the player sees it, or null while there is none.
function videoElement(page) {
  return page.evaluate(() => {
    const element = document.querySelector('video');
    if (!element) return null;
    const box = element.getBoundingClientRect();
    const canvas = document.getElementById('canvas');
    const canvasBox = canvas.getBoundingClientRect();
    return {
      paused: element.paused, ended: element.ended, currentTime: element.currentTime, muted: element.muted,
      shown: getComputedStyle(element).display !== 'none',
      box: [box.left, box.top, box.width, box.height],
      // Painted beneath the canvas: it comes before it among the page's elements, both fixed.
      beneathCanvas: Boolean(element.compareDocumentPosition(canvas) & Node.DOCUMENT_POSITION_FOLLOWING),
      canvas: { left: canvasBox.left, top: canvasBox.top, scale: canvasBox.width / canvas.width },
    };
  });
}

/// A rectangle of the state dump (device pixels of the drawing surface) in CSS pixels of the page.
function onPage(rect, canvas) {
  return [canvas.left + rect[0] * canvas.scale, canvas.top + rect[1] * canvas.scale, rect[2] * canvas.scale, rect[3] * canvas.scale];
}

function assertSameBox(actual, expected, what) {
  assert.ok(actual.every((v, i) => Math.abs(v - expected[i]) <= 2), `${what}: the element at ${actual}, the surface at ${expected}`);
}

/// Share of the sampled pixels of a CSS rectangle of a page screenshot that are white, and how
/// many clearly different colours the rest of the picture has.
function lookAt(page, png, captionBox, ratio) {
  return page.evaluate(async ({ base64, box, scale }) => {
    const blob = await (await fetch(`data:image/png;base64,${base64}`)).blob();
    const bitmap = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const [x0, y0, w, h] = box.map((v) => Math.round(v * scale));
    const inside = (x, y) => x >= x0 && x < x0 + w && y >= y0 && y < y0 + h;
    let white = 0;
    let sampled = 0;
    for (let y = y0 + Math.round(h / 4); y < y0 + (3 * h) / 4; y += 3) {
      for (let x = x0 + Math.round(w / 8); x < x0 + (7 * w) / 8; x += 3) {
        const i = (y * bitmap.width + x) * 4;
        sampled++;
        if (pixels[i] > 235 && pixels[i + 1] > 235 && pixels[i + 2] > 235) white++;
      }
    }
    const colours = new Set();
    for (let y = 0; y < bitmap.height; y += 24) {
      for (let x = 0; x < bitmap.width; x += 24) {
        if (inside(x, y)) continue;
        const i = (y * bitmap.width + x) * 4;
        colours.add(((pixels[i] >> 5) << 6) | ((pixels[i + 1] >> 5) << 3) | (pixels[i + 2] >> 5));
      }
    }
    return { whiteShare: white / sampled, colours: colours.size };
  }, { base64: png.toString('base64'), box: captionBox, scale: ratio });
}

describe('the introduction video in a browser', () => {
  it('stays out of the first download, plays in the page\'s video element after the first tap, with its captions over it', async () => {
    const context = await browser.newContext(PHONE);
    try {
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      const videoRequests = [];
      page.on('request', (request) => {
        if (new URL(request.url()).pathname === VIDEO_PATH) videoRequests.push(Date.now());
      });

      // A fresh profile is a first visit: the splash, then the video.
      await openGame(page, `${origin}/`);
      assert.equal(videoRequests.length, 0, 'the video came with the game');
      assert.equal(await videoElement(page), null);

      const shown = await waitForState(page, (s) => objectNamed(s, 'VideoSkipButton') !== null, 'the video screen', 15000);
      const opened = Date.now();
      // The player's first touch on the glass, away from the skip button.
      await page.touchscreen.tap(195, 600);
      await page.waitForFunction(() => {
        const element = document.querySelector('video');
        return element && !element.paused && element.currentTime > 0.2;
      }, null, { timeout: 10000 });
      const playing = await videoElement(page);
      assert.equal(playing.muted, true, 'the video has no sound of its own');
      assert.equal(playing.shown, true);
      assert.equal(playing.beneathCanvas, true);
      assert.equal(videoRequests.length, 1, `the video was asked for ${videoRequests.length} times`);
      assert.ok(videoRequests[0] >= opened - 1000, 'the video was asked for before its screen opened');
      assertSameBox(playing.box, onPage(objectNamed(shown, 'VideoSurface').rect, playing.canvas), 'upright');

      // The first caption, at 7 s, drawn by the game over the element.
      const captioned = await waitForState(page, (s) => objectNamed(s, 'GroupCaption') !== null, 'the first caption', 15000);
      const element = await videoElement(page);
      assert.ok(element.currentTime >= 6.9 && element.currentTime < 10.5, `the caption shows at ${element.currentTime} s`);
      const shot = await page.screenshot({ path: path.join(outputDir, 'intro-video.png') });
      const seen = await lookAt(page, shot, onPage(objectNamed(captioned, 'GroupCaption').rect, element.canvas), PHONE.deviceScaleFactor);
      assert.ok(seen.whiteShare > 0.5, `the caption's bubble is not on the screen (${seen.whiteShare} white)`);
      assert.ok(seen.colours >= 8, `only ${seen.colours} colours around the caption: no video frame shows`);

      // The phone turns: the element follows the surface the game fits again.
      await page.setViewportSize({ width: 844, height: 390 });
      const turned = await waitForState(page, (s) => s.web.pixels[1] === 390 * 3, 'the turned screen');
      await page.waitForTimeout(100);
      const sideways = await videoElement(page);
      assertSameBox(sideways.box, onPage(objectNamed(await gameState(page), 'VideoSurface').rect, sideways.canvas), 'turned');
      assert.ok(turned.web.pixels[0] < 844 * 3);

      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it('waits for the player\'s tap where the browser refuses to start it alone, and plays after it', async () => {
    const context = await browser.newContext(PHONE);
    try {
      // As a phone saving power does: the first start without a gesture is refused.
      await context.addInitScript(() => {
        const play = HTMLMediaElement.prototype.play;
        let refused = false;
        HTMLMediaElement.prototype.play = function () {
          if (!refused) {
            refused = true;
            return Promise.reject(new DOMException('no gesture yet', 'NotAllowedError'));
          }
          return play.call(this);
        };
      });
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await openGame(page, `${origin}/`);
      await waitForState(page, (s) => objectNamed(s, 'VideoSkipButton') !== null, 'the video screen', 15000);
      await page.waitForFunction(() => document.querySelector('video')?.readyState >= 2, null, { timeout: 10000 });
      await page.waitForTimeout(700);
      const waiting = await videoElement(page);
      assert.equal(waiting.paused, true, 'it started without the tap');
      assert.equal(waiting.currentTime, 0);

      await page.touchscreen.tap(195, 600);
      await page.waitForFunction(() => {
        const element = document.querySelector('video');
        return element && !element.paused && element.currentTime > 0.2;
      }, null, { timeout: 5000 });
      const state = await gameState(page);
      assert.ok(objectNamed(state, 'VideoSkipButton'), 'the tap did not skip the video');
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});
