// What the web tests and benchmarks share: the site's static server on the loopback address,
// headless Chromium with a phone's screen and touch, and a real finger through CDP.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const checkout = resolve(fileURLToPath(import.meta.url), '..', '..', '..');
export const siteDir = process.env.WIBBLO_SITE_DIR || join(checkout, 'build-web', 'site');

// A phone in portrait: CSS pixels, at three device pixels each.
export const phone = { width: 390, height: 844, deviceScaleFactor: 3 };

// $WIBBLO_CHROMIUM, else the first chromium on PATH.
export function findChromium() {
  if (process.env.WIBBLO_CHROMIUM) return process.env.WIBBLO_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = join(dir, name);
      if (dir && existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH (set WIBBLO_CHROMIUM to its path)');
}

// Starts app/web/serve.py on a free loopback port; resolves to { url, stop() }.
export function startServer(dir = siteDir) {
  const child = spawn('python3', [join(checkout, 'app', 'web', 'serve.py'), '--dir', dir, '--port', '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const stopped = new Promise((r) => child.once('exit', r));
  return new Promise((resolvePromise, reject) => {
    let seen = '';
    const early = (code) => reject(new Error(`serve.py ended with ${code} before serving`));
    child.once('exit', early);
    const read = (chunk) => {
      seen += chunk;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(seen);
      if (!m) return;
      // The address once: the line may come in more than one chunk.
      child.stdout.off('data', read);
      child.off('exit', early);
      child.stdout.resume();
      resolvePromise({
        url: m[0],
        stop: () => {
          if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
          return stopped;
        },
      });
    };
    child.stdout.on('data', read);
  });
}

// Chromium with a fresh profile, WebGL through SwiftShader and sound allowed without a gesture.
// Resolves to { context, close() }; the context keeps its storage between pages and reloads.
export async function launchBrowser(options = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'wibblo-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    args: [
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-quic',
      '--no-first-run',
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--autoplay-policy=no-user-gesture-required',
      ...(options.args || []),
    ],
    viewport: { width: (options.screen || phone).width, height: (options.screen || phone).height },
    deviceScaleFactor: (options.screen || phone).deviceScaleFactor,
    isMobile: options.isMobile ?? true,
    hasTouch: true,
    locale: options.locale || 'en-US',
    serviceWorkers: options.serviceWorkers || 'allow',
  });
  return {
    context,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Collects what a page writes to its console as errors, and its uncaught exceptions.
export function watchErrors(page) {
  const errors = [];
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  return errors;
}

// A real finger: touch events sent through the DevTools protocol, in CSS pixels of the page.
export async function finger(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) =>
    cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y]) => ({ x, y, id: 0 })) });
  return {
    down: (x, y) => send('touchStart', [[x, y]]),
    move: (x, y) => send('touchMove', [[x, y]]),
    up: () => send('touchEnd', []),
    tap: async (x, y) => {
      await send('touchStart', [[x, y]]);
      await send('touchEnd', []);
    },
    detach: () => cdp.detach(),
  };
}

// Opens the site (with a query string such as '?seed=7') and waits for the game's first frame.
export async function openGame(page, url, query = '', timeout = 60000) {
  await page.goto(url + query);
  await page.waitForFunction(() => window.wibblo && window.wibblo.firstFrameAt > 0, null, { timeout });
}

// A picture of the page for people to look at: once the loading screen has faded away.
export async function screenshot(page, path) {
  await page.waitForFunction(() => document.getElementById('loading').hidden);
  await page.screenshot({ path });
}

// The game's state, as `wibblo --state-out` writes it.
export function state(page) {
  return page.evaluate(() => window.wibblo.state());
}

// Screen pixels of the game (the canvas's backing store, y down) to CSS pixels of the page.
export async function toPage(page, x, y) {
  return page.evaluate(([sx, sy]) => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return [r.left + (sx * r.width) / c.width, r.top + (sy * r.height) / c.height];
  }, [x, y]);
}

// Polls the game's state until `ready(state)` holds; returns that state.
export async function until(page, ready, what, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  let s = await state(page);
  while (!(s && ready(s))) {
    if (Date.now() > end) throw new Error(`waited ${seconds} s for ${what}; last state: ${JSON.stringify(s && { game_state: s.game_state, point: s.point, chain: s.chain.length })}`);
    await page.waitForTimeout(50);
    s = await state(page);
  }
  return s;
}

// A tap at the centre of the named button, which must be on the screen.
export async function tapButton(page, hand, name) {
  const b = (await state(page)).buttons[name];
  if (!(b && b.reachable)) throw new Error(`button ${name} is not on the screen`);
  const [x, y] = await toPage(page, b.x + b.w / 2, b.y + b.h / 2);
  await hand.tap(x, y);
}
