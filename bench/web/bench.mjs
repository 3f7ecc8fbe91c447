#!/usr/bin/env node
// Measures the web build as a player gets it, in headless Chromium against the site on loopback:
//   sizes        every site file as the build's Brotli copy sends it (or as it is), and the total;
//                goal 4 MB in all
//   first frame  navigation to the game's first drawn frame, fresh profile (nothing cached) and
//                again through the offline copy; goal 2 s; and the bytes transferred before it on
//                the first visit in English (goal 1.2 MB), from ./run --web's server and from a
//                plain static server that sends every file as it is; the start-up's steps as
//                the game names them (performance.measure: main, fonts, canvas, app, scene,
//                each frame)
//   long tasks   with the processor slowed 4x (the audit's phone): the page's tasks over 50 ms
//                before the first frame, the longest and the time they block; goal none
// The web audit tool's scores: bench/web/audit.mjs.
//   frame times  the browser's frame intervals while a chain of 100 and of 1,000 segments is
//                steered by the built-in player (?chain=N&autoplay); goal 60 frames a second
//                held with 1,000; also the page's own work in each frame (script and wasm),
//                which tells the game's cost apart from the browser's drawing
// Medians of several runs. Build the site first (./run --web --no-serve).
// Usage: node bench/web/bench.mjs [--runs N] [--seconds S] [--json FILE] [--startup: no frame times]
import { existsSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { firstVisitBytes, launchBrowser, openGame, phone, siteDir, startServer } from '../../tests/web/browser.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const runs = Number(option('--runs', 5));
const seconds = Number(option('--seconds', 5));
const jsonOut = option('--json', '');
const startupOnly = args.includes('--startup');

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(q * xs.length))];
const MB = 1e6;
const report = {};

// ---- sizes ----

function filesOf(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
    e.isDirectory() ? filesOf(join(dir, e.name)) : [join(dir, e.name)]);
}
const sent = (f) => (existsSync(f + '.br') ? statSync(f + '.br').size : statSync(f).size);
const sizes = filesOf(siteDir).filter((f) => !/\.(br|gz)$/.test(f))
  .map((f) => ({ file: relative(siteDir, f), raw: statSync(f).size, br: sent(f) }))
  .sort((a, b) => b.br - a.br);
const total = sizes.reduce((t, s) => ({ raw: t.raw + s.raw, br: t.br + s.br }), { raw: 0, br: 0 });
console.log('Site files (bytes)');
console.log(`  ${'file'.padEnd(48)} ${'raw'.padStart(10)} ${'sent (br)'.padStart(10)}`);
for (const s of sizes) console.log(`  ${s.file.padEnd(48)} ${String(s.raw).padStart(10)} ${String(s.br).padStart(10)}`);
console.log(`  ${'total'.padEnd(48)} ${String(total.raw).padStart(10)} ${String(total.br).padStart(10)}` +
  `   (${(total.br / MB).toFixed(2)} MB compressed; goal 4 MB: ${total.br <= 4 * MB ? 'met' : 'MISSED'})`);
report.sizes = { files: sizes, total };

// ---- first frame ----

// A first visit from a plain static server: the files as they are, no cache headers.
const plain = await startServer(siteDir, { plain: true });
const plainCold = [], plainBytes = [];
try {
  for (let i = 0; i < runs; i++) {
    const browser = await launchBrowser({ serviceWorkers: 'block' });
    try {
      const page = browser.context.pages()[0] || (await browser.context.newPage());
      await openGame(page, plain.url);
      plainCold.push(await page.evaluate(() => window.wibblo.firstFrameAt));
      plainBytes.push((await page.evaluate(firstVisitBytes)).bytes);
    } finally {
      await browser.close();
    }
  }
} finally {
  await plain.stop();
}

const server = await startServer();
try {
  const cold = [], warm = [], coldBytes = [], steps = {};
  for (let i = 0; i < runs; i++) {
    const browser = await launchBrowser();
    try {
      const page = browser.context.pages()[0] || (await browser.context.newPage());
      await openGame(page, server.url);
      cold.push(await page.evaluate(() => window.wibblo.firstFrameAt));
      coldBytes.push((await page.evaluate(firstVisitBytes)).bytes);
      // The start-up's steps as the game names them in the browser's timeline (ms, summed by name).
      for (const [name, ms] of await page.evaluate(() => performance.getEntriesByType('measure')
        .filter((m) => m.name.startsWith('wibblo: ') && m.startTime <= window.wibblo.firstFrameAt)
        .map((m) => [m.name, m.duration]))) (steps[name] ||= Array(runs).fill(0))[i] += ms;
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await page.reload();
      await page.waitForFunction(() => window.wibblo.firstFrameAt > 0);
      warm.push(await page.evaluate(() => window.wibblo.firstFrameAt));
    } finally {
      await browser.close();
    }
  }
  const ms = (xs) => `median ${median(xs).toFixed(0)} ms (${xs.map((x) => x.toFixed(0)).join(', ')})`;
  console.log(`\nNavigation to first frame, ${phone.width}x${phone.height} at ${phone.deviceScaleFactor}x`);
  console.log(`  first visit    ${ms(cold)}   goal 2000 ms: ${median(cold) <= 2000 ? 'met' : 'MISSED'}`);
  console.log(`  offline copy   ${ms(warm)}`);
  console.log(`  plain server   ${ms(plainCold)}   (a static server that sends every file as it is)`);
  const mb = (xs) => `${(median(xs) / MB).toFixed(3)} MB`;
  console.log(`Bytes transferred before the first frame, first visit in English`);
  console.log(`  ./run --web    ${mb(coldBytes)}   goal 1.2 MB: ${median(coldBytes) <= 1.2 * MB ? 'met' : 'MISSED'}`);
  console.log(`  plain server   ${mb(plainBytes)}`);
  console.log('Start-up steps before the first frame, first visit (ms; frames summed)');
  for (const [name, ms] of Object.entries(steps)) console.log(`  ${name.padEnd(16)} median ${median(ms).toFixed(0)} ms`);
  report.firstFrame = { cold, warm, plain: plainCold, bytes: coldBytes, plainBytes, steps };

  // ---- the page's long tasks at start-up ----

  // A phone's slower processor (the audit's 4x): the browser's long tasks (over 50 ms) from the
  // navigation to the first frame, and the time they block the page beyond 50 ms each (what the
  // audit's total blocking time sums). Goal: no task over 50 ms.
  const slow = { longest: [], blocking: [], count: [], steps: {} };
  for (let i = 0; i < runs; i++) {
    const browser = await launchBrowser({ serviceWorkers: 'block' });
    try {
      const page = browser.context.pages()[0] || (await browser.context.newPage());
      await page.addInitScript(() => {
        window.longTasks = [];
        new PerformanceObserver((list) => window.longTasks.push(...list.getEntries().map((e) => [e.startTime, e.duration])))
          .observe({ type: 'longtask' });
      });
      const cdp = await browser.context.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      await openGame(page, server.url, '', 120000);
      const { tasks, measures } = await page.evaluate(() => ({
        tasks: window.longTasks.filter(([start]) => start <= window.wibblo.firstFrameAt).map(([, d]) => d),
        measures: performance.getEntriesByType('measure')
          .filter((m) => m.name.startsWith('wibblo: ') && m.startTime <= window.wibblo.firstFrameAt)
          .map((m) => [m.name, m.duration]),
      }));
      slow.longest.push(Math.max(0, ...tasks));
      slow.blocking.push(tasks.reduce((t, d) => t + Math.max(0, d - 50), 0));
      slow.count.push(tasks.length);
      for (const [name, ms] of measures) (slow.steps[name] ||= Array(runs).fill(0))[i] += ms;
    } finally {
      await browser.close();
    }
  }
  console.log('Long tasks before the first frame, processor slowed 4x, first visit');
  console.log(`  longest        ${ms(slow.longest)}   goal 50 ms: ${median(slow.longest) <= 50 ? 'met' : 'MISSED'}`);
  console.log(`  blocking       ${ms(slow.blocking)}   (the time beyond 50 ms of each; ${median(slow.count)} tasks over 50 ms)`);
  for (const [name, xs] of Object.entries(slow.steps)) console.log(`  ${name.padEnd(16)} median ${median(xs).toFixed(0)} ms`);
  report.slowStartup = slow;

  // ---- frame times ----

  if (!startupOnly) console.log(`\nFrame intervals while playing, ${seconds} s after 2 s of warm-up, median of ${runs} runs`);
  report.frames = {};
  for (const chain of startupOnly ? [] : [100, 1000]) {
    const perRun = [];
    for (let i = 0; i < runs; i++) {
      const browser = await launchBrowser({ serviceWorkers: 'block' });
      try {
        const page = browser.context.pages()[0] || (await browser.context.newPage());
        // Times every animation-frame callback: the game's frame is one of them.
        await page.addInitScript(() => {
          const request = window.requestAnimationFrame.bind(window);
          window.frameWork = [];
          window.requestAnimationFrame = (callback) => request((now) => {
            const start = performance.now();
            callback(now);
            window.frameWork.push(performance.now() - start);
          });
        });
        await openGame(page, server.url, `?seed=1&chain=${chain}&autoplay=1`);
        // The chain is joined after the first frame; the game must still be on when measured.
        const playing = async () => {
          const s = await page.evaluate(() => window.wibblo.state());
          if (!s || s.game_state !== 'playing' || s.chain.length <= chain)
            throw new Error(`?chain=${chain}: ${s ? `${s.game_state} with a chain of ${s.chain.length}` : 'no game'}`);
        };
        await page.waitForFunction((n) => (window.wibblo.state()?.chain.length ?? 0) > n, chain);
        await playing();
        perRun.push(await page.evaluate((span) => new Promise((done) => {
          const gaps = [];
          window.frameWork.length = 0;
          let last = 0;
          const startAt = performance.now() + 2000;
          function tick(now) {
            if (now >= startAt) {
              if (last) gaps.push(now - last);
              last = now;
            }
            if (now < startAt + span * 1000) requestAnimationFrame(tick);
            else done({ gaps, work: window.frameWork.filter((w) => w > 0.05) });
          }
          requestAnimationFrame(tick);
        }), seconds));
        await playing();
      } finally {
        await browser.close();
      }
    }
    const stats = perRun.map(({ gaps, work }) => ({
      fps: (gaps.length * 1000) / gaps.reduce((a, b) => a + b, 0),
      median: median(gaps),
      p95: quantile(gaps, 0.95),
      slow: gaps.filter((g) => g > 1000 / 60 * 1.5).length / gaps.length,
      work: median(work),
      workP95: quantile(work, 0.95),
    }));
    const m = (k) => median(stats.map((s) => s[k]));
    console.log(`  chain ${String(chain).padStart(5)}: ${m('fps').toFixed(1)} fps, interval median ${m('median').toFixed(1)} ms, ` +
      `95th percentile ${m('p95').toFixed(1)} ms, ${(m('slow') * 100).toFixed(1)} % of frames over 25 ms; ` +
      `the page's work ${m('work').toFixed(2)} ms a frame (95th percentile ${m('workP95').toFixed(2)} ms)` +
      (chain === 1000 ? `   goal 60 fps: ${m('fps') >= 59 ? 'met' : 'MISSED'}` : ''));
    report.frames[chain] = stats;
  }
} finally {
  await server.stop();
}
if (jsonOut) writeFileSync(jsonOut, JSON.stringify(report, null, 1));
