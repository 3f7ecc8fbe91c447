// The web build played in headless Chromium by a real finger, against the site on loopback.
// Build the site first (scripts/web/build.sh); ./test does. WIBBLO_NATIVE names the desktop
// binary whose autoplay scores the page must match (default build-test/app/wibblo).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  checkout, finger, launchBrowser, openGame, phone, screenshot, siteDir, startServer, state, tapButton, toPage, until,
  watchErrors,
} from './browser.mjs';

const shots = join(checkout, 'build-web', 'screenshots');
mkdirSync(shots, { recursive: true });
assert.ok(existsSync(join(siteDir, 'wibblo.wasm')), `no site in ${siteDir}: run scripts/web/build.sh first`);

// Keeps the finger down and moves it so that the head closes in on `target(state)` (screen
// pixels), until `done(state)`. The head trails the finger, so the finger goes where the head
// should be plus the head's present miss.
async function steer(page, hand, target, done, what, seconds = 40) {
  const end = Date.now() + seconds * 1000;
  const box = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height };
  });
  let s = await state(page);
  let aim = [s.chain[0].screen_x, s.chain[0].screen_y];
  let [px, py] = await toPage(page, ...aim);
  await hand.down(px, py);
  while (!done(s)) {
    if (Date.now() > end) throw new Error(`steered for ${seconds} s and still not ${what}`);
    const [tx, ty] = target(s);
    const head = s.chain[0];
    aim = [aim[0] + (tx - head.screen_x) * 0.35, aim[1] + (ty - head.screen_y) * 0.35];
    aim = [Math.min(Math.max(aim[0], 0), box.w - 1), Math.min(Math.max(aim[1], 0), box.h - 1)];
    [px, py] = await toPage(page, ...aim);
    await hand.move(px, py);
    await page.waitForTimeout(33);
    s = await state(page);
  }
  await hand.up();
  return s;
}

const nearestLoose = (s) => {
  const h = s.chain[0];
  const d = (c) => (c.screen_x - h.screen_x) ** 2 + (c.screen_y - h.screen_y) ** 2;
  const c = [...s.loose].sort((a, b) => d(a) - d(b))[0] || h;
  return [c.screen_x, c.screen_y];
};

describe('on a phone', () => {
  let server, browser, page, hand, errors;

  before(async () => {
    server = await startServer();
    browser = await launchBrowser();
    page = browser.context.pages()[0] || (await browser.context.newPage());
    errors = watchErrors(page);
    hand = await finger(page);
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  test('the page loads with no console error and fills the phone, sharp', async () => {
    await openGame(page, server.url, '?seed=1');
    await page.waitForSelector('#loading', { state: 'hidden' });
    const s = await state(page);
    assert.equal(s.game_state, 'menu');
    const fit = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return { css: [r.width, r.height], backing: [c.width, c.height], dpr: devicePixelRatio,
        scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight] };
    });
    assert.deepEqual(fit.css, [phone.width, phone.height]);
    assert.deepEqual(fit.backing, [phone.width * 3, phone.height * 3]);
    assert.deepEqual(fit.scroll, [phone.width, phone.height], 'the page has nothing to scroll');
    assert.equal(s.missing_glyphs, 0, `texts drawn as boxes: ${JSON.stringify(s.texts)}`);
    await screenshot(page, join(shots, 'phone-menu-en.png'));
    assert.deepEqual(errors, []);
  });

  test('the page stays put: no pinch zoom, no long-press menu, no scrolling', async () => {
    const cdp = await page.context().newCDPSession(page);
    const two = (type, d) => cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x: 195 - d, y: 600, id: 1 }, { x: 195 + d, y: 600, id: 2 }],
    });
    await two('touchStart', 20);
    for (let d = 30; d <= 150; d += 20) await two('touchMove', d);
    await two('touchEnd', 0);
    await cdp.detach();
    const menuRefused = await page.evaluate(() => {
      const e = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      return !document.getElementById('canvas').dispatchEvent(e);
    });
    const view = await page.evaluate(() => [visualViewport.scale, scrollX, scrollY]);
    assert.deepEqual(view, [1, 0, 0]);
    assert.ok(menuRefused, 'a long press on the canvas opens no menu');
  });

  test('a touch starts a game, a drag steers the head, eating a circle raises the score', async () => {
    await tapButton(page, hand, 'StartButton');
    let s = await until(page, (x) => x.game_state === 'playing', 'the game to start');
    const width = (await page.evaluate(() => document.getElementById('canvas').width));
    // Steer left, then right: the head follows the finger.
    for (const side of [0.2, 0.8]) {
      s = await steer(page, hand, (x) => [width * side, x.chain[0].screen_y],
        (x) => Math.abs(x.chain[0].screen_x - width * side) < width * 0.08, `at ${side} of the width`, 10);
    }
    const before = s.point;
    s = await steer(page, hand, nearestLoose, (x) => x.point > before, 'eating a circle');
    assert.ok(s.point > before);
    await until(page, (x) => x.texts.Score && x.texts.Score.includes(String(x.point)), 'the score label');
    await screenshot(page, join(shots, 'phone-playing-en.png'));
  });

  test('a game ends and the menu shows the last and best scores', async () => {
    // Grow a little, then run the head into its own tail.
    let s = await steer(page, hand, nearestLoose, (x) => x.chain.length >= 4 || x.game_state !== 'playing', 'four long');
    const tail = (x) => [x.chain[x.chain.length - 1].screen_x, x.chain[x.chain.length - 1].screen_y];
    if (s.game_state === 'playing') s = await steer(page, hand, tail, (x) => x.game_state !== 'playing', 'over');
    const score = s.point;
    // The menu's labels count up to their values.
    s = await until(page, (x) => x.game_state === 'menu' && x.texts.LastScore &&
      x.texts.LastScore.includes(String(score)) && x.texts.BestScore.includes(String(score)), 'the menu', 20);
    assert.ok(s.texts.LastScore.includes(String(score)), `last score ${score}: ${s.texts.LastScore}`);
    assert.ok(s.texts.BestScore.includes(String(score)), `best score ${score}: ${s.texts.BestScore}`);
  });

  test('a reload keeps the scores and the chosen language', async () => {
    await tapButton(page, hand, 'LanguageButton');
    await until(page, (x) => x.buttons.French && x.buttons.French.reachable, 'the language panel');
    await tapButton(page, hand, 'French');
    const chosen = await until(page, (x) => x.settings.userlanguage === 'French' && !x.buttons.French, 'French');
    // The browser writes its storage on its own time: give it what a player's next tap would.
    await page.waitForTimeout(1000);
    await page.reload();
    await page.waitForFunction(() => window.wibblo.firstFrameAt > 0 && window.wibblo.state());
    // The menu counts its labels up to the stored scores.
    const s = await until(page, (x) => x.texts.LastScore === chosen.texts.LastScore &&
      x.texts.BestScore === chosen.texts.BestScore, 'the stored scores', 10).catch(() => state(page));
    assert.equal(s.settings.userlanguage, 'French');
    assert.equal(s.texts.LastScore, chosen.texts.LastScore);
    assert.equal(s.texts.BestScore, chosen.texts.BestScore);
    assert.notEqual(s.texts.StartPrompt, 'Tap to start');
    await page.waitForSelector('#loading', { state: 'hidden' });
    await page.waitForTimeout(1000); // the menu fades in
    await screenshot(page, join(shots, 'phone-menu-fr.png'));
  });

  test('with the network cut after the first visit, a reload still plays', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await server.stop();
    await page.context().setOffline(true);
    try {
      await page.reload();
      await page.waitForFunction(() => window.wibblo.firstFrameAt > 0 && window.wibblo.state(), null, { timeout: 30000 });
      await tapButton(page, hand, 'StartButton');
      await until(page, (x) => x.game_state === 'playing', 'a game offline');
    } finally {
      await page.context().setOffline(false);
    }
    assert.deepEqual(errors, []);
  });
});

describe("in the phone's language", () => {
  // Scripts the packed fonts must all draw: Thai, Japanese, Arabic (right to left), Devanagari.
  for (const locale of ['th-TH', 'ja-JP', 'ar-EG', 'hi-IN']) {
    test(`${locale}: the menu speaks it, every letter drawn`, async () => {
      const server = await startServer();
      const browser = await launchBrowser({ locale, serviceWorkers: 'block' });
      try {
        const page = browser.context.pages()[0] || (await browser.context.newPage());
        await openGame(page, server.url, '?seed=1');
        const s = await until(page, (x) => x.game_state === 'menu' && Object.keys(x.texts).length > 0, 'the menu');
        assert.ok(Object.values(s.texts).some((t) => /[^\x00-\x7f]/.test(t)), `no text in ${locale}: ${JSON.stringify(s.texts)}`);
        assert.equal(s.missing_glyphs, 0, `texts drawn as boxes: ${JSON.stringify(s.texts)}`);
        await screenshot(page, join(shots, `phone-menu-${locale}.png`));
      } finally {
        await browser.close();
        await server.stop();
      }
    });
  }
});

describe('notches and turning the phone', () => {
  // Safe-area insets in CSS pixels, as a phone with a notch and a home bar reports them.
  const screens = [
    { name: 'portrait', screen: phone, insets: { top: 47, bottom: 34, left: 0, right: 0 } },
    { name: 'landscape', screen: { width: 844, height: 390, deviceScaleFactor: 3 }, insets: { top: 0, bottom: 21, left: 47, right: 47 } },
  ];
  for (const { name, screen, insets } of screens) {
    test(`${name}: a portrait play area inside the safe area, its score and buttons in sight`, async () => {
      const server = await startServer();
      const browser = await launchBrowser({ screen, serviceWorkers: 'block' });
      try {
        const page = browser.context.pages()[0] || (await browser.context.newPage());
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
        await openGame(page, server.url, '?seed=2&fixed=1&autoplay=1');
        const s = await until(page, (x) => x.game_state === 'playing' && x.chain.length >= 5, 'a chain of five', 90);
        const safe = { left: insets.left, top: insets.top, right: screen.width - insets.right, bottom: screen.height - insets.bottom };
        const r = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
        const near = (a, b) => Math.abs(a - b) < 1;
        assert.ok(r.top >= safe.top - 0.5 && r.bottom <= safe.bottom + 0.5 && r.left >= safe.left - 0.5 &&
          r.right <= safe.right + 0.5, `canvas ${JSON.stringify(r)} inside ${JSON.stringify(safe)}`);
        assert.ok(r.width <= r.height * 0.75 + 1, 'the play area is portrait');
        assert.ok((near(r.top, safe.top) && near(r.bottom, safe.bottom)) || (near(r.left, safe.left) && near(r.right, safe.right)),
          'the play area fills the safe area one way');
        const boxes = { Score: s.text_boxes.Score, ...Object.fromEntries(Object.entries(s.buttons).filter(([, b]) => b.reachable)) };
        for (const [label, b] of Object.entries(boxes)) {
          const [x0, y0] = await toPage(page, b.x, b.y);
          const [x1, y1] = await toPage(page, b.x + b.w, b.y + b.h);
          assert.ok(x0 >= safe.left - 0.5 && y0 >= safe.top - 0.5 && x1 <= safe.right + 0.5 && y1 <= safe.bottom + 0.5,
            `${label} [${x0}, ${y0}, ${x1}, ${y1}] is in sight`);
        }
        await screenshot(page, join(shots, `phone-${name}-playing.png`));
      } finally {
        await browser.close();
        await server.stop();
      }
    });
  }
});

describe('when the browser keeps no data', () => {
  test('the game still plays, and says that scores will not be kept', async () => {
    const server = await startServer();
    const browser = await launchBrowser({ serviceWorkers: 'block' });
    try {
      const page = browser.context.pages()[0] || (await browser.context.newPage());
      const errors = watchErrors(page);
      const warnings = [];
      page.on('console', (m) => m.type() === 'warning' && /scores will not be kept/i.test(m.text()) && warnings.push(m.text()));
      // As in private browsing in some browsers: IndexedDB is there, but every open is refused.
      await page.addInitScript(() => {
        IDBFactory.prototype.open = () => {
          throw new DOMException('The user denied permission to access the database.', 'SecurityError');
        };
      });
      await openGame(page, server.url, '?seed=4');
      await screenshot(page, join(shots, 'phone-no-storage.png'));
      assert.equal(warnings.length, 1, 'said once that scores will not be kept');
      const hand = await finger(page);
      await tapButton(page, hand, 'StartButton');
      await until(page, (x) => x.game_state === 'playing', 'a game without storage');
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
      await server.stop();
    }
  });
});

describe('the same game as the desktop build', () => {
  const native = process.env.WIBBLO_NATIVE || join(checkout, 'build-test', 'app', 'wibblo');

  test('autoplay with seed 7 ends three games with the scores of wibblo --headless', async () => {
    const data = mkdtempSync(join(tmpdir(), 'wibblo-native-'));
    let expected;
    try {
      const out = execFileSync(native, ['--headless', '--autoplay', '--seed', '7', '--games', '3', '--renderer', 'none',
        '--data-dir', data], { encoding: 'utf8' });
      expected = [...out.matchAll(/game \d+: (\d+) point/g)].map((m) => Number(m[1]));
    } finally {
      rmSync(data, { recursive: true, force: true });
    }
    assert.equal(expected.length, 3, 'the desktop build printed three scores');

    // The desktop's headless screen: 540 x 960 pixels.
    const server = await startServer();
    const browser = await launchBrowser({ screen: { width: 540, height: 960, deviceScaleFactor: 1 }, isMobile: false });
    try {
      const page = browser.context.pages()[0] || (await browser.context.newPage());
      const errors = watchErrors(page);
      const scores = [];
      page.on('console', (m) => {
        const hit = /game \d+: (\d+) point/.exec(m.text());
        if (hit) scores.push(Number(hit[1]));
      });
      await openGame(page, server.url, '?seed=7&fixed=1&autoplay=1&games=3');
      await until(page, (s) => s.games_finished >= 3, 'three games', 240);
      assert.deepEqual(scores, expected);
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
      await server.stop();
    }
  });
});

describe('a new version', () => {
  test('replaces the offline copy of the old one on the next visit', async () => {
    const copy = mkdtempSync(join(tmpdir(), 'wibblo-site-'));
    cpSync(siteDir, copy, { recursive: true });
    const server = await startServer(copy);
    const browser = await launchBrowser();
    try {
      const page = browser.context.pages()[0] || (await browser.context.newPage());
      const cached = () => page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        return caches.keys();
      });
      await openGame(page, server.url);
      const first = await page.evaluate(() => self.WIBBLO_SITE.version);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      assert.deepEqual(await cached(), [`wibblo-${first}`]);

      appendFileSync(join(copy, 'wibblo.js'), '\n// the next version\n');
      execFileSync('python3', [join(checkout, 'app', 'web', 'make_site.py'), copy], { stdio: 'ignore' });
      const next = JSON.parse(/self\.WIBBLO_SITE = ([^;]*);/.exec(readFileSync(join(copy, 'files.js'), 'utf8'))[1]).version;
      assert.notEqual(next, first);

      // The visit that finds the new version installs it; the one after runs it.
      await page.reload();
      const end = Date.now() + 30000;
      while ((await page.evaluate(() => caches.keys())).join() !== `wibblo-${next}`) {
        assert.ok(Date.now() < end, 'the new version replaced the old offline copy within 30 s');
        await page.waitForTimeout(100);
      }
      await page.reload();
      await page.waitForFunction(() => window.wibblo.firstFrameAt > 0);
      assert.equal(await page.evaluate(() => self.WIBBLO_SITE.version), next);
    } finally {
      await browser.close();
      await server.stop();
      rmSync(copy, { recursive: true, force: true });
    }
  });
});

describe('when the game cannot start', () => {
  let server, browser;
  before(async () => {
    server = await startServer();
    browser = await launchBrowser({ serviceWorkers: 'block' });
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  const cases = [
    { what: 'the program is missing', route: '**/wibblo.wasm', says: /wibblo\.wasm could not be loaded \(HTTP 404\)/ },
    { what: 'the packed assets are missing', route: '**/*.data', says: /\.data could not be loaded/ },
    { what: 'the glue script is missing', route: '**/wibblo.js', says: /wibblo\.js could not be loaded/ },
    { what: 'the network drops the assets', route: '**/*.data', abort: true, says: /\.data could not be loaded: the network/ },
    { what: 'there is no WebAssembly', init: () => { delete window.WebAssembly; }, says: /cannot run WebAssembly/ },
    { what: 'there is no WebGL', init: () => { HTMLCanvasElement.prototype.getContext = () => null; }, says: /cannot draw with WebGL/ },
  ];
  for (const c of cases) {
    test(`the page says so when ${c.what}`, async () => {
      const page = await browser.context.newPage();
      try {
        if (c.route) await page.route(c.route, (r) => (c.abort ? r.abort() : r.fulfill({ status: 404, body: '' })));
        if (c.init) await page.addInitScript(c.init);
        await page.goto(server.url);
        const problem = page.locator('#problem');
        await problem.waitFor({ state: 'visible', timeout: 20000 });
        assert.match(await problem.locator('.reason').textContent(), c.says);
        assert.ok(await page.locator('#loading').isHidden());
      } finally {
        await page.close();
      }
    });
  }
});
