// Sharing in a browser: the wardrobe's share button hands the costume's PNG to the Web Share API
// where the browser can share files, and downloads it where it cannot. Run by tests/web/run.mjs.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { serveSite } from '../../tools/web/serve.mjs';
import { launchChromium, PHONE } from './chromium.mjs';
import { centreOf, Fingers, openGame, waitForState, waitFrames } from './game_page.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.BINWHIRL_WEB_SITE || path.join(repo, 'build-web/game/site');
const PNG_SIGNATURE = [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a];

let server;
let browser;
let origin;

before(async () => {
  server = await serveSite(site, 0);
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await launchChromium();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function tap(page, fingers, name) {
  const at = await centreOf(page, name);
  await fingers.send('touchStart', [{ id: 1, ...at }]);
  await page.waitForTimeout(40);
  await fingers.send('touchEnd', []);
}

/// Waits until a button has held its place for a few frames: the game-over panel slides in over
/// game time, which a slow browser stretches far beyond any fixed wait.
async function untilStill(page, name, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < deadline) {
    const state = await waitFrames(page, 5);
    const button = state.objects.find((o) => o.name === name);
    const place = button && button.interactable ? JSON.stringify(button.rect) : null;
    if (place && place === last) return;
    last = place;
  }
  assert.fail(`${name} never held still`);
}

/// Opens the wardrobe from the menu and presses its share button on the first costume.
async function shareFromTheWardrobe(page) {
  await openGame(page, `${origin}/?nointro&tutorialDone=1`);
  await waitForState(page, (s) => s.objects.some((o) => o.name === 'OutfitButton' && o.interactable), 'the main menu', 20000);
  const fingers = await Fingers.on(page);
  await tap(page, fingers, 'OutfitButton');
  await waitForState(page, (s) => s.objects.some((o) => o.name === 'ShareButton' && o.interactable), 'the wardrobe', 5000);
  await page.waitForTimeout(600); // the strip settles on its costume
  await tap(page, fingers, 'ShareButton');
}

/// Headless chromium has no share sheet: one that keeps what it was given.
function recordShares(page) {
  return page.addInitScript(() => {
    window.sharedFiles = [];
    navigator.canShare = (data) => Boolean(data && data.files && data.files.length);
    navigator.share = async (data) => {
      for (const file of data.files) {
        const bytes = Array.from(new Uint8Array(await file.arrayBuffer()));
        window.sharedFiles.push({ name: file.name, type: file.type, size: bytes.length, head: bytes.slice(0, 8) });
      }
    };
  });
}

async function sharedPng(page) {
  // A whole screen is captured and encoded as a PNG inside the page first: on two busy cores
  // without a GPU that alone took more than five seconds.
  await page.waitForFunction(() => window.sharedFiles.length > 0, null, { timeout: 30000 });
  const [file] = await page.evaluate(() => window.sharedFiles);
  assert.equal(file.type, 'image/png');
  assert.match(file.name, /\.png$/);
  assert.deepEqual(file.head, PNG_SIGNATURE);
  assert.ok(file.size > 1000, `a picture of ${file.size} bytes`);
  return file;
}

describe('sharing in a browser', () => {
  it('hands the picture to navigator.share as a PNG file where the browser can share files', async () => {
    const context = await browser.newContext(PHONE);
    try {
      const page = await context.newPage();
      await recordShares(page);
      await shareFromTheWardrobe(page);
      await sharedPng(page);
    } finally {
      await context.close();
    }
  });

  it('shares a capture of the game-over screen', async () => {
    const context = await browser.newContext(PHONE);
    try {
      const page = await context.newPage();
      await recordShares(page);
      await openGame(page, `${origin}/?nointro&tutorialDone=1`);
      await waitForState(page, (s) => s.objects.some((o) => o.name === 'PlayButton' && o.interactable), 'the main menu', 20000);
      const fingers = await Fingers.on(page);
      await tap(page, fingers, 'PlayButton');
      // Nobody steers: the first piece left in the middle ends the game on the floor.
      await waitForState(page, (s) => s.gameOver && s.objects.some((o) => o.name === 'GameOverShareButton' && o.interactable),
        'the game-over panel', 60000);
      await untilStill(page, 'GameOverShareButton');
      await tap(page, fingers, 'GameOverShareButton');
      const file = await sharedPng(page);
      assert.ok(file.size > 20000, `a whole screen in ${file.size} bytes`);
    } finally {
      await context.close();
    }
  });

  it('downloads the PNG where the browser cannot share files', async () => {
    const context = await browser.newContext({ ...PHONE, acceptDownloads: true });
    try {
      const page = await context.newPage();
      await page.addInitScript(() => {
        delete Navigator.prototype.share;
        delete Navigator.prototype.canShare;
      });
      const download = page.waitForEvent('download', { timeout: 20000 });
      await shareFromTheWardrobe(page);
      const saved = await download;
      assert.match(saved.suggestedFilename(), /\.png$/);
      const bytes = await readFile(await saved.path());
      assert.deepEqual(Array.from(bytes.subarray(0, 8)), PNG_SIGNATURE);
    } finally {
      await context.close();
    }
  });
});

describe('the sign-in name in a browser', () => {
  it('is typed into a real input element, limited in length, and kept as the text it is', async () => {
    const context = await browser.newContext(PHONE);
    try {
      const page = await context.newPage();
      await openGame(page, `${origin}/?nointro&tutorialDone=1`);
      await waitForState(page, (s) => s.objects.some((o) => o.name === 'LeaderboardButton' && o.interactable), 'the main menu', 20000);
      const fingers = await Fingers.on(page);
      await tap(page, fingers, 'LeaderboardButton');
      await waitForState(page, (s) => s.objects.some((o) => o.name === 'SignInOkButton'), 'the sign-in screen', 5000);
      // The phone's keyboard comes with a focused input element.
      await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'binwhirl-text-field',
        null, { timeout: 5000 });
      assert.equal(await page.evaluate(() => document.activeElement.maxLength), 16);

      await page.keyboard.type('<b>Ana</b> & Bob the Builder');
      await page.keyboard.press('Enter');
      const signedIn = await waitForState(page, (s) => Boolean(s.prefs.localPlayerName), 'the stored name', 5000);
      // Cut where the element stops taking characters, every key typed once, the markup kept as text.
      assert.equal(signedIn.prefs.localPlayerName, '<b>Ana</b> & Bob');
      // With the sign-in screen gone, the keyboard goes too.
      await page.waitForFunction(() => document.getElementById('binwhirl-text-field').style.display === 'none' &&
        document.activeElement.id !== 'binwhirl-text-field', null, { timeout: 5000 });
    } finally {
      await context.close();
    }
  });
});
