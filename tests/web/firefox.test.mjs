// The web build played in Firefox (a second browser engine beside Chromium's), by a real finger
// and by a mouse, against the site on loopback: the desktop build's scores for a seed, storage
// kept over a reload, the offline copy, and nothing sent off the machine.
import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { checkout, phone, siteDir, startServer, state, watchErrors } from './browser.mjs';
import { launchFirefox, openGame, startDisplay, touch } from './firefox.mjs';
import { desktopScreen, desktopScores, nearestLoose, pause, scoresIn, steer, tapButton, until } from './play.mjs';

const shots = join(checkout, 'build-web', 'screenshots');
mkdirSync(shots, { recursive: true });
assert.ok(existsSync(join(siteDir, 'index.html')), `no site in ${siteDir}: run scripts/web/build.sh first`);

// A mouse as a hand: the button held down while it moves.
function mouse(page) {
  return {
    down: async (x, y) => {
      await page.mouse.move(x, y);
      await page.mouse.down();
    },
    move: (x, y) => page.mouse.move(x, y),
    up: () => page.mouse.up(),
    tap: (x, y) => page.mouse.click(x, y),
  };
}

let display;
before(async () => { display = await startDisplay(); });
after(async () => { await display?.stop(); });

describe('in Firefox on a phone', () => {
  let server, firefox, page, errors;

  before(async () => {
    server = await startServer();
    firefox = await launchFirefox(display.display, { screen: phone });
    page = firefox.page;
    errors = watchErrors(page);
  });
  after(async () => {
    await firefox?.close();
    await server?.stop();
  });

  test('the page loads with no error and fills the phone, sharp', async () => {
    await openGame(page, server.url, '?seed=1');
    const s = await until(page, (x) => x.game_state === 'menu', 'the menu');
    const fit = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return { css: [r.width, r.height], backing: [c.width, c.height], problem: document.getElementById('problem').hidden };
    });
    assert.deepEqual(fit, { css: [phone.width, phone.height], backing: [phone.width * 3, phone.height * 3], problem: true });
    assert.equal(s.missing_glyphs, 0, `texts drawn as boxes: ${JSON.stringify(s.texts)}`);
    await page.waitForFunction(() => document.getElementById('loading').hidden, { polling: 100 });
    await page.screenshot({ path: join(shots, 'firefox-menu-en.png') });
    assert.deepEqual(errors, []);
  });

  // Each hand starts its own game from the menu and steers left, then right, then to a circle.
  for (const [name, handOf] of [['a finger', touch], ['a mouse', mouse]]) {
    test(`${name} starts a game and steers the head to eat a circle`, async () => {
      const hand = handOf(page);
      await until(page, (x) => x.game_state === 'menu' && x.buttons.StartButton?.reachable, 'the menu', 20);
      await tapButton(page, hand, 'StartButton');
      let s = await until(page, (x) => x.game_state === 'playing', 'the game to start');
      const width = await page.evaluate(() => document.getElementById('canvas').width);
      for (const side of [0.2, 0.8]) {
        s = await steer(page, hand, (x) => [width * side, x.chain[0].screen_y],
          (x) => Math.abs(x.chain[0].screen_x - width * side) < width * 0.08, `at ${side} of the width`, 10);
      }
      const before = s.point;
      s = await steer(page, hand, nearestLoose, (x) => x.point > before, 'eating a circle');
      await until(page, (x) => x.texts.Score && x.texts.Score.includes(String(x.point)), 'the score label');
      // Into its own tail, or into a wall: back to the menu either way.
      const tail = (x) => [x.chain[x.chain.length - 1].screen_x, x.chain[x.chain.length - 1].screen_y];
      s = await steer(page, hand, nearestLoose, (x) => x.chain.length >= 4 || x.game_state !== 'playing', 'four long');
      if (s.game_state === 'playing') await steer(page, hand, tail, (x) => x.game_state !== 'playing', 'over');
      assert.deepEqual(errors, []);
    });
  }

  test('a reload keeps the scores and the chosen language', async () => {
    const hand = touch(page);
    // The menu's labels count up to the stored scores after a game: wait until they are there.
    const settled = (x) => x.game_state === 'menu' && x.settings._BESTSCORE > 0 &&
      x.texts.LastScore?.endsWith(` ${x.settings._LASTSCORE}`) && x.texts.BestScore?.endsWith(` ${x.settings._BESTSCORE}`);
    await until(page, (x) => settled(x) && x.buttons.LanguageButton?.reachable, 'the menu with the scores', 20);
    await tapButton(page, hand, 'LanguageButton');
    await until(page, (x) => x.buttons.French && x.buttons.French.reachable, 'the language panel');
    await tapButton(page, hand, 'French');
    const chosen = await until(page, (x) => settled(x) && x.settings.userlanguage === 'French' && !x.buttons.French, 'French');
    // The browser writes its storage on its own time: give it what a player's next tap would.
    await pause(1000);
    await page.reload();
    await page.waitForFunction(() => window.wibblo.firstFrameAt > 0 && window.wibblo.state(), { polling: 100 });
    const s = await until(page, settled, 'the stored scores', 10).catch(() => state(page));
    const kept = (x) => ({ language: x.settings.userlanguage, last: x.settings._LASTSCORE, best: x.settings._BESTSCORE,
      texts: [x.texts.LastScore, x.texts.BestScore] });
    assert.deepEqual(kept(s), kept(chosen));
    assert.notEqual(s.texts.StartPrompt, 'Tap to start');
  });

  test('with the server gone, a reload plays from the offline copy', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { polling: 100 });
    await server.stop();
    await page.setOfflineMode(true);
    try {
      await page.reload();
      await page.waitForFunction(() => window.wibblo.firstFrameAt > 0 && window.wibblo.state(), { timeout: 30000, polling: 100 });
      await tapButton(page, touch(page), 'StartButton');
      await until(page, (x) => x.game_state === 'playing', 'a game offline');
    } finally {
      await page.setOfflineMode(false);
    }
    assert.deepEqual(errors, []);
  });

  test('Firefox sent nothing off this machine', () => {
    assert.deepEqual(firefox.leaks, []);
  });
});

describe('in Firefox, the same game as the desktop build', () => {
  test('autoplay with seed 7 ends three games with the scores of wibblo --headless', async () => {
    const expected = desktopScores(7, 3);
    assert.equal(expected.length, 3, 'the desktop build printed three scores');

    const server = await startServer();
    const firefox = await launchFirefox(display.display, { screen: desktopScreen });
    try {
      const { page } = firefox;
      const errors = watchErrors(page);
      const scores = [];
      page.on('console', (m) => scores.push(...scoresIn(m.text())));
      await openGame(page, server.url, '?seed=7&fixed=1&autoplay=1&games=3');
      await until(page, (s) => s.games_finished >= 3, 'three games', 240);
      assert.deepEqual(scores, expected);
      assert.deepEqual(errors, []);
      assert.deepEqual(firefox.leaks, []);
    } finally {
      await firefox.close();
      await server.stop();
    }
  });
});
