#!/usr/bin/env node
// The page's main-thread tasks from the navigation until a few seconds after the first frame, from
// a Chromium trace at full speed on the audit's phone screen: each task over --over ms (12 by
// default: the audit's slow phone takes four times as long, and counts what passes 50 ms), with
// the start-up step (the game's User Timing measures) it falls in and what the browser did in it.
// The audit's total blocking time is about the sum of (4 x task - 50) over these tasks.
// Usage: node bench/web/tasks.mjs [--runs N] [--over MS] [--after S]
import { launchBrowser, openGame, siteDir, startServer } from '../../tests/web/browser.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const runs = Number(option('--runs', 3));
const over = Number(option('--over', 12));
const after = Number(option('--after', 3));
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? (s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2) : 0;
};
const auditPhone = { width: 412, height: 823, deviceScaleFactor: 1.75 }; // the audit's mobile preset

// Events that only carry the work of a task inside them.
const WRAPPERS = new Set(['FunctionCall', 'TimerFire', 'EvaluateScript', 'AsyncTask Run', 'v8.callFunction', 'v8.run',
  'TimerBase::run', 'ThreadControllerImpl::RunTask', 'ScriptRunner::ExecutePendingScript', 'PendingScript::ExecuteScriptBlock',
  'WebFrameWidgetImpl::BeginMainFrame', 'Blink.Animate.UpdateTime', 'PageAnimator::serviceScriptedAnimations',
  'FrameRequestCallbackCollection::ExecuteFrameCallbacks', 'FireAnimationFrame', 'V8.Execute', 'ProxyMain::BeginMainFrame']);

// One visit: the trace's tasks on the page's main thread, in ms since the navigation.
async function visit(url) {
  const browser = await launchBrowser({ serviceWorkers: 'block', screen: auditPhone });
  try {
    const page = browser.context.pages()[0] || (await browser.context.newPage());
    const cdp = await browser.context.newCDPSession(page);
    const events = [];
    cdp.on('Tracing.dataCollected', ({ value }) => events.push(...value));
    const complete = new Promise((r) => cdp.once('Tracing.tracingComplete', r));
    await cdp.send('Tracing.start', {
      transferMode: 'ReportEvents',
      traceConfig: { includedCategories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing', 'v8', 'blink', 'gpu'] },
    });
    await openGame(page, url, '', 120000);
    await page.waitForTimeout(after * 1000);
    const { firstFrame, measures } = await page.evaluate(() => ({
      firstFrame: window.wibblo.firstFrameAt,
      measures: performance.getEntriesByType('measure').filter((m) => m.name.startsWith('wibblo: '))
        .map((m) => ({ name: m.name.slice(8), start: m.startTime, end: m.startTime + m.duration })),
    }));
    await cdp.send('Tracing.end');
    await complete;

    const mains = events.filter((e) => e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain');
    const taskTime = (m) => events.filter((e) => e.pid === m.pid && e.tid === m.tid && e.name === 'RunTask')
      .reduce((t, e) => t + (e.dur || 0), 0);
    const main = mains.sort((a, b) => taskTime(b) - taskTime(a))[0];
    const onMain = events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === 'X' && e.dur);
    // The game's navigation, not the blank page the browser opened with.
    const origin = events.find((e) => e.name === 'navigationStart' && e.pid === main.pid &&
      String(e.args?.data?.documentLoaderURL || '').startsWith('http'))?.ts
      ?? Math.min(...onMain.map((e) => e.ts));
    const ms = (ts) => (ts - origin) / 1000;
    const tasks = onMain.filter((e) => e.name === 'RunTask' && e.dur / 1000 > over).map((t) => {
      const start = ms(t.ts), end = ms(t.ts + t.dur);
      // What took the time: the task's direct work, largest first.
      const inside = onMain.filter((e) => e !== t && e.ts >= t.ts && e.ts + e.dur <= t.ts + t.dur && e.dur > 1000);
      const work = {};
      for (const e of inside) {
        if (!WRAPPERS.has(e.name)) work[e.name] = Math.max(work[e.name] || 0, e.dur / 1000);
      }
      const steps = measures.filter((m) => m.start < end && m.end > start).map((m) => m.name);
      return {
        start, duration: t.dur / 1000, steps,
        work: Object.entries(work).sort((a, b) => b[1] - a[1]).slice(0, 4).map(([n, d]) => `${n} ${d.toFixed(0)}`),
      };
    });
    return { tasks, firstFrame };
  } finally {
    await browser.close();
  }
}

const server = await startServer(siteDir);
try {
  const blocking = [], longest = [];
  for (let i = 0; i < runs; i++) {
    const { tasks, firstFrame } = await visit(server.url);
    console.log(`Run ${i + 1}: first frame at ${firstFrame.toFixed(0)} ms; tasks over ${over} ms (x4 for the audit's phone)`);
    for (const t of tasks) {
      console.log(`  at ${t.start.toFixed(0).padStart(6)} ms  ${t.duration.toFixed(1).padStart(6)} ms (x4 ${(4 * t.duration).toFixed(0).padStart(4)})` +
        `  ${t.steps.join(', ') || '-'}  [${t.work.join(', ')}]`);
    }
    blocking.push(tasks.reduce((s, t) => s + Math.max(0, 4 * t.duration - 50), 0));
    longest.push(Math.max(0, ...tasks.map((t) => t.duration)));
  }
  console.log(`Median of ${runs}: longest task ${median(longest).toFixed(1)} ms, at 4x beyond 50 ms ${median(blocking).toFixed(0)} ms in all`);
} finally {
  await server.stop();
}
