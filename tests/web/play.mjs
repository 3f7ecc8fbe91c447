// Playing the game in any of the test browsers: its state, its buttons, a finger that steers the
// head, and the desktop build's scores to compare with. A page here needs only evaluate(), and a
// hand only down(x, y), move(x, y), up() and tap(x, y) in CSS pixels of the page.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as pause } from 'node:timers/promises';
import { checkout, state } from './browser.mjs';

export { pause };

// Screen pixels of the game (the canvas's backing store, y down) to CSS pixels of the page.
export async function toPage(page, x, y) {
  return page.evaluate(([sx, sy]) => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return [r.left + (sx * r.width) / c.width, r.top + (sy * r.height) / c.height];
  }, [x, y]);
}

export async function tapButton(page, hand, name) {
  const b = (await state(page)).buttons[name];
  assert.ok(b && b.reachable, `button ${name} is not on the screen`);
  const [x, y] = await toPage(page, b.x + b.w / 2, b.y + b.h / 2);
  await hand.tap(x, y);
}

// Polls the game's state until `ready(state)` holds; returns that state.
export async function until(page, ready, what, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  let s = await state(page);
  while (!(s && ready(s))) {
    if (Date.now() > end) throw new Error(`waited ${seconds} s for ${what}; last state: ${JSON.stringify(s && { game_state: s.game_state, point: s.point, chain: s.chain.length })}`);
    await pause(50);
    s = await state(page);
  }
  return s;
}

// Keeps the finger down and moves it so that the head closes in on `target(state)` (screen
// pixels), until `done(state)`. The head trails the finger, so the finger goes where the head
// should be plus the head's present miss.
export async function steer(page, hand, target, done, what, seconds = 40) {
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
    await pause(33);
    s = await state(page);
  }
  await hand.up();
  return s;
}

// Where the loose circle nearest the head is, in screen pixels (the head itself when none is).
export const nearestLoose = (s) => {
  const h = s.chain[0];
  const d = (c) => (c.screen_x - h.screen_x) ** 2 + (c.screen_y - h.screen_y) ** 2;
  const c = [...s.loose].sort((a, b) => d(a) - d(b))[0] || h;
  return [c.screen_x, c.screen_y];
};

// The desktop build's screen when headless: a page this size at one device pixel each plays the
// same games for a seed.
export const desktopScreen = { width: 540, height: 960, deviceScaleFactor: 1 };

// The scores of `wibblo --headless --autoplay --seed S --games N`, game by game.
export function desktopScores(seed, games) {
  const native = process.env.WIBBLO_NATIVE || join(checkout, 'build-test', 'app', 'wibblo');
  const data = mkdtempSync(join(tmpdir(), 'wibblo-native-'));
  try {
    const out = execFileSync(native, ['--headless', '--autoplay', '--seed', String(seed), '--games', String(games),
      '--renderer', 'none', '--data-dir', data], { encoding: 'utf8' });
    return scoresIn(out);
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

// The scores in the lines "game N: P points" of a log, in order.
export function scoresIn(text) {
  return [...text.matchAll(/game \d+: (\d+) point/g)].map((m) => Number(m[1]));
}
