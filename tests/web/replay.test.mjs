// Replays across builds: a touch-steered game in the browser plays again to its score on the
// desktop, a desktop game plays from its link in the browser, a bad link plays nothing, and the
// game just ended is watched from the menu with a finger and left back to it.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { checkout, finger, launchBrowser, openGame, startServer, state, watchErrors } from './browser.mjs';
import { nearestLoose, steer, tapButton, toPage, until } from './play.mjs';

const native = process.env.WIBBLO_NATIVE || join(checkout, 'build-test', 'app', 'wibblo');

// `wibblo --headless --replay LINK --verify`: its exit code and what it printed.
function verifyOnDesktop(link) {
  const data = mkdtempSync(join(tmpdir(), 'wibblo-replay-'));
  try {
    const r = spawnSync(native, ['--headless', '--replay', link, '--verify', '--data-dir', data], { encoding: 'utf8' });
    return { code: r.status, out: r.stdout + r.stderr };
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

describe('replays', () => {
  let server, browser, page, hand, errors;
  before(async () => {
    server = await startServer();
    browser = await launchBrowser({ serviceWorkers: 'block' });
    page = browser.context.pages()[0] || (await browser.context.newPage());
    errors = watchErrors(page);
    hand = await finger(page);
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  test('a game a finger played on the phone verifies on the desktop', async () => {
    await openGame(page, server.url, '?seed=4');
    await tapButton(page, hand, 'StartButton');
    await until(page, (x) => x.game_state === 'playing', 'the game to start');
    let s = await steer(page, hand, nearestLoose, (x) => x.chain.length >= 3 || x.game_state !== 'playing', 'three long');
    const tail = (x) => [x.chain[x.chain.length - 1].screen_x, x.chain[x.chain.length - 1].screen_y];
    if (s.game_state === 'playing') s = await steer(page, hand, tail, (x) => x.game_state !== 'playing', 'over');
    s = await until(page, (x) => x.last_replay, 'the game\'s replay');
    const score = s.scores[s.scores.length - 1];
    const r = verifyOnDesktop(server.url + s.last_replay);
    assert.equal(r.code, 0, r.out);
    assert.match(r.out, new RegExp(`score ${score}, chain \\d+`));
    assert.deepEqual(errors, []);
  });

  test('a desktop game plays from its link in the browser to the same score', async () => {
    const data = mkdtempSync(join(tmpdir(), 'wibblo-replay-'));
    let link, score;
    try {
      const out = execFileSync(native, ['--headless', '--autoplay', '--games', '1', '--seed', '7', '--renderer', 'none',
        '--data-dir', data, '--replay-out', join(data, 'game.wbr')], { encoding: 'utf8' });
      score = Number(out.match(/game 1: (\d+) point/)[1]);
      link = '#replay=' + readFileSync(join(data, 'game.wbr')).toString('base64url');
    } finally {
      rmSync(data, { recursive: true, force: true });
    }
    await openGame(page, server.url, link);
    const s = await until(page, (x) => x.replay && x.replay.over, 'the replay to end', 120);
    assert.equal(s.replay.point, score);
    assert.equal(s.replay.claimed, score);
    assert.deepEqual(errors, []);
  });

  test('game over offers the game just ended, watched and left with a finger', async () => {
    await page.goto('about:blank');
    await openGame(page, server.url, '?seed=5');
    await tapButton(page, hand, 'StartButton');
    await until(page, (x) => x.game_state === 'playing', 'the game to start');
    let s = await steer(page, hand, nearestLoose, (x) => x.chain.length >= 3 || x.game_state !== 'playing', 'three long');
    const tail = (x) => [x.chain[x.chain.length - 1].screen_x, x.chain[x.chain.length - 1].screen_y];
    if (s.game_state === 'playing') await steer(page, hand, tail, (x) => x.game_state !== 'playing', 'over');
    s = await until(page, (x) => x.games_finished === 1 && x.game_state === 'menu' && x.buttons.WatchLastButton,
      'the game over\'s watch offer', 60);
    await tapButton(page, hand, 'WatchLastButton');
    s = await until(page, (x) => x.watching, 'the game to play again');
    // The game's own world waits while the replay plays: what it stores now is what it must keep.
    const settings = s.settings;
    assert.equal(s.watching.claimed, s.scores[s.scores.length - 1]);
    const tapControl = async (name) => {
      const c = (await state(page)).watching.controls[name];
      const [x, y] = await toPage(page, c.x + c.w / 2, c.y + c.h / 2);
      await hand.tap(x, y);
    };
    await tapControl('ReplaySpeed');
    s = await until(page, (x) => x.watching.speed === 2, 'twice the speed');
    s = await until(page, (x) => x.watching.over, 'the replay to end', 120);
    assert.equal(s.watching.point, s.watching.claimed);
    await tapControl('ReplayLeave');
    s = await until(page, (x) => !x.watching && x.game_state === 'menu', 'the menu again');
    assert.ok(s.buttons.WatchLastButton.reachable);
    assert.deepEqual(s.settings, settings, 'watching stored nothing');
    assert.deepEqual(errors, []);
  });

  test('a damaged link plays nothing and says why', async () => {
    await page.goto('about:blank');
    await openGame(page, server.url, '#replay=V0JSAQF4nGNgYGBgYGBgYGBgYGBgYGBgYGBg');
    const s = await until(page, (x) => x.game_state === 'menu' && x.gui_boxes.some((b) => /damaged/.test(b.text)),
      'the message');
    assert.equal(s.replay, undefined);
  });
});
