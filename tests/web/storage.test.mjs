// The stored data in the browser: tabs of one site merge what they store, and a write the
// browser refuses (its quota) frees the save path and is said once.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { launchBrowser, openGame, startServer, state, watchErrors } from './browser.mjs';
import { desktopScreen, scoresIn, until } from './play.mjs';

// A page of the browser's one context that collects the scores its games print.
async function tab(browser) {
  const page = await browser.context.newPage();
  const scores = [];
  page.on('console', (m) => scores.push(...scoresIn(m.text())));
  return { page, scores, errors: watchErrors(page) };
}

describe('two tabs of one browser', () => {
  test('merge what they store: the best is the higher, the game counter the total', async () => {
    const server = await startServer();
    const browser = await launchBrowser({ screen: desktopScreen, isMobile: false, serviceWorkers: 'block' });
    try {
      const tabs = [await tab(browser), await tab(browser)];
      const games = 2;
      await Promise.all(tabs.map((t, i) => openGame(t.page, server.url, `?seed=${7 + i}&fixed=1&autoplay=1&games=${games}`)));
      await Promise.all(tabs.map((t) => until(t.page, (s) => s.games_finished >= games, `${games} games`, 240)));
      // The last write-back of each: the run's end saves, then hands the folder to the browser.
      await Promise.all(tabs.map((t) => t.page.waitForTimeout(1500)));
      for (const t of tabs) assert.deepEqual(t.errors, []);
      for (const t of tabs) await t.page.close();

      const all = tabs.flatMap((t) => t.scores);
      assert.equal(all.length, 2 * games, `every game printed its score: ${all}`);
      const later = await tab(browser);
      await openGame(later.page, server.url, '?seed=1');
      const stored = (await state(later.page)).settings;
      assert.equal(stored._BESTSCORE, Math.max(...all), `the higher best of ${all}`);
      assert.equal(stored.Startstimes, 2 * games, 'every game of both tabs counted');
    } finally {
      await browser.close();
      await server.stop();
    }
  });
});

describe('a write the browser refuses', () => {
  test('is said once, and the next write after room is made keeps every game', async () => {
    const server = await startServer();
    const browser = await launchBrowser({ screen: desktopScreen, isMobile: false, serviceWorkers: 'block' });
    try {
      const t = await tab(browser);
      const warnings = [];
      t.page.on('console', (m) => m.type() === 'warning' && /scores will not be kept/i.test(m.text()) && warnings.push(m.text()));
      const origin = server.url.replace(/\/$/, '');
      const cdp = await t.page.context().newCDPSession(t.page);
      await openGame(t.page, server.url, '?seed=7&fixed=1&autoplay=1&games=2');
      // Once the stored folder is open: no room for the first game's save.
      await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
      const notKept = (x) => x.gui_boxes.some((b) => /won.t be saved/i.test(b.text));
      await until(t.page, (s) => warnings.length > 0 && notKept(s), 'the refusal said, and shown in a toast', 120);
      await until(t.page, (s) => s.games_finished >= 1, 'the first game, whose save is refused too', 120);
      await t.page.waitForTimeout(1000);

      // Room again: the save path was freed, so the next game's save keeps both games.
      await cdp.send('Storage.overrideQuotaForOrigin', { origin });
      await until(t.page, (s) => s.games_finished >= 2, 'the second game', 120);
      await t.page.waitForTimeout(1500);
      assert.equal(warnings.length, 1, `said once: ${warnings}`);
      await t.page.close();
      const later = await tab(browser);
      await openGame(later.page, server.url, '?seed=1');
      const stored = (await state(later.page)).settings;
      assert.equal(stored.Startstimes, 2);
      assert.equal(stored._BESTSCORE, Math.max(...t.scores));
      assert.deepEqual(t.errors, []);
    } finally {
      await browser.close();
      await server.stop();
    }
  });
});
