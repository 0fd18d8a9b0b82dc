// Driving the game's page from a test: loading it, reading the game's state, touching it.
import assert from 'node:assert/strict';

/// Loads the page and waits until the game has drawn its first frame.
export async function openGame(page, url) {
  await page.goto(url);
  await waitForFirstFrame(page);
}

export async function waitForFirstFrame(page) {
  await page.waitForFunction(() => window.binwhirl && (window.binwhirl.firstFrameMs !== null || window.binwhirl.failure),
    null, { timeout: 30000 });
  const failure = await page.evaluate(() => window.binwhirl.failure);
  assert.equal(failure, null, `the page reports a failure: ${failure}`);
}

/// The desktop's --dump-state object, plus "web": touches and back presses the game saw, its
/// drawing size, whether it is in the background.
export function gameState(page) {
  return page.evaluate(() => window.binwhirl.state());
}

/// Polls the game state until `predicate(state)` holds; returns that state.
export async function waitForState(page, predicate, what, timeoutMs = 5000) {
  const deadline = Date.now() + timeoutMs;
  let state;
  while (Date.now() < deadline) {
    state = await gameState(page);
    if (state && predicate(state)) return state;
    await page.waitForTimeout(30);
  }
  assert.fail(`timed out waiting for ${what}; last state: ${JSON.stringify(state && { ...state, objects: undefined })}`);
}

/// Waits until the game has run `count` more frames.
export async function waitFrames(page, count) {
  const start = (await gameState(page)).frame;
  return waitForState(page, (s) => s.frame >= start + count, `${count} frames`);
}

/// The centre of a named object, in CSS pixels of the page (the state gives device pixels).
export async function centreOf(page, name) {
  const state = await gameState(page);
  const object = state.objects.find((o) => o.name === name);
  assert.ok(object && object.rect, `no ${name} on the screen`);
  const { ratio, left, top } = await page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    return { ratio: window.devicePixelRatio, left: box.left, top: box.top };
  });
  const [x, y, w, h] = object.rect;
  return { x: left + (x + w / 2) / ratio, y: top + (y + h / 2) / ratio };
}

export function drops(state) {
  return state.prefs.demoDrops ?? 0;
}

/// Real touch events through the browser's input pipeline (as a finger on glass would send),
/// fingers given as {id, x, y} in CSS pixels.
export class Fingers {
  constructor(cdp) {
    this.cdp = cdp;
  }
  static async on(page) {
    return new Fingers(await page.context().newCDPSession(page));
  }
  send(type, points) {
    return this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map((p) => ({ ...p, radiusX: 8, radiusY: 8, force: 1 })) });
  }
  /// One finger from `from` to `to` in `steps` moves, a little time between them.
  async swipe(page, from, to, steps = 8) {
    await this.send('touchStart', [{ id: 1, ...from }]);
    for (let i = 1; i <= steps; i++) {
      await page.waitForTimeout(20);
      await this.send('touchMove', [{ id: 1, x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps }]);
    }
    await this.send('touchEnd', []);
  }
}
