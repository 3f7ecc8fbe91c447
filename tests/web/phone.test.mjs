// What makes the page feel like a phone's app: two fingers, the back button, the colours and the
// box around the canvas, a browser without storage, the error screen's language, vibration.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchBrowser, openGame, siteDir, startServer, state, watchErrors } from './browser.mjs';

assert.ok(existsSync(join(siteDir, 'index.html')), `no site in ${siteDir}: run scripts/web/build.sh first`);

// Screen pixels of the game (the canvas's backing store, y down) to CSS pixels of the page.
async function toPage(page, x, y) {
  return page.evaluate(([sx, sy]) => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return [r.left + (sx * r.width) / c.width, r.top + (sy * r.height) / c.height];
  }, [x, y]);
}

async function until(page, ready, what, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  let s = await state(page);
  while (!(s && ready(s))) {
    if (Date.now() > end) throw new Error(`waited ${seconds} s for ${what}; last: ${JSON.stringify(s && { game_state: s.game_state, head: s.head })}`);
    await page.waitForTimeout(50);
    s = await state(page);
  }
  return s;
}

// Real fingers through CDP: a start or move lists every finger on the screen, an end the ones lifted.
async function fingers(page) {
  const cdp = await page.context().newCDPSession(page);
  const down = new Map();
  const points = (entries) => entries.map(([id, [x, y]]) => ({ x, y, id }));
  const send = (type, entries) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points(entries) });
  const put = (id, x, y) => {
    const type = down.has(id) ? 'touchMove' : 'touchStart';
    down.set(id, [x, y]);
    return send(type, [...down]);
  };
  const lift = (id) => {
    const at = down.get(id);
    down.delete(id);
    return send('touchEnd', [[id, at]]);
  };
  return { put, lift, tap: async (x, y) => { await put(9, x, y); await lift(9); } };
}

async function tapButton(page, hand, name) {
  const b = (await state(page)).buttons[name];
  assert.ok(b && b.reachable, `button ${name} is not on the screen`);
  await hand.tap(...(await toPage(page, b.x + b.w / 2, b.y + b.h / 2)));
}

describe('on a phone', () => {
  let server, browser, page, errors;
  before(async () => {
    server = await startServer();
    browser = await launchBrowser({ serviceWorkers: 'block' });
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });
  const fresh = async (init) => {
    page = await browser.context.newPage();
    errors = watchErrors(page);
    if (init) await page.addInitScript(init);
    return page;
  };

  test('when the steering finger lifts, the finger that stays steers on', async () => {
    await fresh();
    await openGame(page, server.url, '?seed=3');
    const hand = await fingers(page);
    await tapButton(page, hand, 'StartButton');
    await until(page, (s) => s.game_state === 'playing', 'a game');
    const { w, h } = await page.evaluate(() => ({ w: document.getElementById('canvas').width, h: document.getElementById('canvas').height }));
    const near = (x) => (s) => Math.abs(s.head.screen_x - x) < w * 0.06 || s.game_state !== 'playing';
    await hand.put(1, ...(await toPage(page, w * 0.2, h * 0.6)));
    await hand.put(2, ...(await toPage(page, w * 0.8, h * 0.6)));
    let s = await until(page, near(w * 0.2), 'the head under the first finger', 10);
    assert.equal(s.game_state, 'playing');
    await hand.lift(1);
    s = await until(page, near(w * 0.8), 'the head under the finger that stayed', 10);
    assert.equal(s.game_state, 'playing');
    await hand.put(2, ...(await toPage(page, w * 0.5, h * 0.4)));
    s = await until(page, near(w * 0.5), 'the head following that finger on', 10);
    await hand.lift(2);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('back closes a panel, and at the menu leaves for the page before', async () => {
    await fresh();
    await page.goto('about:blank');
    await openGame(page, server.url, '?seed=3');
    const game = page.url();
    const hand = await fingers(page);
    await tapButton(page, hand, 'LanguageButton');
    await until(page, (s) => s.buttons.French && s.buttons.French.reachable, 'the language panel');
    await page.evaluate(() => history.back());
    await until(page, (s) => !s.buttons.French, 'the panel closed by back');
    await page.waitForTimeout(300);
    assert.equal(page.url(), game, 'closing the panel stays on the page');
    await page.evaluate(() => history.back());
    await page.waitForURL('about:blank', { timeout: 10000 });
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('back in play does nothing: the game goes on to its end and stores its score', async () => {
    await fresh();
    await page.goto('about:blank');
    await openGame(page, server.url, '?seed=7&fixed=1&autoplay=1&games=1');
    const game = page.url();
    await until(page, (s) => s.game_state === 'playing', 'a game');
    await page.evaluate(() => history.back());
    await page.waitForTimeout(500);
    assert.equal(page.url(), game);
    assert.equal((await state(page)).game_state, 'playing');
    const s = await until(page, (x) => x.games_finished >= 1, 'the end of the game', 120);
    assert.equal(s.settings._LASTSCORE, s.scores[0]);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('the strips around the play area and the theme colour follow the game, and the canvas its box', async () => {
    await fresh();
    const cdp = await page.context().newCDPSession(page);
    await openGame(page, server.url, '?seed=5&fixed=1&autoplay=1&games=3');
    const page_ = () => page.evaluate(() => ({
      strip: getComputedStyle(document.documentElement).getPropertyValue('--theme').trim().toUpperCase(),
      meta: document.querySelector('meta[name="theme-color"]').content.toUpperCase(),
    }));
    const first = (await state(page)).background;
    await page.waitForTimeout(200);
    assert.deepEqual(await page_(), { strip: first, meta: first });
    const next = await until(page, (s) => s.background !== first, 'a new colour for a new game', 120);
    await page.waitForTimeout(200);
    const now = (await state(page)).background;
    assert.notEqual(now, first);
    assert.deepEqual(await page_(), { strip: now, meta: now }, `the page took ${next.background}`);

    // A notch's insets arrive with no window resize: the canvas is re-fitted to its new box.
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34, left: 0, right: 0 } });
    await page.waitForFunction(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return r.top > 40 && Math.abs(c.height - r.height * devicePixelRatio) < 2 && Math.abs(c.width - r.width * devicePixelRatio) < 2;
    }, null, { timeout: 10000 });
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('with no IndexedDB at all the game plays, and says its scores will not be kept', async () => {
    await fresh(() => { delete window.indexedDB; });
    const warnings = [];
    page.on('console', (m) => m.type() === 'warning' && /scores will not be kept/i.test(m.text()) && warnings.push(m.text()));
    await openGame(page, server.url, '?seed=7&fixed=1&autoplay=1&games=1');
    await until(page, (s) => s.games_finished >= 1, 'a whole game', 120);
    assert.equal(warnings.length, 1);
    assert.equal(await page.locator('#problem').isHidden(), true);
    assert.deepEqual(errors, []);
    await page.close();
  });

  test('a circle eaten buzzes briefly and the game over longer, through navigator.vibrate', async () => {
    await fresh(() => {
      window.buzzes = [];
      Object.defineProperty(Navigator.prototype, 'vibrate', { configurable: true, value: (ms) => { window.buzzes.push(ms); return true; } });
    });
    await openGame(page, server.url, '?seed=7&fixed=1&autoplay=1&games=1');
    const s = await until(page, (x) => x.games_finished >= 1, 'a whole game', 120);
    const buzzes = await page.evaluate(() => window.buzzes);
    assert.ok(s.scores[0] > 0, 'the game ate a circle');
    assert.ok(buzzes.filter((ms) => ms === 20).length >= 1, `short buzzes: ${buzzes}`);
    assert.equal(buzzes[buzzes.length - 1], 250, `the game over's buzz: ${buzzes}`);
    await page.close();
  });
});

describe("the error screen in the phone's language", () => {
  test('th-TH: no WebGL is explained in Thai, and so is the button', async () => {
    const server = await startServer();
    const browser = await launchBrowser({ locale: 'th-TH', serviceWorkers: 'block' });
    try {
      const page = browser.context.pages()[0] || (await browser.context.newPage());
      await page.addInitScript(() => { HTMLCanvasElement.prototype.getContext = () => null; });
      await page.goto(server.url);
      const problem = page.locator('#problem');
      await problem.waitFor({ state: 'visible', timeout: 20000 });
      for (const part of ['h1', '.reason', '.retry']) assert.match(await problem.locator(part).textContent(), /[\u0E00-\u0E7F]/, part);
      assert.match(await problem.locator('.reason').textContent(), /WebGL/);
    } finally {
      await browser.close();
      await server.stop();
    }
  });
});
