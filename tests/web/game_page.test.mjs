// The web build in Debian's chromium, held as a phone: what a player sees and does, from the first
// frame to playing offline. Run by tests/web/run.mjs (ctest: web.browser).
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { easternClock, serveSite, TIME_PATH } from '../../tools/web/serve.mjs';
import { launchChromium, PHONE } from './chromium.mjs';
import { centreOf, drops, Fingers, gameState, openGame, waitForFirstFrame, waitForState, waitFrames } from './game_page.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.BINWHIRL_WEB_SITE || path.join(repo, 'build-web/game/site');
const outputDir = path.join(repo, 'build-web/test-output');

let server;
let browser;
let url;
// The runtime's demo screen: a Drop button, falling bottles, a bin. It keeps how often Drop was
// pressed as a stored preference.
const DEMO_SCREEN = 'Startup';

before(async () => {
  server = await serveSite(site, 0);
  url = `http://127.0.0.1:${server.address().port}/?screen=${DEMO_SCREEN}`;
  browser = await launchChromium();
  await mkdir(outputDir, { recursive: true });
});

after(async () => {
  await browser?.close();
  server?.close();
});

/// The page's uncaught errors, which no test may leave behind.
function watchErrors(page) {
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  return errors;
}

function audioState(page) {
  return page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
}

/// Stands in for the browser hiding the tab (headless chromium has no other tab to switch to):
/// the same properties and event the page sees when a phone locks or the player switches apps.
function setPageHidden(page, hidden) {
  return page.evaluate((isHidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => isHidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (isHidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

/// Size and number of distinct colours (of a sample of pixels) of a PNG, decoded by the browser.
function pictureStats(page, png) {
  return page.evaluate(async (base64) => {
    const blob = await (await fetch(`data:image/png;base64,${base64}`)).blob();
    const bitmap = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 61) colours.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return { width: bitmap.width, height: bitmap.height, colours: colours.size };
  }, png.toString('base64'));
}

describe('the game on a phone', () => {
  let context;
  let page;
  let errors;

  before(async () => {
    context = await browser.newContext(PHONE);
    page = await context.newPage();
    errors = watchErrors(page);
    await openGame(page, url);
  });

  after(async () => {
    await context?.close();
  });

  it('fills the upright screen at the phone\'s pixel density and shows the game, not a flat colour', async () => {
    await waitFrames(page, 30);
    const layout = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return {
        box: [box.left, box.top, box.width, box.height],
        pixels: [canvas.width, canvas.height],
        viewport: [innerWidth, innerHeight, devicePixelRatio],
        scrollable: document.scrollingElement.scrollHeight > innerHeight,
        loadingOpacity: getComputedStyle(document.getElementById('loading')).opacity,
      };
    });
    assert.deepEqual(layout.viewport, [390, 844, 3]);
    assert.deepEqual(layout.box, [0, 0, 390, 844]);
    assert.deepEqual(layout.pixels, [1170, 2532]);
    assert.equal(layout.scrollable, false);
    const state = await gameState(page);
    assert.deepEqual(state.web.pixels, [1170, 2532], 'the game draws every device pixel');
    assert.equal(state.screen, DEMO_SCREEN);

    await page.waitForFunction(() => getComputedStyle(document.getElementById('loading')).opacity === '0');
    const shot = await page.screenshot({ path: path.join(outputDir, 'phone.png') });
    const stats = await pictureStats(page, shot);
    assert.deepEqual([stats.width, stats.height], [1170, 2532]);
    assert.ok(stats.colours > 20, `the screenshot has only ${stats.colours} colours`);
  });

  it('presses Drop once for one tap, and sees the tap as a finger of its own', async () => {
    const before = await gameState(page);
    const button = await centreOf(page, 'DropButton');
    await page.touchscreen.tap(button.x, button.y);
    const pressed = await waitForState(page, (s) => drops(s) === drops(before) + 1, 'the Drop press');
    // A touch the browser also reported as a mouse click would press twice.
    await waitFrames(page, 10);
    assert.equal(drops(await gameState(page)), drops(before) + 1);

    const seen = pressed.web.touches.slice(before.web.touches.length);
    const phases = seen.map((t) => t.phase);
    assert.deepEqual(phases, ['began', 'ended'], JSON.stringify(seen));
    assert.ok(seen.every((t) => t.finger === 0), 'the first finger on the glass is finger 0, as on a phone');
    assert.ok(Math.abs(seen[0].x - button.x * 3) <= 3 && Math.abs(seen[0].y - button.y * 3) <= 3,
      `touched at ${seen[0].x},${seen[0].y}, meant ${button.x * 3},${button.y * 3} device pixels`);
  });

  it('sees a swipe as one finger moving, and the page neither scrolls nor zooms', async () => {
    const fingers = await Fingers.on(page);
    const before = await gameState(page);
    await fingers.swipe(page, { x: 60, y: 700 }, { x: 330, y: 150 });
    const state = await waitForState(page, (s) => s.web.touches.length > before.web.touches.length
      && s.web.touches.at(-1).phase === 'ended', 'the end of the swipe');
    const swipe = state.web.touches.slice(before.web.touches.length);
    assert.equal(swipe[0].phase, 'began');
    assert.ok(swipe.filter((t) => t.phase === 'moved').length >= 3, JSON.stringify(swipe));
    assert.equal(new Set(swipe.map((t) => t.finger)).size, 1, 'one finger all along');
    assert.ok(swipe.at(-1).x > swipe[0].x + 600 && swipe.at(-1).y < swipe[0].y - 1200, 'the finger travelled');
    assert.equal(drops(state), drops(before));
    const view = await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]);
    assert.deepEqual(view, [0, 0, 1]);
  });

  it('gives two fingers their own ids, and a pinch does not zoom the page', async () => {
    const fingers = await Fingers.on(page);
    const before = await gameState(page);
    await fingers.send('touchStart', [{ id: 7, x: 150, y: 400 }, { id: 8, x: 240, y: 400 }]);
    for (let step = 1; step <= 4; step++) {
      await page.waitForTimeout(20);
      await fingers.send('touchMove', [{ id: 7, x: 150 - step * 25, y: 400 }, { id: 8, x: 240 + step * 25, y: 400 }]);
    }
    await fingers.send('touchEnd', []);
    const state = await waitForState(page, (s) => s.web.touches.slice(before.web.touches.length)
      .filter((t) => t.phase === 'ended').length === 2, 'both fingers up');
    const began = state.web.touches.slice(before.web.touches.length).filter((t) => t.phase === 'began');
    assert.equal(began.length, 2);
    assert.notEqual(began[0].finger, began[1].finger);
    assert.deepEqual(began.map((t) => t.finger).sort(), [0, 1], 'fingers are numbered from 0 as on a phone');
    assert.equal(await page.evaluate(() => visualViewport.scale), 1);
  });

  it('takes Escape and the browser\'s back button as the back key, and stays on the page', async () => {
    const start = (await gameState(page)).web.backPresses;
    await page.keyboard.press('Escape');
    await waitForState(page, (s) => s.web.backPresses === start + 1, 'Escape as back');
    const address = page.url();
    await page.evaluate(() => history.back());
    await waitForState(page, (s) => s.web.backPresses === start + 2, 'the back button as back');
    assert.equal(page.url(), address);
    assert.equal((await gameState(page)).screen, DEMO_SCREEN);
  });

  it('pauses, silent, while hidden, and comes back without the hidden time in its first frame', async () => {
    await setPageHidden(page, true);
    const hidden = await gameState(page);
    assert.equal(hidden.web.applicationPaused, true);
    assert.equal(await audioState(page), 'suspended');
    await page.waitForTimeout(800);
    const later = await gameState(page);
    assert.equal(later.frame, hidden.frame, 'no frames while hidden');
    assert.equal(later.time, hidden.time);

    const frames = await page.evaluate(async () => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'visible' });
      document.dispatchEvent(new Event('visibilitychange'));
      const seen = [];
      for (let i = 0; i < 8; i++) {
        await new Promise((resolve) => requestAnimationFrame(resolve));
        const state = window.binwhirl.state();
        seen.push({ frame: state.frame, seconds: state.web.frameSeconds, paused: state.web.applicationPaused });
      }
      return seen;
    });
    const first = frames.find((f) => f.frame === hidden.frame + 1);
    assert.ok(first, JSON.stringify(frames));
    assert.equal(first.paused, false);
    assert.ok(first.seconds < 0.05, `the first frame back lasted ${first.seconds} s`);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 });
  });

  it('follows the window when the phone turns, at full density, and stays upright', async () => {
    // On its side the game keeps an upright 9:16 column in the middle of the screen.
    for (const [width, height, columnWidth] of [[844, 390, 219], [390, 844, 390]]) {
      await page.setViewportSize({ width, height });
      await waitForState(page, (s) => Math.abs(s.web.pixels[0] - columnWidth * 3) <= 3 && s.web.pixels[1] === height * 3,
        `a ${columnWidth}x${height} drawing surface`);
      const canvas = await page.evaluate(() => {
        const element = document.getElementById('canvas');
        const box = element.getBoundingClientRect();
        return { pixels: [element.width, element.height], left: box.left, width: box.width };
      });
      assert.ok(Math.abs(canvas.pixels[0] - columnWidth * 3) <= 3, JSON.stringify(canvas));
      assert.equal(canvas.pixels[1], height * 3);
      assert.ok(Math.abs(canvas.left - (width - canvas.width) / 2) <= 1, `centred: ${JSON.stringify(canvas)}`);
    }
  });

  it('keeps a stored preference across a reload', async () => {
    const stored = drops(await gameState(page));
    assert.ok(stored >= 1, 'an earlier test pressed Drop');
    // Written to browser storage in the background; a reload before that ends would lose it.
    await page.waitForFunction(() => window.binwhirl.filesPersisted >= 1, null, { timeout: 5000 });
    await page.reload();
    await waitForFirstFrame(page);
    assert.equal(drops(await gameState(page)), stored);
  });

  it('starts without a network once it has been visited', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await context.setOffline(true);
    try {
      await page.reload();
      await waitForFirstFrame(page);
      assert.equal((await gameState(page)).screen, DEMO_SCREEN);
    } finally {
      await context.setOffline(false);
    }
    assert.deepEqual(errors, []);
  });
});

describe('sound on a phone', () => {
  it('stays silent until the first touch, and plays after it', async () => {
    const context = await browser.newContext(PHONE);
    try {
      const page = await context.newPage();
      // Playwright's own page.evaluate counts as a gesture of the player, which would unlock sound
      // by itself; this test looks at the page through the debugging protocol instead.
      const cdp = await context.newCDPSession(page);
      const look = async (expression) =>
        (await cdp.send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
      await page.goto(url);
      const deadline = Date.now() + 30000;
      while (!(await look('window.binwhirl && window.binwhirl.firstFrameMs !== null')) && Date.now() < deadline) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      const audio = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'";
      assert.equal(await look(audio), 'suspended');
      await page.touchscreen.tap(195, 500);
      const until = Date.now() + 5000;
      while ((await look(audio)) !== 'running' && Date.now() < until) {
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      assert.equal(await look(audio), 'running');
    } finally {
      await context.close();
    }
  });
});

/// Plays one game from the menu as a player would, until a catch scores or the game ends: the lowest
/// landed piece goes to the front bin of its colour (a swipe towards it, then a tap); a colour
/// waiting behind is brought forward by turning the bins. Returns the last state seen.
async function playUntilACatch(page) {
  const play = await centreOf(page, 'PlayButton');
  await page.touchscreen.tap(play.x, play.y);
  const fingers = await Fingers.on(page);
  const deadline = Date.now() + 30000;
  let state = await gameState(page);
  while (Date.now() < deadline && state.score < 1 && !state.gameOver) {
    const piece = state.pieces.filter((p) => p.y < 1.2).reduce((a, b) => (a && a.y < b.y ? a : b), null);
    const bin = piece && state.bins.find((b) => b.front && b.tag === piece.tag);
    if (bin) {
      await fingers.swipe(page, { x: 195, y: 420 }, { x: 195 + (bin.x < 0 ? -110 : 110), y: 420 }, 4);
      await page.touchscreen.tap(195, 420);
      await page.waitForTimeout(300);
    } else if (piece) {
      await fingers.swipe(page, { x: 130, y: 810 }, { x: 260, y: 810 }, 4);
      await page.waitForTimeout(300);
    } else {
      await page.waitForTimeout(30);
    }
    state = await gameState(page);
  }
  return state;
}

describe('a game on a phone', () => {
  it('tells the page when the menu first takes taps, after the start-up banner, and never on a screen without it', async () => {
    const context = await browser.newContext(PHONE);
    // What the canvas holds the moment the page is told, inside the frame that told it.
    await context.addInitScript(() => {
      let hooks;
      Object.defineProperty(window, 'binwhirl', {
        configurable: true,
        get: () => hooks,
        set: (value) => {
          hooks = value;
          let ready = null;
          Object.defineProperty(hooks, 'menuReadyMs', {
            get: () => ready,
            set: (ms) => {
              ready = ms;
              if (ms !== null && !window.canvasAtMenuReady) window.canvasAtMenuReady = document.getElementById('canvas').toDataURL('image/png');
            },
          });
        },
      });
    });
    try {
      const page = await context.newPage();
      await openGame(page, new URL('/?nointro&tutorialDone=1', url).href);
      await page.waitForFunction(() => window.binwhirl.menuReadyMs !== null, null, { timeout: 20000 });
      const { first, ready } = await page.evaluate(() => ({ first: window.binwhirl.firstFrameMs, ready: window.binwhirl.menuReadyMs }));
      assert.ok(ready > first, `the menu (${ready} ms) comes after the banner's first frame (${first} ms)`);
      const menu = await gameState(page);
      const play = menu.objects.find((o) => o.name === 'PlayButton');
      assert.ok(play && play.interactable, 'Play can be pressed once the page is told');
      // The banner is two flat colours and their edges (about a hundred colours in the sample); the
      // frame the page is told in draws the menu's pictures.
      const drawn = await page.evaluate(() => window.canvasAtMenuReady.split(',')[1]);
      const { colours } = await pictureStats(page, Buffer.from(drawn, 'base64'));
      assert.ok(colours > 300, `the canvas holds ${colours} colours when the menu is said to be ready: still the banner`);

      await openGame(page, url); // the runtime's demo screen: no menu at all
      await waitFrames(page, 30);
      assert.equal(await page.evaluate(() => window.binwhirl.menuReadyMs), null);
    } finally {
      await context.close();
    }
  });

  it('keeps the canvas between frames: what the menu leaves as it was stays on the screen', async () => {
    const context = await browser.newContext(PHONE);
    try {
      const page = await context.newPage();
      await openGame(page, new URL('/?nointro&tutorialDone=1', url).href);
      await page.waitForFunction(() => window.binwhirl.menuReadyMs !== null, null, { timeout: 20000 });
      await waitFrames(page, 30);
      assert.equal((await gameState(page)).web.keepsPixels, true, 'the WebGL context preserves its drawing buffer');
      // The sky, the coins and the buttons along the top stand still while the thrower and the
      // smoke move further down: frame after frame, only those are drawn again.
      const top = { x: 0, y: 0, width: PHONE.viewport.width, height: 180 };
      const earlier = await page.screenshot({ clip: top });
      const frame = (await gameState(page)).frame;
      await waitForState(page, (s) => s.frame >= frame + 40, '40 more frames', 10000);
      const later = await page.screenshot({ clip: top });
      assert.ok((await pictureStats(page, later)).colours > 10, 'the top of the menu is drawn, not left blank');
      assert.ok(earlier.equals(later), 'the top of the menu is the same after 40 frames');
    } finally {
      await context.close();
    }
  });

  it('keeps the canvas in a game too: what it shows after frames drawn in parts is the frame drawn whole', async () => {
    const context = await browser.newContext(PHONE);
    // The game's frames can be held between two animation frames, with the canvas as they left it.
    await context.addInitScript(() => {
      const request = window.requestAnimationFrame.bind(window);
      const held = [];
      window.binwhirlFrames = {
        hold: false,
        release() {
          this.hold = false;
          held.splice(0).forEach((callback) => request(callback));
        },
      };
      window.requestAnimationFrame = (callback) => (window.binwhirlFrames.hold ? (held.push(callback), 0) : request(callback));
    });
    try {
      const page = await context.newPage();
      const errors = watchErrors(page);
      await openGame(page, new URL('/?nointro&tutorialDone=1', url).href);
      await waitForState(page, (s) => s.screen === 'MenuScreen' && s.objects.some((o) => o.name === 'PlayButton'), 'the main menu', 20000);
      const play = await centreOf(page, 'PlayButton');
      await page.touchscreen.tap(play.x, play.y);
      await waitForState(page, (s) => s.isGameplay && s.pieces.length > 0, 'a game with a piece in play', 40000);
      // Seconds of play: the sky sinks, the thrower walks, pieces fly and smoke rises, each drawn
      // again only where it changed; the sky, moved by a pixel, only in the rows where its
      // gradient steps (and about the sun).
      const shiftedBefore = (await gameState(page)).web.shiftedFrames;
      for (let round = 0; round < 3; round++) {
        const frame = (await gameState(page)).frame;
        await waitForState(page, (s) => s.frame >= frame + 20, '20 more frames', 20000);
        await page.evaluate(() => { window.binwhirlFrames.hold = true; });
        await page.waitForTimeout(300); // the frame already asked for runs; the next one waits
        const state = await gameState(page);
        assert.ok(state.isGameplay, 'still in the game');
        const compared = await page.evaluate(async () => {
          const canvas = document.getElementById('canvas');
          const read = async () => {
            const bitmap = await createImageBitmap(canvas);
            const copy = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
            copy.drawImage(bitmap, 0, 0);
            return copy.getImageData(0, 0, bitmap.width, bitmap.height).data;
          };
          const kept = await read();
          window.binwhirl.redrawWhole();
          const whole = await read();
          let differing = 0;
          let first = null;
          for (let i = 0; i < kept.length; i++) {
            if (kept[i] === whole[i]) continue;
            differing++;
            first ??= { x: Math.floor(i / 4) % canvas.width, y: Math.floor(i / 4 / canvas.width) };
          }
          const colours = new Set();
          for (let i = 0; i < kept.length; i += 4 * 997) colours.add((kept[i] << 16) | (kept[i + 1] << 8) | kept[i + 2]);
          return { differing, first, colours: colours.size };
        });
        assert.ok(compared.colours > 10, 'the game is drawn, not left blank');
        assert.equal(compared.differing, 0,
          `after frame ${state.frame} the kept canvas differs from the frame drawn whole, first at ${JSON.stringify(compared.first)}`);
        await page.evaluate(() => window.binwhirlFrames.release());
      }
      const shifted = (await gameState(page)).web.shiftedFrames - shiftedBefore;
      // The sky sinks a pixel about every other frame: most of those frames drew it in parts.
      assert.ok(shifted >= 10, `only ${shifted} frames drew the sunk sky again just where its rows change`);
      await page.screenshot({ path: path.join(outputDir, 'game-kept-canvas.png') });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });

  it('opens the menu, starts a game with a tap on Play and sends a swiped piece into a bin', async () => {
    const context = await browser.newContext(PHONE);
    try {
      const page = await context.newPage();
      const errors = watchErrors(page);
      // Each game throws other pieces: a swipe also carries the landed pieces above the lowest one,
      // and one of another colour can end a game before the catch is counted. A new game is a
      // reload; three give the catch plenty of chances.
      const outcomes = [];
      for (let game = 0; game < 3 && !outcomes.some((s) => s.score >= 1); game++) {
        // A fresh browser profile is a first start: without these its Play would wait for the splash
        // and the first-run video, then open the tutorial.
        await openGame(page, new URL('/?nointro&tutorialDone=1', url).href);
        const menu = await waitForState(page, (s) => s.screen === 'MenuScreen' && s.objects.some((o) => o.name === 'PlayButton'),
          'the main menu', 20000);
        assert.equal(menu.isGameplay, false);
        if (game === 0) await page.screenshot({ path: path.join(outputDir, 'menu.png') });
        outcomes.push(await playUntilACatch(page));
      }
      const caught = outcomes.find((s) => s.score >= 1);
      assert.ok(caught, `no catch scored in ${outcomes.length} games: ${JSON.stringify(outcomes.map((s) => [s.score, s.gameOver]))}`);
      await page.screenshot({ path: path.join(outputDir, 'game.png') });
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

describe('the daily reward in a browser', () => {
  it('asks the clock of the server that served the page and stores its time', async () => {
    const context = await browser.newContext(PHONE);
    try {
      const page = await context.newPage();
      const errors = watchErrors(page);
      const asked = [];
      page.on('request', (request) => {
        if (new URL(request.url()).pathname === TIME_PATH) asked.push(request.url());
      });
      await openGame(page, new URL('/', url).href);
      const state = await waitForState(page, (s) => Boolean(s.prefs.dailyRewardDate), 'the stored service time', 20000);
      assert.ok(asked.length >= 1, 'the page never asked for the time');
      assert.equal(new URL(asked[0]).origin, new URL(url).origin);
      // The server's own clock, to the minute: the device's clock plays no part.
      const served = easternClock().currentDateTime.slice(0, 16);
      const stored = state.prefs.dailyRewardDate;
      const minute = (text) => Date.parse(`${text.slice(0, 16)}:00Z`);
      assert.ok(Math.abs(minute(stored) - minute(served)) <= 60000, `stored ${stored}, the server says ${served}`);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

describe('the game in a desktop browser', () => {
  it('takes the mouse as finger 0, and its click presses Drop', async () => {
    const context = await browser.newContext({ viewport: { width: 540, height: 900 } });
    try {
      const page = await context.newPage();
      const errors = watchErrors(page);
      await openGame(page, url);
      await waitFrames(page, 5);
      const before = await gameState(page);
      const button = await centreOf(page, 'DropButton');
      await page.mouse.click(button.x, button.y);
      const state = await waitForState(page, (s) => drops(s) === drops(before) + 1, 'the Drop click');
      const seen = state.web.touches.slice(before.web.touches.length);
      assert.deepEqual(seen.map((t) => [t.finger, t.phase]), [[0, 'began'], [0, 'ended']]);
      assert.deepEqual(errors, []);
    } finally {
      await context.close();
    }
  });
});

describe('a page whose game cannot start', () => {
  const cases = [
    { name: 'the server has no content package', route: (r) => r.fulfill({ status: 404, body: 'gone' }), says: /binwhirl\.data.*404/ },
    { name: 'the network fails during the download', route: (r) => r.abort('internetdisconnected'), says: /could not be downloaded/ },
    { name: 'it is asked for a screen the game does not have', query: '?screen=NoSuchScreen', says: /no screen named NoSuchScreen/ },
  ];
  cases.forEach(({ name, route, query, says }, index) => {
    it(`tells the player in words when ${name}`, async () => {
      // No service worker: it could answer from a cache and hide the failure.
      const context = await browser.newContext({ ...PHONE, serviceWorkers: 'block' });
      try {
        const page = await context.newPage();
        if (route) await page.route('**/binwhirl.data', route);
        await page.goto(new URL(query || '', url).href);
        await page.waitForSelector('#failure', { state: 'visible', timeout: 15000 });
        const shown = await page.evaluate(() => ({
          text: document.getElementById('failure').innerText,
          canvasShown: !document.getElementById('canvas').hidden,
          loadingShown: !document.getElementById('loading').hidden,
        }));
        assert.match(shown.text, /could not start/);
        assert.match(shown.text, says);
        assert.equal(shown.canvasShown, false);
        assert.equal(shown.loadingShown, false);
        await page.screenshot({ path: path.join(outputDir, `failure-${index}.png`) });
      } finally {
        await context.close();
      }
    });
  });
});
